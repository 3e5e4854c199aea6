// The module framework, the platform layer and start-up.
#include "BaseCppMain.h"
#include "BaseModule.h"
#include "BaseParameter.h"
#include "FileTree.h"
#include "Platform.h"
#include "QmlSignal.h"
#include "TestPanel.h"
#include "atomic_file.h"
#include "global_para.h"
#include "qml_tool.h"
#include "PressDeck/CPP/Tools/acppmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

namespace {
// Keeps every command in "received". Only those tagged "Qml" also go into "handled", with the tag
// removed, so "Qml##a##b" adds "a##b".
class Recorder : public BaseModule
{
public:
    explicit Recorder(const QString &name) : BaseModule(name) {}
    QStringList received;
    void handle_cmd(QString cmd) override
    {
        received << cmd;
        // Dispatch as every module does: tag, then the rest.
        const QStringList f = split_cmd(cmd);
        if (f.value(0) == QLatin1String("Qml"))
            handled << untagged(f);
    }
    QStringList handled;
};

// A module with a command table: each row records the fields it was run with.
class Tabled : public BaseModule
{
public:
    // Each table row has a command word, a handler, and optionally a number of arguments and a
    // flag. The data rows show what they mean. With a count alone, at least that many arguments
    // must follow and spares are passed on. With the flag set, the count must match exactly.
    Tabled() : BaseModule(QStringLiteral("rec_tabled")) {}
    QStringList ran;
    bool dispatch(const QString &cmd)
    {
        static const BusCommand<Tabled> table[] = {
            {"none", &Tabled::record},
            {"one", &Tabled::record, 1},
            {"two", &Tabled::record, 2},
            {"path", &Tabled::record, 1, true},
            {"lambda", [](Tabled *t, const QStringList &f) { t->ran << QStringLiteral("lambda:") + f.join(QLatin1Char('|')); }},
        };
        const QStringList f = split_cmd(cmd);
        // Returns false for another tag or an unknown word. A known word with too few arguments
        // still returns true but runs nothing. The text after the tag is split again so that the
        // table sees the command word as field 0.
        return f.value(0) == QLatin1String("Qml") && run_command(this, table, split_cmd(untagged(f)));
    }
    // The fields include the command word, so "Qml##one##5" records "one|5".
    void record(const QStringList &f) { ran << f.join(QLatin1Char('|')); }
};

// Writes to the store while it is destroyed, as the controller link does.
class LastWords : public BaseModule
{
public:
    LastWords() : BaseModule(QStringLiteral("rec_last_words")) {}
    // The write happens inside the destructor. The teardown case checks that such a late write
    // still reaches the file.
    ~LastWords() override { set_ini_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("0")); }
};
} // namespace

class TstFramework : public QObject
{
    Q_OBJECT
private slots:
    void split_keeps_empty_fields_data();
    void split_keeps_empty_fields();
    void bus_delivers_synchronously_and_unchanged();
    void bus_ignores_unknown_target_and_tag();
    void unregistered_module_is_reachable_until_destroyed();
    void command_table_data();
    void command_table();
    void message_and_question_keys();
    void atomic_replace_keeps_permissions_and_old_file_on_failure();
    void atomic_replace_never_lets_the_target_vanish();
    void store_reads_defaults_and_writes_at_once();
    void store_survives_new_instance();
    void store_survives_sigkill_mid_burst();
    void corrupt_store_starts_with_defaults();
    void path_file_parameters();
    void msleep_runs_nothing_meanwhile();
    void language_table_data();
    void language_table();
    void folder_overrides();
    void reload_soft_saves_flag_and_restarts_same_program();
    void teardown_writes_reach_the_disk();
    void desktop_never_leaves_the_panel_root();
    void file_list_filters_data();
    void file_list_filters();
    void panel_path_stays_below_the_root_data();
    void panel_path_stays_below_the_root();
    void file_helpers_refuse_paths_out_of_their_trees_data();
    void file_helpers_refuse_paths_out_of_their_trees();
    void file_helpers_inside_their_trees();
};

void TstFramework::split_keeps_empty_fields_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QStringList>("fields");
    // "##" separates fields. Empty fields in the middle or at the end are kept, a single "#"
    // belongs to its field, and an empty command gives one empty field.
    QTest::newRow("plain") << "Qml##SetBright##40" << QStringList{"Qml", "SetBright", "40"};
    QTest::newRow("empty middle") << "Qml####1" << QStringList{"Qml", "", "1"};
    QTest::newRow("trailing") << "Qml##Bee##" << QStringList{"Qml", "Bee", ""};
    QTest::newRow("no separator") << "Qml" << QStringList{"Qml"};
    QTest::newRow("single #") << "Qml#a##b" << QStringList{"Qml#a", "b"};
    QTest::newRow("empty") << "" << QStringList{""};
}

void TstFramework::split_keeps_empty_fields()
{
    QFETCH(QString, cmd);
    QFETCH(QStringList, fields);
    QCOMPARE(BaseModule::split_cmd(cmd), fields);
}

void TstFramework::bus_delivers_synchronously_and_unchanged()
{
    Recorder target(QStringLiteral("rec_a"));
    Recorder sender(QStringLiteral("rec_b"));
    // Spaces inside a field and the empty field after the final separator must arrive untouched.
    const QString cmd = QStringLiteral("Qml##set_para##  180.5 ##");
    sender.send_cmd(QStringLiteral("rec_a"), cmd);
    // Handled before send_cmd returned, text unchanged.
    QCOMPARE(target.received, QStringList{cmd});
    QCOMPARE(target.handled, QStringList{QStringLiteral("set_para##  180.5 ##")});
    QVERIFY(sender.received.isEmpty());
    // The module was never registered by hand, yet it can be looked up by name: construction alone
    // puts it on the bus.
    QCOMPARE(BaseModule::get_module(QStringLiteral("rec_a")), &target);
}

void TstFramework::bus_ignores_unknown_target_and_tag()
{
    Recorder target(QStringLiteral("rec_c"));
    // Names are matched case for case, and bus_send reports false when no module has the name.
    QVERIFY(!BaseModule::bus_send(QStringLiteral("REC_C"), QStringLiteral("Qml##x")));   // exact case
    QVERIFY(!BaseModule::bus_send(QStringLiteral("nobody"), QStringLiteral("Qml##x")));
    QVERIFY(target.received.isEmpty());
    // The lower-case tag still reaches handle_cmd, but Recorder compares the tag exactly, so
    // nothing counts as handled.
    target.send_cmd(QStringLiteral("rec_c"), QStringLiteral("qml##x"));
    QCOMPARE(target.received.size(), 1);
    QVERIFY(target.handled.isEmpty());
}

void TstFramework::unregistered_module_is_reachable_until_destroyed()
{
    auto *m = new Recorder(QStringLiteral("ZuzAvazaSerial_t"));
    QVERIFY(BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial_t"), QStringLiteral("Qml##OpenSerial")));
    delete m;
    // Deleting a module takes its name off the bus at once; a later send finds nobody.
    QVERIFY(!BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial_t"), QStringLiteral("Qml##OpenSerial")));
}

void TstFramework::command_table_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("ran");   // fields joined with "|"; empty: nothing ran
    QTest::newRow("no arguments") << "Qml##none" << true << "none";
    // "Qml##none##x##" leaves "none##x##" after the tag. That splits to "none", "x" and "", and
    // record joins them to "none|x|".
    QTest::newRow("spare arguments") << "Qml##none##x##" << true << "none|x|";
    QTest::newRow("argument") << "Qml##one##5" << true << "one|5";
    QTest::newRow("empty argument counts") << "Qml##one##" << true << "one|";
    QTest::newRow("missing argument") << "Qml##one" << true << "";
    QTest::newRow("one of two") << "Qml##two##1" << true << "";
    QTest::newRow("two") << "Qml##two##1##2" << true << "two|1|2";
    QTest::newRow("exact") << "Qml##path##/a/b" << true << "path|/a/b";
    // The extra separator makes three fields where "path" demands exactly two, so the word is
    // known but its handler does not run.
    QTest::newRow("exact, a ## in the path") << "Qml##path##/a##b" << true << "";
    QTest::newRow("handler as a lambda") << "Qml##lambda##x" << true << "lambda:lambda|x";
    QTest::newRow("unknown word") << "Qml##other##1" << false << "";
    QTest::newRow("word in another case") << "Qml##ONE##1" << false << "";
    QTest::newRow("other tag") << "Serial##one##1" << false << "";
}

void TstFramework::command_table()
{
    QFETCH(QString, cmd);
    QFETCH(bool, known);
    QFETCH(QString, ran);
    Tabled m;
    QCOMPARE(m.dispatch(cmd), known);
    QCOMPARE(m.ran, ran.isEmpty() ? QStringList() : QStringList{ran});
}

void TstFramework::message_and_question_keys()
{
    TestPanel panel;
    Recorder m(QStringLiteral("rec_message"));
    QSignalSpy shown(QmlSignal::get_instance(), &QmlSignal::qml_test);
    m.ask_question(QStringLiteral("Mode"), QStringLiteral("Switch?"), QStringLiteral("Qml##set_production##0"),
                   QStringLiteral("ZuzAvazaMotion"));
    // A question is signalled with "?". The message shown next is signalled with an empty string.
    QCOMPARE(shown.takeFirst().at(0).toString(), QStringLiteral("?"));
    QCOMPARE(panel.para(QStringLiteral("m_strMessageTitle")), QStringLiteral("Mode"));
    QCOMPARE(panel.para(QStringLiteral("m_strMessageInfo")), QStringLiteral("Switch?"));
    QCOMPARE(panel.para(QStringLiteral("m_strMessageCmd")), QStringLiteral("Qml##set_production##0"));
    QCOMPARE(panel.para(QStringLiteral("m_strMessageCmdTo")), QStringLiteral("ZuzAvazaMotion"));

    // A message sets its text and clears the command; the title is left as it is.
    m.show_message(QStringLiteral("Done"));
    QCOMPARE(shown.takeFirst().at(0).toString(), QString());
    QCOMPARE(panel.para(QStringLiteral("m_strMessageInfo")), QStringLiteral("Done"));
    // The "unset" default is not returned, so the key still exists, emptied rather than removed.
    QCOMPARE(panel.para(QStringLiteral("m_strMessageCmd"), QStringLiteral("unset")), QString());
    QCOMPARE(panel.para(QStringLiteral("m_strMessageTitle")), QStringLiteral("Mode"));
    QCOMPARE(panel.para(QStringLiteral("m_strMessageCmdTo")), QStringLiteral("ZuzAvazaMotion"));
}

void TstFramework::atomic_replace_keeps_permissions_and_old_file_on_failure()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.ini"));
    const QString source = dir.filePath(QStringLiteral("src.txt"));
    auto write = [](const QString &f, const QByteArray &data) {
        QFile file(f);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    QVERIFY(write(target, "old"));
    QVERIFY(write(source, "new"));
    // Read and write for all. After the replace the target must keep these, not the source's
    // read-only owner bits.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QVERIFY(QFile::setPermissions(target, open));
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadUser));

    QVERIFY(AtomicFile::replace_with_copy(target, source));
    QCOMPARE(snapshot(dir.path()), (QMap<QString, QByteArray>{{"a.ini", "new"}, {"src.txt", "new"}}));
    QCOMPARE(QFile::permissions(target), open);

    // A write that fails, or a copy of nothing, leaves the file and no hidden copy (snapshots list hidden files).
    QVERIFY(!AtomicFile::replace(target, [&](const QString &tmp) { write(tmp, "half"); return false; }));
    QVERIFY(!AtomicFile::replace_with_copy(target, dir.filePath(QStringLiteral("missing"))));
    // Something in the way of the hidden copy.
    QVERIFY(QDir().mkpath(AtomicFile::temp_path(target)));
    QVERIFY(!AtomicFile::replace_with_copy(target, source));
    QVERIFY(QDir().rmdir(AtomicFile::temp_path(target)));
    QCOMPARE(snapshot(dir.path()), (QMap<QString, QByteArray>{{"a.ini", "new"}, {"src.txt", "new"}}));

    // A new file appears whole, with the copy's permissions.
    QVERIFY(AtomicFile::replace_with_copy(dir.filePath(QStringLiteral("b.txt")), source));
    QCOMPARE(snapshot(dir.path()).value("b.txt"), QByteArray("new"));
}

void TstFramework::atomic_replace_never_lets_the_target_vanish()
{
    // A watcher looks for the file all the time the file is replaced: a replace that
    // removes it before the rename shows as a moment without it (a power cut there loses it).
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("doc.pdf"));
    const QString source = dir.filePath(QStringLiteral("src.pdf"));
    for (const QString &f : {target, source}) {
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    QAtomicInt stop(0);
    QAtomicInt missing(0);
    const QByteArray name = QFile::encodeName(target);
    // Counts every moment the target cannot be seen while the main thread replaces it 300 times.
    QThread *watcher = QThread::create([&] {
        struct stat st;
        // The stop flag uses acquire and release, so the watcher sees the store made after the
        // loop and ends.
        while (!stop.loadAcquire()) {
            if (::stat(name.constData(), &st) != 0)
                missing.ref();
        }
    });
    watcher->start();
    for (int i = 0; i < 300; ++i)
        QVERIFY(AtomicFile::replace_with_copy(target, source));
    stop.storeRelease(1);
    // The thread refers to locals of this function, so it must finish before they go out of scope.
    watcher->wait();
    delete watcher;
    QCOMPARE(missing.loadAcquire(), 0);
}

void TstFramework::store_reads_defaults_and_writes_at_once()
{
    TestPanel panel;
    Recorder m(QStringLiteral("rec_store"));
    // A key not in the store yields the default given.
    QCOMPARE(m.try_get_ini_para(QStringLiteral("m_nBright"), QStringLiteral("80")), QStringLiteral("80"));
    m.set_ini_para(QStringLiteral("m_nBright"), QStringLiteral("40"), QStringLiteral("General"));
    QCOMPARE(GlobalPara::get_instance()->get_para(QStringLiteral("m_nBright")), QStringLiteral("40"));
    QCOMPARE(m.try_get_ini_para(QStringLiteral("m_nBright"), QStringLiteral("80")), QStringLiteral("40"));
    // Local parameters are kept apart from the store and read back as set.
    m.set_local_para(QStringLiteral("k"), QStringLiteral("v"));
    QCOMPARE(m.get_local_para(QStringLiteral("k")), QStringLiteral("v"));
}

void TstFramework::store_survives_new_instance()
{
    TestPanel panel;
    GlobalPara *p = GlobalPara::get_instance();
    p->set_para(QStringLiteral("m_strMaterialSelName"), QStringLiteral("棉布, 2"));
    // Reaches the disk within a second without an explicit save.
    // (The factory store already has the key: the value is what tells.)
    QTRY_COMPARE_WITH_TIMEOUT(GlobalPara::to_text(QSettings(p->file_name(), QSettings::IniFormat).value(QStringLiteral("m_strMaterialSelName"))),
                              QStringLiteral("棉布, 2"), 1000);
    // Reloads the store from its file, so the value checked next comes from disk.
    p->init_parameters(panel.configDir());   // a fresh instance of the store
    QCOMPARE(p->get_para(QStringLiteral("m_strMaterialSelName")), QStringLiteral("棉布, 2"));

    // The same value again is no change: nothing is due to be saved.
    p->save();
    p->set_para(QStringLiteral("m_strMaterialSelName"), QStringLiteral("棉布, 2"));
    QVERIFY(!p->save_pending());
    p->set_para(QStringLiteral("m_strMaterialSelName"), QStringLiteral("棉布, 3"));
    QVERIFY(p->save_pending());
}

void TstFramework::store_survives_sigkill_mid_burst()
{
    QTemporaryDir dir;
    QProcess writer;
    // The child runs runStoreWriter in this same program and keeps handing values to the store
    // until killed.
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--store-writer"), dir.path()});
    QVERIFY(writer.waitForStarted());
    // Every line is "<ms since start> <value>" of a value just handed to the store.
    QList<QPair<qint64, int>> written;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2500) {
        writer.waitForReadyRead(50);
        while (writer.canReadLine()) {
            const QList<QByteArray> f = writer.readLine().trimmed().split(' ');
            // The time is taken from this process's clock on arrival, so "older than one second"
            // below is measured against the kill on the same clock.
            written << qMakePair(clock.elapsed(), f.value(1).toInt());
        }
    }
    const qint64 killedAt = clock.elapsed();
    // A writer that already ended has pid 0, and kill(0) would hit our own process group.
    const qint64 pid = writer.processId();
    QVERIFY2(pid > 0, "the writer ended by itself");
    ::kill(pid_t(pid), SIGKILL);
    writer.waitForFinished();
    // Ensures the writer ran long enough for the checks to mean something.
    QVERIFY(written.size() > 50);

    QSettings s(dir.path() + QStringLiteral("/GlobalPara.ini"), QSettings::IniFormat);
    // A kill in the middle of a save must not leave a file QSettings cannot read.
    QCOMPARE(s.status(), QSettings::NoError);
    const int onDisk = s.value(QStringLiteral("m_nBurst")).toInt();
    int olderThanOneSecond = 0;
    for (const auto &w : written)
        if (w.first < killedAt - 1000)
            olderThanOneSecond = w.second;
    QVERIFY2(onDisk >= olderThanOneSecond,
             qPrintable(QStringLiteral("disk %1, value older than 1 s %2").arg(onDisk).arg(olderThanOneSecond)));
    // Set once at start; a save of another key must not lose it.
    QCOMPARE(s.value(QStringLiteral("m_strFixed")).toString(), QStringLiteral("unchanged"));
}

void TstFramework::corrupt_store_starts_with_defaults()
{
    TestPanel panel;
    GlobalPara *p = GlobalPara::get_instance();
    QFile f(p->file_name());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 24 bytes of a section, a NUL, bytes that are not UTF-8, broken lines and a cut multi-byte
    // character.
    f.write("[General]\nm_nBright=4\x00\xff\xfe[[[\n=\n\xe6\x97", 24);   // truncated mid-character
    f.close();
    p->init_parameters(panel.configDir());
    // After loading the damaged file, a key not in it still falls back to the caller's default.
    QCOMPARE(p->try_get_para(QStringLiteral("m_nLanguage"), QStringLiteral("0")), QStringLiteral("0"));
    p->set_para(QStringLiteral("m_nLanguage"), QStringLiteral("1"));
    p->save();
    QCOMPARE(p->get_para(QStringLiteral("m_nLanguage")), QStringLiteral("1"));
}

void TstFramework::path_file_parameters()
{
    QTemporaryDir dir;
    Recorder m(QStringLiteral("rec_fp"));
    // The folder is given with a trailing slash here and without one when reading. Both reach the
    // same file under the "Production" subfolder.
    m.set_path_fp_para(dir.path() + "/", QStringLiteral("Production"), QStringLiteral("ProductionCount.ini"),
                       QStringLiteral("2026/12/11"), QStringLiteral("3"));
    QCOMPARE(m.try_get_path_fp_para(dir.path(), QStringLiteral("Production"), QStringLiteral("ProductionCount.ini"),
                                    QStringLiteral("2026/12/11"), QStringLiteral("0")),
             QStringLiteral("3"));
    QCOMPARE(m.try_get_path_fp_para(dir.path(), QStringLiteral("Nope"), QStringLiteral("x.ini"),
                                    QStringLiteral("k"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
    QVERIFY(QFile::exists(dir.path() + QStringLiteral("/Production/ProductionCount.ini")));

    // A file is replaced whole on every write (a new inode); the same value again
    // leaves it alone, anything else still reaches it.
    const QString file = dir.path() + QStringLiteral("/M1.ini");
    const QString key = QStringLiteral("m_nCurCountIndexL");
    // Yields 0 when the file cannot be stat'ed.
    const auto inode = [&file] {
        struct stat st {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const auto text = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    BaseParameter::write_key(file, key, QStringLiteral("0"));
    const ino_t first = inode();
    BaseParameter::write_key(file, key, QStringLiteral("0"));
    // Writing the value already there leaves the file as it is, with the same inode.
    QCOMPARE(inode(), first);
    BaseParameter::write_key(file, key, QStringLiteral("1"));
    // A changed value gives a new inode: the file is written anew and put in place, not edited in
    // place.
    QVERIFY(inode() != first);
    QVERIFY(text().contains("m_nCurCountIndexL=1\n"));

    // Rewritten by other means to the same size and file time: QSettings would
    // take its cached copy for the file; the check reads the file.
    const QDateTime mtime = QFileInfo(file).lastModified();
    QByteArray other = text();
    // "1" and "2" have the same length, so the file keeps its size.
    other.replace("m_nCurCountIndexL=1", "m_nCurCountIndexL=2");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(other), qint64(other.size()));
        f.close();
        // The file is opened again only to set its modification time back; size and time then
        // match what was there before.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
    }
    BaseParameter::write_key(file, key, QStringLiteral("1"));
    // write_key must notice the file now holds 2 although size and time look unchanged.
    QVERIFY(text().contains("m_nCurCountIndexL=1\n"));
}

// No event loop inside the pause: nothing can tear down its caller meanwhile.
void TstFramework::msleep_runs_nothing_meanwhile()
{
    bool fired = false;
    // The timer is due long before the pause ends, so it would fire if msleep ran the event loop.
    QTimer::singleShot(20, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    GlobalPara::get_instance()->msleep(100);
    QVERIFY(t.elapsed() >= 100);
    QVERIFY(!fired);
}

void TstFramework::language_table_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("file");
    const char *files[] = {"Translate_CN.qm", "Translate_EN.qm", "Translate_DE.qm", "Translate_FR.qm",
                           "Translate_ES.qm", "Translate_PT.qm", "Translate_PO.qm"};
    // Values 0 to 6 pick one file each. Everything else, out of range, negative, text or empty,
    // falls back to the first file.
    for (int i = 0; i < 7; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << QString::number(i) << QString::fromLatin1(files[i]);
    QTest::newRow("7") << "7" << "Translate_CN.qm";
    QTest::newRow("-1") << "-1" << "Translate_CN.qm";
    QTest::newRow("text") << "en" << "Translate_CN.qm";
    QTest::newRow("empty") << "" << "Translate_CN.qm";
}

void TstFramework::language_table()
{
    QFETCH(QString, value);
    QFETCH(QString, file);
    QCOMPARE(ACppMain::translation_file(value), file);
}

void TstFramework::folder_overrides()
{
    TestPanel panel;
    QTemporaryDir app;
    const QString project = Platform::projectDir();
    // With no such folders in the program's folder, the project's folders are used. The font
    // folder sits at a different depth there ("QML/Fonts").
    QCOMPARE(ACppMain::language_folder(app.path()), project + QStringLiteral("/Language/"));
    QCOMPARE(ACppMain::font_folder(app.path()), project + QStringLiteral("/QML/Fonts/"));
    QVERIFY(QDir(app.path()).mkdir(QStringLiteral("Language")));
    QVERIFY(QDir(app.path()).mkdir(QStringLiteral("Fonts")));
    // Once the program's folder has its own Language and Fonts folders, those win.
    QCOMPARE(ACppMain::language_folder(app.path()), app.path() + QStringLiteral("/Language/"));
    QCOMPARE(ACppMain::font_folder(app.path()), app.path() + QStringLiteral("/Fonts/"));
}

void TstFramework::reload_soft_saves_flag_and_restarts_same_program()
{
    TestPanel panel;
    // Set to 1 so that the 0 read back from the file afterwards must have been written by
    // reloadSoft.
    GlobalPara::get_instance()->set_para(QStringLiteral("m_nNeedCheckDoubleExe"), QStringLiteral("1"));
    {
        ACppMain main;
        auto *module = new Recorder(QStringLiteral("rec_reload"));
        QPointer<Recorder> alive(module);
        main.regist_module_sub(QThread::currentThread(), module);
        main.reloadSoft();
        // The module was registered with main, and reloadSoft destroyed it before the scope ended.
        QVERIFY(alive.isNull());   // modules released first
    }
    QSettings s(GlobalPara::get_instance()->file_name(), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("m_nNeedCheckDoubleExe")).toString(), QStringLiteral("0"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    // The desktop build journals the restart instead of starting a second copy.
    const QString expected = (QStringList{QCoreApplication::applicationFilePath()} + args).join(' ');
    QCOMPARE(panel.commands(), QStringList{expected});

    // Under the session keeper the keeper starts the program again: no copy of its own.
    qputenv("PRESSDECK_KEEPER", "1");
    {
        ACppMain main;
        // Runs reloadSoft from inside exec(), so the exit code it asks for comes back from exec().
        QTimer::singleShot(0, &main, &ACppMain::reloadSoft);
        QCOMPARE(QCoreApplication::exec(), ACppMain::kRestartExit);
    }
    qunsetenv("PRESSDECK_KEEPER");
    // Still only the one command from before: under the keeper no new start is recorded.
    QCOMPARE(panel.commands(), QStringList{expected});
}

void TstFramework::teardown_writes_reach_the_disk()
{
    TestPanel panel;
    GlobalPara *p = GlobalPara::get_instance();
    p->set_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("1"));
    p->save();
    {
        BaseCppMain app(QStringLiteral("cpp_main_teardown"));
        // main owns the module. When the scope ends, destroying main destroys LastWords, whose
        // destructor writes to the store.
        app.regist_module_sub(QThread::currentThread(), new LastWords);
    }
    // The process ends here in the program: no event loop runs any more.
    // Read the bytes: QSettings in this process would share unsaved changes.
    QFile f(p->file_name());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    QVERIFY2(content.contains("m_nSerialisOpen=0\n"), content.constData());
}

void TstFramework::desktop_never_leaves_the_panel_root()
{
    if (Platform::isPanel())
        QSKIP("panel build");
    TestPanel panel;
    // Fixed panel paths given as text are mapped below the root on a desktop build.
    for (const char *p : {"/dev/watchdog", "/dev/ttyS3", "/sys/class/gpio/export", "/home/tpuser/Public/Zemtor", "/mnt/disk"})
        QVERIFY(Platform::path(QString::fromLatin1(p)).startsWith(panel.root() + QLatin1Char('/')));
    // Every path of the panel's table (WatchdogStatus is its last row).
    for (int i = 0; i <= int(Platform::PanelPath::WatchdogStatus); ++i) {
        const auto which = Platform::PanelPath(i);
        QVERIFY(Platform::panelPath(which).startsWith(QLatin1Char('/')));
        QCOMPARE(Platform::path(which), panel.root() + Platform::panelPath(which));
    }
    QCOMPARE(Platform::panelPath(Platform::PanelPath::ProjectDir), QStringLiteral(PRESSDECK_PROJECT_DIR));
    // On a desktop build these calls report success without running anything; they are recorded in
    // panel.commands().
    QCOMPARE(Platform::system(QStringLiteral("sudo reboot")), 0);
    const Platform::Result r = Platform::run(QStringLiteral("sudo"), {QStringLiteral("date"), QStringLiteral("-s"), QStringLiteral("2026-01-01 10:00:00")});
    QCOMPARE(r.exitCode, 0);
    // An argument holding spaces is recorded in double quotes.
    QCOMPARE(panel.commands(), (QStringList{QStringLiteral("sudo reboot"),
                                            QStringLiteral("sudo date -s \"2026-01-01 10:00:00\"")}));
}

void TstFramework::file_list_filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");
    const QStringList all{"a.PDF", "b.pdf", "c.txt"};
    // An empty filter lists every file.
    QTest::newRow("none") << "" << all;
    // Wildcards match without regard to case.
    QTest::newRow("semicolon") << "*.pdf;c.txt" << all;
    QTest::newRow("space") << "b.pdf *.TXT" << QStringList{"b.pdf", "c.txt"};
    // Blank parts between ";" are ignored.
    QTest::newRow("empty parts") << ";*.txt; ;" << QStringList{"c.txt"};
}

void TstFramework::file_list_filters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    TestPanel panel;
    const QDir dir(Platform::path(QStringLiteral("/mnt/disk")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    for (const char *n : {"a.PDF", "b.pdf", "c.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder whose name matches "*.pdf" must never appear in the file list.
    QVERIFY(dir.mkdir(QStringLiteral("sub.pdf")));
    QmlTool tool;
    QCOMPARE(tool.get_all_files(dir.path(), filter), names);
}

void TstFramework::panel_path_stays_below_the_root_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("below");   // the result, relative to the panel root
    QTest::newRow("plain") << "/mnt/disk/a" << "/mnt/disk/a";
    // ".." parts are resolved against the path itself; one inside the path just steps back.
    QTest::newRow("dot-dot inside") << "/mnt/disk/../disk/a" << "/mnt/disk/a";
    // More ".." parts than folders stop at the root and go no higher, so the path ends as
    // /etc/passwd below the panel root.
    QTest::newRow("dot-dot above the root") << "/home/tpuser/../../../../../../../../../../../../../../etc/passwd"
                                           << "/etc/passwd";
    QTest::newRow("only dot-dots") << "/../.." << "/";
    // A relative path is taken from "/", and a ".." there goes nowhere.
    QTest::newRow("relative") << "../x" << "/x";
    QTest::newRow("folder keeps its slash") << "/mnt/disk/" << "/mnt/disk/";
    QTest::newRow("resolved, climbing out") << "%R/home/../../../x" << "";   // checked above: below the root
}

void TstFramework::panel_path_stays_below_the_root()
{
    if (Platform::isPanel())
        QSKIP("panel build");
    QFETCH(QString, path);
    QFETCH(QString, below);
    TestPanel panel;
    path.replace("%R", panel.root());
    const QString p = Platform::path(path);
    QVERIFY2(p.startsWith(panel.root() + QLatin1Char('/')), qPrintable(p));
    QVERIFY(!p.contains(QStringLiteral("/../")) && !p.endsWith(QStringLiteral("/..")));
    // Only paths given in panel form have a fixed expected result; paths already under the root
    // are checked just to stay below it.
    if (!path.startsWith(panel.root()))
        QCOMPARE(p, panel.root() + below);
}

namespace {
// Creates missing parent folders. A file that cannot be opened is skipped without a report.
void put(const QString &file, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// The panel's trees for the file helpers: %C the configuration tree, %U the USB
// disk, %O a folder outside the panel root; links on both sides lead across.
struct FileTrees {
    // Members are built in declaration order, so the panel exists before config and usb are worked
    // out from its root.
    TestPanel panel;
    QTemporaryDir outside;
    QString config = Platform::projectDir() + QStringLiteral("/Config");
    QString usb = Platform::path(QStringLiteral("/mnt/disk"));
    FileTrees()
    {
        put(config + "/keep.ini", "config");
        put(config + "/Sub/file.ini", "sub");
        put(outside.path() + "/secret.txt", "secret");
        put(usb + "/doc.pdf", "pdf");
        put(panel.root() + "/home/tpuser/other.txt", "other");
        // Links cross in both directions: from the configuration tree out, within it, from the
        // stick into it, and from the stick out. The last one points at a file that does not
        // exist.
        QFile::link(outside.path(), config + "/LinkOut");
        QFile::link(config + "/keep.ini", config + "/LinkIn.ini");
        QFile::link(config, usb + "/ToConfig");
        QFile::link(outside.path() + "/secret.txt", usb + "/evil.pdf");
        QFile::link(outside.path(), usb + "/Out");
        QFile::link(outside.path() + "/new.ini", config + "/Dangling.ini");
    }
    QString expand(QString p) const
    {
        // The relative path from the configuration tree to the outside folder, a run of ".." parts
        // and folder names. So "%C/%B" names the outside folder by climbing out of the tree.
        const QString up = QDir(config).relativeFilePath(outside.path());
        return p.replace("%B", up).replace("%C", config).replace("%U", usb).replace("%O", outside.path());
    }
};
} // namespace

void TstFramework::file_helpers_refuse_paths_out_of_their_trees_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("delete through a linked folder leading out") << "delete" << "%C/LinkOut/secret.txt" << "";
    QTest::newRow("delete through a link on the stick") << "delete" << "%U/ToConfig/keep.ini" << "";
    QTest::newRow("delete a link in the tree") << "delete" << "%C/LinkIn.ini" << "";
    // Deleting is refused even for a plain file on the stick.
    QTest::newRow("delete on the stick") << "delete" << "%U/doc.pdf" << "";
    QTest::newRow("delete climbing out") << "delete" << "%C/%B/secret.txt" << "";
    QTest::newRow("delete absolute, outside") << "delete" << "%O/secret.txt" << "";
    QTest::newRow("delete below the root, outside the tree") << "delete" << "/home/tpuser/other.txt" << "";
    QTest::newRow("delete relative") << "delete" << "../x" << "";
    QTest::newRow("copy from outside") << "copy" << "%O/secret.txt" << "%C/x.txt";
    QTest::newRow("copy a link on the stick") << "copy" << "%U/evil.pdf" << "%C/x.txt";
    QTest::newRow("copy through a linked folder") << "copy" << "%U/Out/secret.txt" << "%C/x.txt";
    // The stick is not a destination: copying from the configuration tree onto it is refused.
    QTest::newRow("copy onto the stick") << "copy" << "%C/keep.ini" << "%U/x.ini";
    QTest::newRow("copy out of the tree") << "copy" << "%C/keep.ini" << "%O/x.ini";
    QTest::newRow("copy through a linked folder leading out") << "copy" << "%C/keep.ini" << "%C/LinkOut/x.ini";
    QTest::newRow("copy climbing out") << "copy" << "%C/keep.ini" << "%C/%B/x.ini";
    // The link does not resolve to an existing file, yet a copy onto it would land outside, so it
    // is refused.
    QTest::newRow("copy onto a dangling link leading out") << "copy" << "%C/keep.ini" << "%C/Dangling.ini";
    QTest::newRow("list outside") << "list" << "%O" << "";
    QTest::newRow("list a linked folder on the stick") << "list" << "%U/Out" << "";
    QTest::newRow("list climbing out") << "list" << "%C/%B" << "";
    QTest::newRow("list below the root, outside the trees") << "list" << "/home/tpuser" << "";
}

void TstFramework::file_helpers_refuse_paths_out_of_their_trees()
{
    QFETCH(QString, op);
    QFETCH(QString, a);
    QFETCH(QString, b);
    FileTrees t;
    a = t.expand(a);
    b = t.expand(b);
    // Both trees are captured before the call, so a refused operation that still changed a byte
    // would show.
    const auto root = snapshot(t.panel.root()), out = snapshot(t.outside.path());
    QmlTool tool;
    if (op == "delete") {
        QVERIFY(!tool.delete_file(a));
    } else if (op == "copy") {
        QVERIFY(!tool.copy_file(a, b));
    } else {
        // Listing a path out of the trees yields neither files nor folders.
        QCOMPARE(tool.get_all_files(a, QString(), 1), QStringList());
        QCOMPARE(tool.get_all_dirs(a), QStringList());
    }
    QCOMPARE(snapshot(t.outside.path()), out);
    auto now = snapshot(t.panel.root());
    // The command journal is the one file allowed to change under the root.
    now.remove("commands.log");
    QCOMPARE(now, root);
}

void TstFramework::file_helpers_inside_their_trees()
{
    FileTrees t;
    QmlTool tool;
    // Links on the stick are listed by name, including one that leads out.
    QCOMPARE(tool.get_all_files(tool.get_udisk_path()), (QStringList{"doc.pdf", "evil.pdf"}));
    QCOMPARE(tool.get_all_dirs(tool.get_udisk_path()), (QStringList{"Out", "ToConfig"}));
    QCOMPARE(tool.get_all_files(t.config + "/Sub"), QStringList{"file.ini"});
    // Panel paths are mapped through the root, on both sides of a copy.
    QVERIFY(tool.copy_file("/mnt/disk/doc.pdf", "/home/tpuser/Public/Zemtor/Config/Docs/doc.pdf"));
    QCOMPARE(snapshot(t.config + "/Docs"), (QMap<QString, QByteArray>{{"doc.pdf", "pdf"}}));
    // A ".." that stays inside the tree is accepted.
    QVERIFY(tool.copy_file(t.config + "/Sub/../keep.ini", t.config + "/Sub/copy.ini"));
    QVERIFY(tool.delete_file("/home/tpuser/Public/Zemtor/Config/Sub/file.ini"));
    QVERIFY(tool.delete_file(t.config + "/Docs/doc.pdf"));
    QCOMPARE(snapshot(t.config + "/Sub"), (QMap<QString, QByteArray>{{"copy.ini", "config"}}));
    QVERIFY(!QFileInfo::exists(t.config + "/Docs/doc.pdf"));
}

// Child process for the power-cut test: hands a value to the store every 10 ms until killed.
static int runStoreWriter(const QString &dir)
{
    GlobalPara *p = GlobalPara::get_instance();
    p->set_para_path(dir);
    p->init_parameters(dir);
    // Written once before the burst; the parent checks it survived every later save.
    p->set_para(QStringLiteral("m_strFixed"), QStringLiteral("unchanged"));
    int value = 0;
    QElapsedTimer t;
    t.start();
    QTimer timer;
    // Each tick sets the next value and only then prints it, so a printed value was always handed
    // to the store first.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++value;
        p->set_para(QStringLiteral("m_nBurst"), QString::number(value));
        std::printf("%lld %d\n", static_cast<long long>(t.elapsed()), value);
        std::fflush(stdout);
    });
    timer.start(10);
    // Runs the event loop, so the timer fires and the store can save, until the parent's SIGKILL.
    return QCoreApplication::exec();
}

int main(int argc, char *argv[])
{
    // The application object is created before the mode check, so the store writer and the tests
    // both run under it.
    QApplication app(argc, argv);
    // The writer mode needs exactly the flag and a folder.
    if (argc == 3 && qstrcmp(argv[1], "--store-writer") == 0)
        return runStoreWriter(QString::fromLocal8Bit(argv[2]));
    TstFramework t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_framework.moc"
