// Bootload in a scratch panel root: an installed version 1.0.0 with its Config tree,
// an update to 1.0.1 on the USB disk, and what becomes of the tree for good, damaged
// and foreign files, for a power cut at each step of the install, for a stick that reads
// differently twice, for links inside the program folder and for hostile records.
#include "bootload_command.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <vector>

using Tree = QMap<QString, QByteArray>;

// Each test runs Bootload as a separate process against a scratch panel root that init rebuilds,
// then compares the program files and the Config tree with snapshots taken before the run.
class TstBootload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void goodUpdateInstallsAndRollsBack();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void powerCutIsRecoveredAtNextStart_data();
    void powerCutIsRecoveredAtNextStart();
    void fileSwappedAfterTheCheckIsRefused();
    void brokenNewBootloadLeavesAWayBack();
    void linksInTheProgramFolderAreNotFollowed();
    void hostileRecordsAreRefusedQuickly_data();
    void hostileRecordsAreRefusedQuickly();
    void tenThousandRecordsAreCheckedQuickly();

private:
    // An exitCode of -1 with crashed false means the temporary output file, the fork or the wait
    // failed, or the child did not exit normally.
    struct Run {
        int exitCode = -1;
        bool crashed = false;
        QString output;
    };
    // cut and pause go to the child as PRESSDECK_BOOTLOAD_CUT and PRESSDECK_BOOTLOAD_PAUSE.
    // whilePaused runs each time the child stops. A non-empty tool replaces the last entry of
    // BOOTLOAD_COMMAND.
    Run bootload(const QStringList &args, const QByteArray &cut = QByteArray(),
                 const QByteArray &pause = QByteArray(), const std::function<void()> &whilePaused = {},
                 const QString &tool = QString());
    QString program() const { return m_root->path() + QStringLiteral("/home/tpuser/Public/Zemtor"); }
    QString disk() const { return m_root->path() + QStringLiteral("/mnt/disk"); }
    // A run with no arguments is expected to find the update under this name on the disk; the
    // refusal and power-cut tests rely on that.
    QString updateFile() const { return disk() + QStringLiteral("/KestrelK9Max"); }
    Tree tree(const QString &under) const;
    Tree programFiles() const;
    Tree config() const { return tree(program() + QStringLiteral("/Config")); }
    void makeUpdate(const QString &out, const QString &target = QString());
    // Asks Bootload for this machine's target name without --root, so hostile containers can carry
    // the right target and be refused only for their stated reason.
    QByteArray target() { return bootload({QStringLiteral("--target")}).output.trimmed().toUtf8(); }

    // Replaced in init before each test, so no test sees another's files. m_v1 and m_config are
    // the 1.0.0 program files and Config tree that every refused or rolled-back run must leave
    // unchanged.
    std::unique_ptr<QTemporaryDir> m_root;
    Tree m_v1;
    Tree m_config;
};

namespace {
// Creates missing parent folders and overwrites any existing file. executable adds only the
// owner's execute bit, which goodUpdate later expects to survive the install.
void put(const QString &path, const QByteArray &data, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// Lower-case hex SHA-256, the form the container header uses for both its payload and header
// checksums.
QByteArray sha(const QByteArray &d)
{
    return QCryptographicHash::hash(d, QCryptographicHash::Sha256).toHex();
}

// An update container assembled here, independently of Bootload's own packer, so that
// well-formed files with a forbidden content can be offered.
QByteArray rawContainer(const QByteArray &payload, const QByteArray &target, const QByteArray &extraHeader = QByteArray(),
                        const QByteArray &payloadSize = QByteArray())
{
    // payload-size is the real payload length unless payloadSize overrides it, which lets a header
    // claim a size that does not match. extraHeader goes before header-sha256, so the header
    // checksum covers it.
    QByteArray header = "PRESSDECK-UPDATE 1\ntarget=" + target + "\nversion=9.9.9\npayload-size="
                        + (payloadSize.isEmpty() ? QByteArray::number(payload.size()) : payloadSize)
                        + "\npayload-sha256=" + sha(payload) + '\n' + extraHeader;
    // A blank line separates the header from the payload; the header checksum covers everything
    // before its own line.
    return header + "header-sha256=" + sha(header) + "\n\n" + payload;
}

// Each record is "644 <byte count> <name>\n" followed by exactly that many bytes. For example
// {"PressDeck", "x"} gives "644 1 PressDeck\nx".
QByteArray container(const QList<QPair<QString, QByteArray>> &files, const QByteArray &target,
                     const QByteArray &extraHeader = QByteArray())
{
    QByteArray payload;
    for (const auto &f : files)
        payload += "644 " + QByteArray::number(f.second.size()) + ' ' + f.first.toUtf8() + '\n' + f.second;
    return rawContainer(payload, target, extraHeader);
}
} // namespace

// Started with fork and exec rather than QProcess: under qemu-user QProcess cannot start
// anything (its clone with a pidfd is refused), and this test runs there as well.
TstBootload::Run TstBootload::bootload(const QStringList &args, const QByteArray &cut, const QByteArray &pause,
                                       const std::function<void()> &whilePaused, const QString &tool)
{
    // When a tool is given, it replaces the last entry of BOOTLOAD_COMMAND, so a Bootload kept in
    // the program folder can be run in place of the built one.
    QStringList command = BOOTLOAD_COMMAND;
    if (!tool.isEmpty())
        command.last() = tool;
    // --make and --target do not work on an installation, so only the other runs point Bootload at
    // the scratch root.
    if (!args.contains(QStringLiteral("--make")) && !args.contains(QStringLiteral("--target")))
        command << QStringLiteral("--root") << m_root->path();
    command << args;
    // argv must point into byte arrays that stay alive until execvp, so the encoded copies are
    // held in argv8 first.
    QList<QByteArray> argv8;
    for (const QString &a : qAsConst(command))
        argv8 << QFile::encodeName(a);
    std::vector<char *> argv;
    for (QByteArray &a : argv8)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Output into a file rather than a pipe: a paused Bootload must not hold up the reading.
    Run r;
    QTemporaryFile out;
    if (!out.open())
        return r;
    // The child sends stdout and stderr into the same file and clears all three PRESSDECK_
    // variables. This stops the outer environment from leaking a root, cut or pause into the run;
    // only the requested ones are set again.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out.handle(), 1);
        ::dup2(out.handle(), 2);
        ::unsetenv("PRESSDECK_PANEL_ROOT");
        ::unsetenv("PRESSDECK_BOOTLOAD_CUT");
        ::unsetenv("PRESSDECK_BOOTLOAD_PAUSE");
        if (!cut.isEmpty())
            ::setenv("PRESSDECK_BOOTLOAD_CUT", cut.constData(), 1);
        if (!pause.isEmpty())
            ::setenv("PRESSDECK_BOOTLOAD_PAUSE", pause.constData(), 1);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // WUNTRACED makes waitpid also return when the child stops. The loop then runs whilePaused
    // against the stopped Bootload and sends SIGCONT, repeating until the child exits or dies.
    int status = 0;
    for (;;) {
        if (pid < 0 || ::waitpid(pid, &status, WUNTRACED) != pid)
            return r;
        if (!WIFSTOPPED(status))
            break;
        if (whilePaused)
            whilePaused();
        ::kill(pid, SIGCONT);
    }
    // A power cut is simulated by the child dying from a signal, which sets crashed. Then exitCode
    // stays -1.
    r.crashed = WIFSIGNALED(status);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The child wrote through a shared file offset, so the file must be rewound before it is read
    // back.
    out.seek(0);
    r.output = QString::fromUtf8(out.readAll());
    return r;
}

// Maps each file's path, relative to under, to its contents. Hidden files and all subfolders are
// included; a missing folder gives an empty map.
Tree TstBootload::tree(const QString &under) const
{
    Tree t;
    QDirIterator it(under, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(under).relativeFilePath(it.next());
        QFile f(it.filePath());
        f.open(QIODevice::ReadOnly);
        t.insert(rel, f.readAll());
    }
    return t;
}

// The program's files: everything but the operator's tree and the installer's own records.
Tree TstBootload::programFiles() const
{
    // Removes Config/ and .update/ entries and Bootload.log, leaving only what an install may
    // replace.
    Tree t = tree(program());
    for (auto it = t.begin(); it != t.end();) {
        if (it.key().startsWith(QLatin1String("Config/")) || it.key().startsWith(QLatin1String(".update/"))
            || it.key() == QLatin1String("Bootload.log"))
            it = t.erase(it);
        else
            ++it;
    }
    return t;
}

// The release folder stays in the scratch root, so files a test puts there first (such as a broken
// Bootload) are packed too. VERSION is not placed here; goodUpdate expects it to read "1.0.1\n"
// after install, following --version.
void TstBootload::makeUpdate(const QString &out, const QString &target)
{
    const QString src = m_root->path() + QStringLiteral("/release");
    put(src + QStringLiteral("/PressDeck"), "program 1.0.1", true);
    put(src + QStringLiteral("/Language/Translate_EN.qm"), "english 1.0.1");
    put(src + QStringLiteral("/Fonts/Extra.ttf"), "a font new in 1.0.1");
    // The source tree holds a Config file on purpose. The install must leave the installed Config
    // tree exactly as m_config recorded it.
    put(src + QStringLiteral("/Config/GlobalPara.ini"), "[General]\nm_nBright=1\n");   // never shipped
    QStringList args{QStringLiteral("--make"), out, QStringLiteral("--from"), src,
                     QStringLiteral("--version"), QStringLiteral("1.0.1")};
    if (!target.isEmpty())
        args << QStringLiteral("--target-name") << target;
    const Run r = bootload(args);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
}

// QtTest calls init before every test function, so each one starts from an installed 1.0.0 with
// its Config tree and an empty disk folder.
void TstBootload::init()
{
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    put(program() + QStringLiteral("/PressDeck"), "program 1.0.0", true);
    put(program() + QStringLiteral("/VERSION"), "1.0.0\n");
    put(program() + QStringLiteral("/Language/Translate_EN.qm"), "english 1.0.0");
    put(program() + QStringLiteral("/Language/Translate_DE.qm"), "german 1.0.0");
    put(program() + QStringLiteral("/Config/GlobalPara.ini"), "[General]\nm_sUpdFile=KestrelK9Max\nm_nBright=120\n");
    put(program() + QStringLiteral("/Config/TechLibrary/MainMaterial/Guest/info.ini"), "[General]\nm_sPassWord=1\n");
    put(program() + QStringLiteral("/Config/TechLibrary/Production/ProductionCount.ini"), "[General]\n2026-01-01=5\n");
    QDir().mkpath(disk());
    // The snapshots are taken after all files are written, so they describe exactly the state that
    // refused updates and rollbacks must restore.
    m_v1 = programFiles();
    m_config = config();
}

// The update carries no Translate_DE.qm, so the German file must survive from 1.0.0.
// Fonts/Extra.ttf is new and must disappear again on rollback.
void TstBootload::goodUpdateInstallsAndRollsBack()
{
    makeUpdate(updateFile());
    Run r = bootload({});
    QVERIFY2(r.exitCode == 0 && !r.crashed, qPrintable(r.output));
    QVERIFY2(r.output.contains(QLatin1String("installed version 1.0.1")), qPrintable(r.output));

    const Tree v2 = programFiles();
    QCOMPARE(v2.value(QStringLiteral("PressDeck")), QByteArray("program 1.0.1"));
    QCOMPARE(v2.value(QStringLiteral("VERSION")), QByteArray("1.0.1\n"));
    QCOMPARE(v2.value(QStringLiteral("Fonts/Extra.ttf")), QByteArray("a font new in 1.0.1"));
    QCOMPARE(v2.value(QStringLiteral("Language/Translate_DE.qm")), QByteArray("german 1.0.0"));
    QVERIFY(QFileInfo(program() + QStringLiteral("/PressDeck")).isExecutable());
    QCOMPARE(config(), m_config);
    QVERIFY(QFileInfo::exists(program() + QStringLiteral("/.update/restart")));
    // The operator's stick and the program folder both tell what was done.
    QFile report(disk() + QStringLiteral("/Bootload-report.txt"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().contains("installed version 1.0.1"));

    QVERIFY(QFileInfo::exists(program() + QStringLiteral("/.update/trial")));

    // Going back must restore the 1.0.0 files byte for byte and remove the trial marker that the
    // install left.
    r = bootload({QStringLiteral("--rollback")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(programFiles(), m_v1);
    QCOMPARE(config(), m_config);
    // Nothing of the version rolled back is left: no trial, no folder it made.
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/.update/trial")));
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/Fonts")));
    // Only one step back is kept.
    r = bootload({QStringLiteral("--rollback")});
    QCOMPARE(r.exitCode, 3);
    QCOMPARE(programFiles(), m_v1);
}

// A missing file exits 1; every file that is present but refused exits 2. reason must appear in
// both the output and Bootload.log.
void TstBootload::refusedFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no file on the disk") << "missing" << 1 << "no update file";
    QTest::newRow("cut to half its length") << "half" << 2 << "incomplete";
    QTest::newRow("cut inside the header") << "header" << 2 << "incomplete";
    QTest::newRow("empty") << "empty" << 2 << "not an update file";
    QTest::newRow("one byte changed") << "flipped" << 2 << "damaged";
    QTest::newRow("some other file") << "text" << 2 << "not an update file";
    QTest::newRow("for another machine") << "target" << 2 << "is for \"PressDeck-other\"";
    QTest::newRow("writes into Config") << "config" << 2 << "outside the program files";
    QTest::newRow("climbs out of the folder") << "dotdot" << 2 << "outside the program files";
    QTest::newRow("without the program") << "noprogram" << 2 << "does not hold the program";
}

void TstBootload::refusedFileChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    const QString good = m_root->path() + QStringLiteral("/good.upd");
    // Only the "target" row packs a different target name; every other row starts from a valid
    // container for this machine.
    makeUpdate(good, kind == QLatin1String("target") ? QStringLiteral("PressDeck-other") : QString());
    QFile f(good);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray data = f.readAll();
    const QByteArray target = this->target();

    // Cutting at 40 bytes always stops inside the header, since the header's sha256 lines alone
    // hold 64 hex digits each. Flipping bit 0x20 of the third-last byte damages the payload but
    // keeps its length.
    if (kind == QLatin1String("half"))
        data.truncate(data.size() / 2);
    else if (kind == QLatin1String("header"))
        data.truncate(40);
    else if (kind == QLatin1String("empty"))
        data.clear();
    else if (kind == QLatin1String("flipped"))
        data[data.size() - 3] = data[data.size() - 3] ^ 0x20;
    else if (kind == QLatin1String("text"))
        data = "KestrelK9Max release notes\n";
    else if (kind == QLatin1String("config"))
        data = container({{"PressDeck", "x"}, {"Config/GlobalPara.ini", "[General]\n"}}, target);
    else if (kind == QLatin1String("dotdot"))
        data = container({{"PressDeck", "x"}, {"Language/../../../../../etc/passwd", "x"}}, target);
    else if (kind == QLatin1String("noprogram"))
        data = container({{"Language/Translate_EN.qm", "x"}}, target);
    // The "missing" row leaves the disk folder empty, which must give exit code 1.
    if (kind != QLatin1String("missing"))
        put(updateFile(), data);

    const Run r = bootload({});
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.output.contains(reason), qPrintable(r.output));
    QVERIFY2(r.output.contains(QLatin1String("nothing changed")), qPrintable(r.output));
    QCOMPARE(programFiles(), m_v1);
    QCOMPARE(config(), m_config);
    // A refused update must not leave an unfinished transaction behind, nor write through "../"
    // outside the scratch root.
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/.update/txn")));
    QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/etc/passwd")));
    QFile log(program() + QStringLiteral("/Bootload.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(reason.toUtf8()));
}

// applying-N names the cut after N files are in place. With four files, applying-3 comes just
// after PressDeck. Only a cut at "applied" keeps 1.0.1; every earlier cut must be undone by
// --recover.
void TstBootload::powerCutIsRecoveredAtNextStart_data()
{
    // Files go into place in name order: Fonts/Extra.ttf, Language/..., PressDeck, VERSION.
    QTest::addColumn<QByteArray>("cut");
    QTest::addColumn<bool>("newVersionStays");
    QTest::newRow("after unpacking") << QByteArray("staged") << false;
    QTest::newRow("after copying the old files") << QByteArray("backed-up") << false;
    QTest::newRow("after the first file") << QByteArray("applying-1") << false;
    QTest::newRow("after the program") << QByteArray("applying-3") << false;
    QTest::newRow("after the last file") << QByteArray("applying-4") << false;
    QTest::newRow("while recording the end") << QByteArray("applied") << true;
}

void TstBootload::powerCutIsRecoveredAtNextStart()
{
    QFETCH(QByteArray, cut);
    QFETCH(bool, newVersionStays);
    makeUpdate(updateFile());
    // The cut must kill Bootload rather than let it exit, just as a power failure would.
    Run r = bootload({}, cut);
    QVERIFY2(r.crashed, qPrintable(r.output));

    r = bootload({QStringLiteral("--recover")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/.update/txn")));
    QCOMPARE(config(), m_config);
    // When the new version stays, a rollback must still work. In every row the test then ends back
    // at m_v1 before reinstalling.
    if (newVersionStays) {
        QCOMPARE(programFiles().value(QStringLiteral("VERSION")), QByteArray("1.0.1\n"));
        QVERIFY2(bootload({QStringLiteral("--rollback")}).exitCode == 0, "the old version is kept");
    }
    QCOMPARE(programFiles(), m_v1);

    // After the recovery the same file installs normally.
    r = bootload({});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(programFiles().value(QStringLiteral("PressDeck")), QByteArray("program 1.0.1"));
    QCOMPARE(config(), m_config);
}

void TstBootload::fileSwappedAfterTheCheckIsRefused()
{
    makeUpdate(updateFile());
    // target() starts its own Bootload run, so the swapped container is built before the paused
    // run begins.
    const QByteArray other = container({{"PressDeck", "swapped program"}}, target());
    // The stick's file changes between the check and the copy, as a flaky stick or a
    // file put there meanwhile would make it: neither read is installed.
    Run r = bootload({}, QByteArray(), "checked", [&] { put(updateFile(), other); });
    QVERIFY2(r.exitCode == 2 && !r.crashed, qPrintable(r.output));
    QVERIFY2(r.output.contains(QLatin1String("read differently twice")), qPrintable(r.output));
    QCOMPARE(programFiles(), m_v1);
    QCOMPARE(config(), m_config);
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/.update/incoming")));
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/.update/txn")));

    // Read alike twice, the file now on the stick installs.
    r = bootload({});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(programFiles().value(QStringLiteral("PressDeck")), QByteArray("swapped program"));
}

void TstBootload::brokenNewBootloadLeavesAWayBack()
{
    // The new version brings a Bootload that cannot run at all.
    put(m_root->path() + QStringLiteral("/release/Bootload"), "#!/bin/sh\nexit 1\n", true);
    makeUpdate(updateFile());
    Run r = bootload({});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    const QString kept = program() + QStringLiteral("/.update/recovery/Bootload");
    QVERIFY(QFileInfo(kept).isExecutable());

    // The program folder's Bootload fails; the kept one still goes back.
    r = bootload({QStringLiteral("--rollback")}, QByteArray(), QByteArray(), {}, program() + QStringLiteral("/Bootload"));
    QVERIFY2(r.exitCode != 0, qPrintable(r.output));
    r = bootload({QStringLiteral("--rollback")}, QByteArray(), QByteArray(), {}, kept);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(programFiles(), m_v1);
    QCOMPARE(config(), m_config);
}

// Both links point at the same outside folder. The test checks that neither the Language files nor
// the report on the disk are written through a link.
void TstBootload::linksInTheProgramFolderAreNotFollowed()
{
    const QString outside = m_root->path() + QStringLiteral("/outside");
    put(outside + QStringLiteral("/x"), "outside");
    put(outside + QStringLiteral("/report.txt"), "keep");
    const Tree before = tree(outside);
    QVERIFY(QDir(program() + QStringLiteral("/Language")).removeRecursively());
    QVERIFY(QFile::link(outside, program() + QStringLiteral("/Language")));
    QVERIFY(QFile::link(outside + QStringLiteral("/report.txt"), disk() + QStringLiteral("/Bootload-report.txt")));

    put(updateFile(), container({{"PressDeck", "x"}, {"Language/x", "written outside"}, {"Language/new", "new"}}, target()));
    Run r = bootload({});
    QVERIFY2(r.exitCode == 2, qPrintable(r.output));
    QVERIFY2(r.output.contains(QLatin1String("Language in the program folder is a link")), qPrintable(r.output));
    // The comparison includes report.txt, so a report written through the disk's link would also
    // fail here.
    QCOMPARE(tree(outside), before);
    QCOMPARE(programFiles().value(QStringLiteral("PressDeck")), QByteArray("program 1.0.0"));

    // A state folder that is a link is not used at all.
    QVERIFY(QDir(program() + QStringLiteral("/.update")).removeRecursively());
    QVERIFY(QDir().mkpath(outside + QStringLiteral("/state")));
    QVERIFY(QFile::link(outside + QStringLiteral("/state"), program() + QStringLiteral("/.update")));
    makeUpdate(updateFile());
    r = bootload({});
    QVERIFY2(r.exitCode == 4, qPrintable(r.output));
    QCOMPARE(tree(outside), before);
    QCOMPARE(programFiles().value(QStringLiteral("PressDeck")), QByteArray("program 1.0.0"));
}

void TstBootload::hostileRecordsAreRefusedQuickly_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("extraHeader");
    QTest::addColumn<QByteArray>("payloadSize");
    QTest::addColumn<QString>("reason");
    // The size 9223372036854775807 is the largest signed 64-bit value, chosen so that adding any
    // offset to it overflows.
    const QByteArray program = "644 1 PressDeck\nx";
    auto record = [](const QByteArray &name) { return "644 1 " + name + "\nx"; };
    QTest::newRow("record size wraps round") << QByteArray("644 9223372036854775807 PressDeck\nabc") << QByteArray()
                                             << QByteArray() << "damaged file record";
    QTest::newRow("payload size wraps round") << program << QByteArray() << QByteArray("9223372036854775807")
                                              << "incomplete or too long";
    QTest::newRow("control character in a name") << program + record("Language/a\x1b[2Jb") << QByteArray() << QByteArray()
                                                 << "cannot hold";
    QTest::newRow("name part over 255 bytes") << program + record("Language/" + QByteArray(256, 'a')) << QByteArray()
                                              << QByteArray() << "cannot hold";
    QTest::newRow("name not valid text") << program + record("Language/\xff\xfe") << QByteArray() << QByteArray()
                                         << "not valid text";
    QTest::newRow("same file twice") << program + program << QByteArray() << QByteArray() << "twice";
    QTest::newRow("needs a newer C library") << program << QByteArray("needs-glibc=99.0\n") << QByteArray()
                                             << "needs C library 99.0";
    QTest::newRow("needs a newer Qt") << program << QByteArray("needs-qt=9.0\n") << QByteArray() << "needs Qt 9.0";
    // An empty payload in this row is a marker: the test then builds a file that is too large
    // instead of a container.
    QTest::newRow("larger than any update") << QByteArray() << QByteArray() << QByteArray() << "too large";
}

void TstBootload::hostileRecordsAreRefusedQuickly()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, extraHeader);
    QFETCH(QByteArray, payloadSize);
    QFETCH(QString, reason);
    // resize grows a valid update to 256 MiB plus one byte without writing the new bytes, so a
    // quick refusal shows the size was judged before reading.
    if (payload.isEmpty()) {
        // Sparse: the size alone refuses it, nothing of it is read.
        makeUpdate(updateFile());
        QFile f(updateFile());
        QVERIFY(f.resize(256ll * 1024 * 1024 + 1));
    } else {
        put(updateFile(), rawContainer(payload, target(), extraHeader, payloadSize));
    }
    // Both --check and a real install must refuse with exit code 2. Escape bytes from a name must
    // not reach the output.
    Run r = bootload({QStringLiteral("--check"), updateFile()});
    QVERIFY2(r.exitCode == 2 && r.output.contains(reason), qPrintable(r.output));
    QVERIFY2(!r.output.contains(QLatin1Char('\x1b')), "a control character reached the report");
    r = bootload({});
    QVERIFY2(r.exitCode == 2 && r.output.contains(reason), qPrintable(r.output));
    QCOMPARE(programFiles(), m_v1);
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/.update/txn")));
}

void TstBootload::tenThousandRecordsAreCheckedQuickly()
{
    // One PressDeck record plus 9999 Language records gives the 10000 files the check must report.
    QByteArray payload = "644 1 PressDeck\nx";
    for (int i = 1; i < 10000; ++i)
        payload += "644 1 Language/" + QByteArray(200, 'n') + QByteArray::number(i) + "\nx";
    put(updateFile(), rawContainer(payload, target()));
    QElapsedTimer t;
    t.start();
    const Run r = bootload({QStringLiteral("--check"), updateFile()});
    // Only exit code 0 and the file count are checked; the elapsed time is logged and never
    // compared with a limit.
    const qint64 ms = t.elapsed();
    QVERIFY2(r.exitCode == 0 && r.output.contains(QLatin1String("10000 files")), qPrintable(r.output));
    qInfo("check of an update with 10,000 records of 215-byte names: %lld ms", ms);
}

QTEST_GUILESS_MAIN(TstBootload)
#include "tst_bootload.moc"
