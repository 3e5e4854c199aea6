// Bootload in a scratch panel root: an installed version 1.0.0 with its Config tree,
// an update to 1.0.1 on the USB disk, and what becomes of the tree for good, damaged
// and foreign files and for a power cut at each step of the install.
#include "bootload_command.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using Tree = QMap<QString, QByteArray>;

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

private:
    struct Run {
        int exitCode = -1;
        bool crashed = false;
        QString output;
    };
    Run bootload(const QStringList &args, const QByteArray &cut = QByteArray());
    QString program() const { return m_root->path() + QStringLiteral("/home/tpuser/Public/Zemtor"); }
    QString disk() const { return m_root->path() + QStringLiteral("/mnt/disk"); }
    QString updateFile() const { return disk() + QStringLiteral("/KestrelK9Max"); }
    Tree tree(const QString &under) const;
    Tree programFiles() const;
    Tree config() const { return tree(program() + QStringLiteral("/Config")); }
    void makeUpdate(const QString &out, const QString &target = QString());

    std::unique_ptr<QTemporaryDir> m_root;
    Tree m_v1;
    Tree m_config;
};

namespace {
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

QByteArray sha(const QByteArray &d)
{
    return QCryptographicHash::hash(d, QCryptographicHash::Sha256).toHex();
}

// An update container assembled here, independently of Bootload's own packer, so that
// well-formed files with a forbidden content can be offered.
QByteArray container(const QList<QPair<QString, QByteArray>> &files, const QByteArray &target)
{
    QByteArray payload;
    for (const auto &f : files)
        payload += "644 " + QByteArray::number(f.second.size()) + ' ' + f.first.toUtf8() + '\n' + f.second;
    QByteArray header = "PRESSDECK-UPDATE 1\ntarget=" + target + "\nversion=9.9.9\npayload-size="
                        + QByteArray::number(payload.size()) + "\npayload-sha256=" + sha(payload) + '\n';
    return header + "header-sha256=" + sha(header) + "\n\n" + payload;
}
} // namespace

// Started with fork and exec rather than QProcess: under qemu-user QProcess cannot start
// anything (its clone with a pidfd is refused), and this test runs there as well.
TstBootload::Run TstBootload::bootload(const QStringList &args, const QByteArray &cut)
{
    QStringList command = BOOTLOAD_COMMAND;
    if (!args.contains(QStringLiteral("--make")))
        command << QStringLiteral("--root") << m_root->path();
    command << args;
    QList<QByteArray> argv8;
    for (const QString &a : qAsConst(command))
        argv8 << QFile::encodeName(a);
    std::vector<char *> argv;
    for (QByteArray &a : argv8)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    Run r;
    int out[2];
    if (::pipe(out) != 0)
        return r;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::unsetenv("PRESSDECK_PANEL_ROOT");
        if (cut.isEmpty())
            ::unsetenv("PRESSDECK_BOOTLOAD_CUT");
        else
            ::setenv("PRESSDECK_BOOTLOAD_CUT", cut.constData(), 1);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    QByteArray output;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(out[0], buf, sizeof buf)) > 0)
        output.append(buf, int(n));
    ::close(out[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return r;
    r.crashed = WIFSIGNALED(status);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.output = QString::fromUtf8(output);
    return r;
}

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

void TstBootload::makeUpdate(const QString &out, const QString &target)
{
    const QString src = m_root->path() + QStringLiteral("/release");
    put(src + QStringLiteral("/PressDeck"), "program 1.0.1", true);
    put(src + QStringLiteral("/Language/Translate_EN.qm"), "english 1.0.1");
    put(src + QStringLiteral("/Fonts/Extra.ttf"), "a font new in 1.0.1");
    put(src + QStringLiteral("/Config/GlobalPara.ini"), "[General]\nm_nBright=1\n");   // never shipped
    QStringList args{QStringLiteral("--make"), out, QStringLiteral("--from"), src,
                     QStringLiteral("--version"), QStringLiteral("1.0.1")};
    if (!target.isEmpty())
        args << QStringLiteral("--target-name") << target;
    const Run r = bootload(args);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
}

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
    m_v1 = programFiles();
    m_config = config();
}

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

    r = bootload({QStringLiteral("--rollback")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(programFiles(), m_v1);
    QCOMPARE(config(), m_config);
    // Only one step back is kept.
    r = bootload({QStringLiteral("--rollback")});
    QCOMPARE(r.exitCode, 3);
    QCOMPARE(programFiles(), m_v1);
}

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
    makeUpdate(good, kind == QLatin1String("target") ? QStringLiteral("PressDeck-other") : QString());
    QFile f(good);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray data = f.readAll();
    const QByteArray target = bootload({QStringLiteral("--target")}).output.trimmed().toUtf8();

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
    if (kind != QLatin1String("missing"))
        put(updateFile(), data);

    const Run r = bootload({});
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.output.contains(reason), qPrintable(r.output));
    QVERIFY2(r.output.contains(QLatin1String("nothing changed")), qPrintable(r.output));
    QCOMPARE(programFiles(), m_v1);
    QCOMPARE(config(), m_config);
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/.update/txn")));
    QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/etc/passwd")));
    QFile log(program() + QStringLiteral("/Bootload.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(reason.toUtf8()));
}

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
    Run r = bootload({}, cut);
    QVERIFY2(r.crashed, qPrintable(r.output));

    r = bootload({QStringLiteral("--recover")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/.update/txn")));
    QCOMPARE(config(), m_config);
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

QTEST_GUILESS_MAIN(TstBootload)
#include "tst_bootload.moc"
