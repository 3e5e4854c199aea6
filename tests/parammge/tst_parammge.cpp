// Parameter management on real temporary configuration trees.
#include "ParamMge/CPP/Interface/ParamMge.h"

#include "BaseParameter.h"
#include "FileTree.h"
#include "QmlSignal.h"
#include "TestFiles.h"
#include "TestPanel.h"

#include <QDirIterator>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

namespace {
// A BaseModule built under the given name that stores every command passed to handle_cmd, in
// arrival order. The factory-reset tests make one named pressdeck and compare what it received.
class Recorder : public BaseModule
{
public:
    explicit Recorder(const QString &name) : BaseModule(name) {}
    QStringList received;
    void handle_cmd(QString cmd) override { received << cmd; }
};

// These are the 17 keys of each preset and of each new own material, in case-sensitive code-point
// order as QStringList::sort gives it. ini_keys sorts the same way and its result is compared with
// this list as a whole, so one extra or missing key fails.
const QStringList kMaterialKeys = {
    "m_nCurCountIndexL", "m_nCurCountIndexR", "m_nDestPress",    "m_nDestPressL",    "m_nDestPressR",   "m_nDestTemperature",
    "m_nDestTimer",      "m_nDestTimerL1",    "m_nDestTimerL2",  "m_nDestTimerL3",   "m_nDestTimerL4",  "m_nDestTimerR1",
    "m_nDestTimerR2",    "m_nDestTimerR3",    "m_nDestTimerR4",  "m_nSegmentCountL", "m_nSegmentCountR"};

QString key(const QString &file, const QString &k, const QString &def = QStringLiteral("<none>"))
{
    return BaseParameter::read_key(file, k, def);
}

// Reads with QSettings in INI format and UTF-8, and sorts the result so it does not depend on
// write order. Keys of the General group come back without a group prefix, which is how
// kMaterialKeys names them.
QStringList ini_keys(const QString &file)
{
    QSettings s(file, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    QStringList keys = s.allKeys();
    keys.sort();
    return keys;
}


// The reset's own debug line tells when the first user is gone; another then vanishes.
QString g_vanishOnFirstDelete;
QtMessageHandler g_previousHandler = nullptr;
// Installed as the Qt message handler around a single reset. The first message starting with the
// prefix below removes the folder held in g_vanishOnFirstDelete and clears that name, so the
// removal happens once. Every message, that one included, is still passed to g_previousHandler,
// which must be set before this handler is installed.
void vanishing_handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (!g_vanishOnFirstDelete.isEmpty() && msg.startsWith(QStringLiteral("删除文件夹"))) {
        QDir(g_vanishOnFirstDelete).removeRecursively();
        g_vanishOnFirstDelete.clear();
    }
    g_previousHandler(type, ctx, msg);
}
} // namespace

// Each test function and each data row runs against a fresh TestPanel, made by init() and dropped
// by cleanup(). Its technology library starts with empty MainMaterial and Production folders.
class TstParamMge : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void start_up_resolves_paths_and_checks_library_data();
    void start_up_resolves_paths_and_checks_library();
    void existence_checks_and_one_level_mkdir();
    void qml_calls_with_default_arguments();
    void file_listing_data();
    void file_listing();

    void new_user_gets_factory_presets_data();
    void new_user_gets_factory_presets();
    void readding_user_keeps_own_materials();
    void no_user_without_main_material();
    void rename_user_and_list_order();

    void own_material_create_and_overwrite();
    void own_material_rename();
    void corrupt_material_reads_as_missing_keys();
    void leftover_of_interrupted_write_is_ignored();
    void start_up_removes_interrupted_key_writes();
    void delete_own_material_data();
    void delete_own_material();

    void factory_reset();
    void factory_reset_reports_vanished_user();
    void production_listing();
    void language_command_data();
    void language_command();
    void ignored_commands_data();
    void ignored_commands();

    void delete_stays_in_config_tree_data();
    void delete_stays_in_config_tree();
    void delete_inside_tree_data();
    void delete_inside_tree();
    void names_leaving_their_folder_are_refused_data();
    void names_leaving_their_folder_are_refused();
    void hostile_commands_change_nothing_data();
    void hostile_commands_change_nothing();
    void folder_arguments_stay_in_config_tree_data();
    void folder_arguments_stay_in_config_tree();
    void new_own_material_appears_whole();
    void screens_key_access_stays_in_config_tree_data();
    void screens_key_access_stays_in_config_tree();

    void installed_tree_equals_new_guest();
    void reinstall_keeps_operator_files();

private:
    // tech() and users() end in "/" but self() does not, so callers append "/" + name the way the
    // pages do.
    QString tech() const { return m_panel->configDir() + QStringLiteral("TechLibrary/"); }
    QString users() const { return tech() + QStringLiteral("MainMaterial/"); }
    QString self(const QString &user) const { return users() + user + QStringLiteral("/SelfMaterial"); }
    // m_noApp stays empty, so the module finds no Config beside the program and uses the panel's
    // tree instead. The start-up rows with an empty application folder show this fallback.
    std::unique_ptr<ParamMge> module()
    {
        auto m = std::make_unique<ParamMge>();
        m->set_app_dir(m_noApp.path());   // keeps the compiled-in paths
        return m;
    }

    std::unique_ptr<TestPanel> m_panel;
    QTemporaryDir m_noApp;
};

// Replaces the whole panel tree before every run, so files left by one test or row never reach
// another.
void TstParamMge::init()
{
    m_panel = std::make_unique<TestPanel>();
    // MainMaterial has to exist up front, because add_new_user writes nothing without it, as
    // no_user_without_main_material checks.
    QVERIFY(QDir().mkpath(users()));
    QVERIFY(QDir().mkpath(tech() + QStringLiteral("Production")));
}

void TstParamMge::cleanup()
{
    m_panel.reset();
}

void TstParamMge::start_up_resolves_paths_and_checks_library_data()
{
    // appTree is a path created below a fresh application folder. For compiledTree, "" makes
    // nothing, "file" puts a lone readme.txt into the library and "dir" makes its MainMaterial
    // folder.
    QTest::addColumn<QString>("appTree");       // what the application directory holds
    QTest::addColumn<QString>("compiledTree");  // what the compiled-in library holds
    QTest::addColumn<bool>("techFromApp");
    QTest::addColumn<bool>("paraFromApp");
    QTest::addColumn<bool>("missing");
    // The rows show the choice. Config/TechLibrary beside the program wins for the library, and
    // Config beside it wins for the parameters; "Config" alone moves only the parameter path. An
    // empty library, or one holding only files, counts as missing, even when the compiled-in one
    // has MainMaterial.
    QTest::newRow("nothing beside the program, empty library") << "" << "" << false << false << true;
    QTest::newRow("library with files only") << "" << "file" << false << false << true;
    QTest::newRow("compiled-in library") << "" << "dir" << false << false << false;
    QTest::newRow("Config beside the program") << "Config" << "dir" << false << true << false;
    QTest::newRow("library beside the program") << "Config/TechLibrary/MainMaterial" << "" << true << true << false;
    QTest::newRow("empty library beside the program") << "Config/TechLibrary" << "dir" << true << true << true;
}

void TstParamMge::start_up_resolves_paths_and_checks_library()
{
    QFETCH(QString, appTree);
    QFETCH(QString, compiledTree);
    QFETCH(bool, techFromApp);
    QFETCH(bool, paraFromApp);
    QFETCH(bool, missing);

    // Both folders made by init() are removed, so the library holds only what the row builds.
    QDir(users()).removeRecursively();
    QDir(tech() + "Production").removeRecursively();
    if (compiledTree == "file")
        write_file(tech() + "readme.txt", "x");
    else if (compiledTree == "dir")
        QDir().mkpath(users());
    QTemporaryDir app;
    if (!appTree.isEmpty())
        QDir().mkpath(app.path() + "/" + appTree);

    // In rows with a library, this stale message text shows that init() leaves the message alone.
    m_panel->setPara("m_strMessageInfo", "old");
    ParamMge m;
    m.set_app_dir(app.path());
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);
    m.init();

    QCOMPARE(m.m_strTechPath, techFromApp ? app.path() + "/Config/TechLibrary/" : tech());
    QCOMPARE(m.m_strParaPath, paraFromApp ? app.path() + "/Config/" : m_panel->configDir());
    QCOMPARE(m.get_config_path(), QVariant(m.m_strParaPath));
    QCOMPARE(box.count(), missing ? 1 : 0);
    if (missing) {
        QCOMPARE(box.first().first().toString(), QString());
        QCOMPARE(m_panel->para("m_strMessageInfo"), QStringLiteral("工艺库缺失"));
        QCOMPARE(m_panel->para("m_strMessageCmd", "<none>"), QString());
    } else {
        QCOMPARE(m_panel->para("m_strMessageInfo"), QStringLiteral("old"));
    }
}

void TstParamMge::existence_checks_and_one_level_mkdir()
{
    auto m = module();
    const QString d = self("Guest");
    QCOMPARE(m->check_dir_exist(d), 0);
    QCOMPARE(m->check_dir_exist(d, 0), 0);
    QCOMPARE(m->check_dir_exist(d, 1), 0);   // parent "Guest" missing: one level only
    QVERIFY(!QFileInfo::exists(d));
    QVERIFY(QDir().mkdir(users() + "Guest"));
    // Once the parent exists, the same one-level call makes the folder and reports 1.
    QCOMPARE(m->check_dir_exist(d, 1), 1);
    QVERIFY(QFileInfo(d).isDir());
    QCOMPARE(m->check_dir_exist(d), 1);

    write_file(d + "/M1.ini", "");
    QCOMPARE(m->check_file_exist(d + "/M1.ini"), 1);
    // check_file_exist reports 1 for a folder too, while check_dir_exist reports 0 for a file.
    QCOMPARE(m->check_file_exist(d), 1);
    QCOMPARE(m->check_file_exist(d + "/M2.ini"), 0);
    QCOMPARE(m->check_dir_exist(d + "/M1.ini"), 0);
}

void TstParamMge::qml_calls_with_default_arguments()
{
    auto m = module();
    QVERIFY(QDir().mkdir(users() + "Guest"));
    const QString d = self("Guest");
    QQmlEngine engine;
    // Evaluated the way QML would call them, so the Q_INVOKABLE defaults apply. With no second
    // argument no folder is made, and get_all_filesname without a filter lists every file with its
    // suffix dropped, such as "notes" for notes.txt. Errors are only logged, and the invalid
    // result then fails the comparison.
    engine.rootContext()->setContextProperty("param_mge", m.get());
    engine.rootContext()->setContextProperty("d", d);
    auto eval = [&](const QString &js) {
        QQmlExpression e(engine.rootContext(), nullptr, js);
        const QVariant v = e.evaluate();
        if (e.hasError())
            qWarning() << e.error().toString();
        return v;
    };
    QCOMPARE(eval("param_mge.check_dir_exist(d)").toInt(), 0);
    QCOMPARE(eval("param_mge.check_dir_exist(d, 1)").toInt(), 1);
    write_file(d + "/M1.ini", "");
    write_file(d + "/notes.txt", "");
    QCOMPARE(eval("param_mge.get_all_filesname(d)").toStringList(), QStringList({"M1", "notes"}));
    QCOMPARE(eval("param_mge.get_all_filesname(d, '.ini')").toStringList(), QStringList{"M1"});
    QCOMPARE(eval("param_mge.get_config_path()").toString(), m_panel->configDir());
}

void TstParamMge::file_listing_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");
    // From the files made in file_listing, names are sorted by full file name and only then lose
    // their last suffix. That is why "a.b" (from a.b.ini) comes before "a" (from a.ini). The
    // hidden .x.ini and the folder sub.ini never appear, and the filter is case-sensitive.
    QTest::newRow("all") << "*" << QStringList{"B", "C", "a.b", "a", "x"};
    QTest::newRow(".ini") << ".ini" << QStringList{"B", "a.b", "a"};
    QTest::newRow("case-sensitive") << ".INI" << QStringList{"C"};
    QTest::newRow("none") << ".dat" << QStringList{};
}

void TstParamMge::file_listing()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    const QString d = self("Guest");
    for (const char *f : {"a.ini", "B.ini", ".x.ini", "x.txt", "a.b.ini", "C.INI"})
        write_file(d + "/" + f, "");
    QDir().mkpath(d + "/sub.ini");
    auto m = module();
    QCOMPARE(m->get_all_filesname(d, filter), names);
    // A folder that does not exist lists as empty rather than failing.
    QCOMPARE(m->get_all_filesname(d + "/missing", filter), QStringList());
}

void TstParamMge::new_user_gets_factory_presets_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("factory password") << "907815";
    QTest::newRow("empty password") << "";
}

void TstParamMge::new_user_gets_factory_presets()
{
    QFETCH(QString, password);
    auto m = module();
    m_panel->clearCommands();
    m->add_new_user("Guest", password);

    const QString g = users() + "Guest/";
    // The listing includes hidden entries and must be exactly these ten names, so no temporary or
    // lock file may remain beside the presets.
    QCOMPARE(QDir(g).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"0.ini", "1.ini", "2.ini", "3.ini", "4.ini", "5.ini", "6.ini", "7.ini", "SelfMaterial", "info.ini"}));
    QCOMPARE(QDir(g + "SelfMaterial").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // Preset n gets temperature[n] and time[n]. For example, 7.ini holds 190, and 480 in
    // m_nDestTimer, L1 and R1. Every other timer and both count indices hold 0, all three
    // pressures hold 50, and each segment count holds 1.
    const int temperature[8] = {100, 160, 180, 160, 180, 180, 180, 190};
    const int time[8] = {60, 15, 120, 15, 60, 240, 60, 480};
    for (int n = 0; n < 8; ++n) {
        const QString f = g + QString::number(n) + ".ini";
        QCOMPARE(ini_keys(f), kMaterialKeys);
        QCOMPARE(key(f, "m_nDestTemperature"), QString::number(temperature[n]));
        for (const char *k : {"m_nDestTimer", "m_nDestTimerL1", "m_nDestTimerR1"})
            QCOMPARE(key(f, k), QString::number(time[n]));
        for (const char *k : {"m_nDestTimerL2", "m_nDestTimerL3", "m_nDestTimerL4", "m_nDestTimerR2", "m_nDestTimerR3",
                              "m_nDestTimerR4", "m_nCurCountIndexL", "m_nCurCountIndexR"})
            QCOMPARE(key(f, k), QStringLiteral("0"));
        for (const char *k : {"m_nDestPress", "m_nDestPressL", "m_nDestPressR"})
            QCOMPARE(key(f, k), QStringLiteral("50"));
        QCOMPARE(key(f, "m_nSegmentCountL"), QStringLiteral("1"));
        QCOMPARE(key(f, "m_nSegmentCountR"), QStringLiteral("1"));
    }
    const QString info = g + "info.ini";
    QCOMPARE(key(info, "m_sPassWord"), password);
    // The creation time must be a four-digit year, then month and day, then hours, minutes and
    // seconds, two digits each.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(key(info, "m_sCteateTime")).hasMatch());
    QCOMPARE(key(info, "m_sSelName"), QStringLiteral("Default"));
    QCOMPARE(m->get_all_username_dirs(), QStringList{"Guest"});
    // Exactly one permission command over MainMaterial is recorded for the one new user.
    QCOMPARE(m_panel->commands(), QStringList{"chmod 777 /home/tpuser/Public/Zemtor/Config/TechLibrary/MainMaterial -R"});
}

void TstParamMge::readding_user_keeps_own_materials()
{
    auto m = module();
    m->add_new_user("U1", "1111");
    const QString g = users() + "U1/";
    QCOMPARE(m->add_new_selfmaterial(self("U1"), "Mine"), 0);
    BaseParameter::write_key(self("U1") + "/Mine.ini", "m_nDestTemperature", "155");
    // An operator edit of a factory preset, plus a key that no preset has.
    BaseParameter::write_key(g + "3.ini", "m_nDestTemperature", "222");
    BaseParameter::write_key(g + "3.ini", "m_sNote", "kept");
    BaseParameter::write_key(g + "info.ini", "m_sCteateTime", "2000-01-01 00:00:00");

    // Adding the same user again returns the presets to factory values (3.ini goes from 222 back
    // to 160) and keeps keys outside the preset set. Own materials are untouched, and info.ini
    // gets the new password and a fresh creation time.
    m->add_new_user("U1", "2222");
    QCOMPARE(key(self("U1") + "/Mine.ini", "m_nDestTemperature"), QStringLiteral("155"));
    QCOMPARE(key(g + "3.ini", "m_nDestTemperature"), QStringLiteral("160"));
    QCOMPARE(key(g + "3.ini", "m_sNote"), QStringLiteral("kept"));
    QCOMPARE(key(g + "info.ini", "m_sPassWord"), QStringLiteral("2222"));
    QVERIFY(key(g + "info.ini", "m_sCteateTime") != QStringLiteral("2000-01-01 00:00:00"));
    QCOMPARE(m->get_all_filesname(self("U1")), QStringList{"Mine"});
}

void TstParamMge::no_user_without_main_material()
{
    auto m = module();
    // With MainMaterial gone, add_new_user makes neither it nor the user folder.
    QVERIFY(QDir(users()).removeRecursively());
    m->add_new_user("Guest", "907815");
    QVERIFY(!QFileInfo::exists(users()));
    QCOMPARE(m->get_all_username_dirs(), QStringList());
}

void TstParamMge::rename_user_and_list_order()
{
    auto m = module();
    for (const char *u : {"b", "Guest", "a", "Zed"})
        m->add_new_user(u, "pw_" + QString::fromLatin1(u));
    m->add_new_selfmaterial(self("b"), "Own");
    // Users are listed in case-sensitive order, so upper-case names come before lower-case ones.
    QCOMPARE(m->get_all_username_dirs(), QStringList({"Guest", "Zed", "a", "b"}));

    m_panel->clearCommands();
    // The rename moves the whole folder, info.ini and own materials included.
    QVERIFY(m->modify_user("b", "C"));
    QCOMPARE(m->get_all_username_dirs(), QStringList({"C", "Guest", "Zed", "a"}));
    QCOMPARE(key(users() + "C/info.ini", "m_sPassWord"), QStringLiteral("pw_b"));
    QCOMPARE(m->get_all_filesname(self("C")), QStringList{"Own"});

    // Onto an existing user, or from a missing one: refused, nothing moves.
    const auto before = snapshot(users());
    QVERIFY(!m->modify_user("C", "a"));
    QVERIFY(!m->modify_user("nobody", "D"));
    QCOMPARE(snapshot(users()), before);
    // clearCommands ran before the three modify_user calls. Each call adds one permission command,
    // whether it is refused or not.
    QCOMPARE(m_panel->commands().size(), 3);   // the permission command runs each time
    QCOMPARE(m_panel->commands().first(), QStringLiteral("chmod 777 /home/tpuser/Public/Zemtor/Config/TechLibrary/MainMaterial -R"));
}

void TstParamMge::own_material_create_and_overwrite()
{
    auto m = module();
    m->add_new_user("Guest", "907815");
    const QString x = self("Guest") + "/X.ini";
    // A new own material gets the values of preset 0: temperature 100, 60 in m_nDestTimer and L1,
    // 0 in the later timers, pressure 50 and one segment per side.
    QCOMPARE(m->add_new_selfmaterial(self("Guest"), "X"), 0);
    QCOMPARE(ini_keys(x), kMaterialKeys);
    QCOMPARE(key(x, "m_nDestTemperature"), QStringLiteral("100"));
    QCOMPARE(key(x, "m_nDestTimer"), QStringLiteral("60"));
    QCOMPARE(key(x, "m_nDestTimerL1"), QStringLiteral("60"));
    QCOMPARE(key(x, "m_nDestTimerL2"), QStringLiteral("0"));
    QCOMPARE(key(x, "m_nDestPressR"), QStringLiteral("50"));
    QCOMPARE(key(x, "m_nSegmentCountL"), QStringLiteral("1"));
    QCOMPARE(key(x, "m_nSegmentCountR"), QStringLiteral("1"));
    QCOMPARE(m->get_all_filesname(self("Guest")), QStringList{"X"});

    // The overwrite question's confirm: keys back to new values, other keys stay.
    BaseParameter::write_key(x, "m_nDestTemperature", "150");
    BaseParameter::write_key(x, "m_nDestTimerL2", "30");
    BaseParameter::write_key(x, "m_sNote", "kept");
    // Opened up by the permission command on the panel; the rewrite keeps that.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QVERIFY(QFile::setPermissions(x, open));
    QSignalSpy wizard(m.get(), &ParamMge::qml_show_TemperatureSet);
    // Through the command, the existing X.ini is rewritten. Listed keys return to new values,
    // other keys such as m_sNote stay, and qml_show_TemperatureSet is emitted once.
    m->handle_cmd("Qml##add_new_selfmaterial##" + self("Guest") + "##X");
    QCOMPARE(wizard.count(), 1);
    QCOMPARE(key(x, "m_nDestTemperature"), QStringLiteral("100"));
    QCOMPARE(key(x, "m_nDestTimerL2"), QStringLiteral("0"));
    QCOMPARE(key(x, "m_sNote"), QStringLiteral("kept"));
    QCOMPARE(QFile::permissions(x), open);
    QCOMPARE(m->get_all_filesname(self("Guest")), QStringList{"X"});   // no leftovers

    // A missing folder: nothing written, no folder made, the wizard opens all the same.
    QCOMPARE(m->add_new_selfmaterial(users() + "Nobody/SelfMaterial", "X"), 0);
    QVERIFY(!QFileInfo::exists(users() + "Nobody"));
}

void TstParamMge::own_material_rename()
{
    auto m = module();
    m->add_new_user("Guest", "907815");
    const QString d = self("Guest") + "/";
    m->add_new_selfmaterial(self("Guest"), "X");
    m->add_new_selfmaterial(self("Guest"), "Y");
    BaseParameter::write_key(d + "X.ini", "m_nDestTemperature", "111");
    // These byte copies let the check show that a refused rename leaves both files exactly as they
    // were.
    const QByteArray x = read_file(d + "X.ini"), y = read_file(d + "Y.ini");

    m_panel->clearCommands();
    // A rename onto an existing material is refused, and so, next, is one from a missing file;
    // neither changes a byte.
    QVERIFY(!m->modify_selfmaterial(d + "X.ini", d + "Y.ini"));
    QCOMPARE(read_file(d + "X.ini"), x);
    QCOMPARE(read_file(d + "Y.ini"), y);
    QVERIFY(!m->modify_selfmaterial(d + "Q.ini", d + "R.ini"));
    // A rename keeps the content, as the edited 111 read back from Z shows.
    QVERIFY(m->modify_selfmaterial(d + "X.ini", d + "Z.ini"));
    QCOMPARE(m->get_all_filesname(self("Guest")), QStringList({"Y", "Z"}));
    QCOMPARE(key(d + "Z.ini", "m_nDestTemperature"), QStringLiteral("111"));
    // The pages join their folder, which ends in "/", with "/" + name + ".ini".
    QVERIFY(m->modify_selfmaterial(d + "/Z.ini", d + "/W.ini"));
    QCOMPARE(m->get_all_filesname(d), QStringList({"W", "Y"}));
    // Four permission commands, one for each of the four rename calls, refused or done.
    QCOMPARE(m_panel->commands().size(), 4);
}

void TstParamMge::corrupt_material_reads_as_missing_keys()
{
    auto m = module();
    m->add_new_user("Guest", "907815");
    const QString x = self("Guest") + "/X.ini";
    // The explicit length keeps the leading NUL byte in the file. The content holds no readable
    // key, so the reader returns the caller's default, and a new material of that name replaces
    // the file with preset values.
    write_file(x, QByteArray("\x00\x01[Gen\xff\xfe\nm_nDestTemperature\n\x80\x81=\"open\n", 36));
    QCOMPARE(BaseParameter::try_get_path_fp_para(self("Guest"), QString(), "X.ini", "m_nDestTemperature", "180"),
             QStringLiteral("180"));
    QCOMPARE(m->add_new_selfmaterial(self("Guest"), "X"), 0);
    QCOMPARE(key(x, "m_nDestTemperature"), QStringLiteral("100"));
    QCOMPARE(key(x, "m_nSegmentCountR"), QStringLiteral("1"));
}

void TstParamMge::start_up_removes_interrupted_key_writes()
{
    auto m = module();
    m->add_new_user("Guest", "907815");
    const QString d = self("Guest") + "/";
    QCOMPARE(m->add_new_selfmaterial(self("Guest"), "X"), 0);
    // A single-key write interrupted by a power cut.
    write_file(d + "X.ini.Ab3dE9", "[General]\nm_nDestTemp");
    write_file(d + "X.ini.lock", "4242\nPressDeck\n");
    write_file(d + "notes.ini.txt", "kept");
    // Machine control reports and clears the production file's own lock.
    write_file(tech() + "Production/ProductionCount.ini.lock", "4242\n");
    auto restarted = module();
    restarted->init();
    // After init(), only X.ini and notes.ini.txt remain: the suffixed copy and the lock beside
    // X.ini are gone. The lock in Production stays. notes.ini.txt lists as "notes.ini" because
    // only its last suffix is dropped.
    QCOMPARE(QDir(d).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"X.ini", "notes.ini.txt"}));
    QVERIFY(QFileInfo::exists(tech() + "Production/ProductionCount.ini.lock"));
    QCOMPARE(restarted->get_all_filesname(self("Guest")), (QStringList{"X", "notes.ini"}));
}

void TstParamMge::leftover_of_interrupted_write_is_ignored()
{
    auto m = module();
    m->add_new_user("Guest", "907815");
    const QString d = self("Guest") + "/";
    // What a power cut in the middle of writing X.ini leaves behind.
    write_file(d + ".X.ini.new", "[General]\nm_nDestTemp");
    // The hidden leftover is neither listed nor taken for X.ini.
    QCOMPARE(m->get_all_filesname(self("Guest")), QStringList());
    QCOMPARE(m->check_file_exist(d + "X.ini"), 0);
    QCOMPARE(m->add_new_selfmaterial(self("Guest"), "X"), 0);
    QCOMPARE(ini_keys(d + "X.ini"), kMaterialKeys);
    // Making X also removes the hidden leftover, so X.ini is the only file left.
    QCOMPARE(QDir(d).entryList(QDir::Files | QDir::Hidden), QStringList{"X.ini"});
}

void TstParamMge::delete_own_material_data()
{
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<QString>("after");
    // The command deletes material number 9. When the selected index equals that number, it falls
    // back to 0; otherwise it stays, a preset index included. The selected name is never changed.
    QTest::newRow("deleted one in use") << "9" << "0";
    QTest::newRow("another in use") << "10" << "10";
    QTest::newRow("preset in use") << "2" << "2";
}

void TstParamMge::delete_own_material()
{
    QFETCH(QString, inUse);
    QFETCH(QString, after);
    auto m = module();
    m->add_new_user("Guest", "907815");
    for (const char *n : {"A", "B", "C"})
        m->add_new_selfmaterial(self("Guest"), n);
    m_panel->setPara("m_strMaterialSelNameIndex", inUse);
    m_panel->setPara("m_strMaterialSelName", "B");
    QSignalSpy done(m.get(), &ParamMge::qml_deletefile_Done);

    // The trailing number is the deleted material's index, which is compared with
    // m_strMaterialSelNameIndex.
    m->handle_cmd("Qml##delete_selfmaterial##" + self("Guest") + "/B.ini##9");
    QCOMPARE(done.count(), 1);
    QCOMPARE(m->get_all_filesname(self("Guest")), QStringList({"A", "C"}));
    QCOMPARE(m_panel->para("m_strMaterialSelNameIndex"), after);
    QCOMPARE(m_panel->para("m_strMaterialSelName"), QStringLiteral("B"));

    // Gone already: nothing happens.
    m->handle_cmd("Qml##delete_selfmaterial##" + self("Guest") + "/B.ini##" + after);
    // No second signal: a delete of a file that is already gone emits nothing and changes nothing.
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_panel->para("m_strMaterialSelNameIndex"), after);
}

void TstParamMge::factory_reset()
{
    auto m = module();
    Recorder pressdeck("pressdeck");
    m->add_new_user("Guest", "1234");
    m->add_new_user("U1", "5678");
    for (const char *u : {"Guest", "U1"})
        m->add_new_selfmaterial(self(u), "Own");
    BaseParameter::write_key(users() + "Guest/2.ini", "m_nDestTemperature", "205");
    BaseParameter::set_path_fp_para(tech(), "Production", "ProductionCount.ini", "2024/10/01", "12");
    // A byte copy, used to show that the reset leaves the production record exactly as it was.
    const QByteArray production = read_file(tech() + "Production/ProductionCount.ini");
    for (const char *k : {"m_strMaterialSelNameIndex", "m_nBright", "m_nVolume"})
        m_panel->setPara(k, "9");
    m_panel->setPara("m_curUserName", "U1");
    m_panel->setPara("backimg", "bk_3.png");
    // Set to show that the reset keeps the temperature unit.
    m_panel->setPara("m_nTempUnit", "1");
    m_panel->setPara("m_strMessageTitle", "恢复出厂设置");
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);

    m->handle_cmd("Qml##RestoreDefaultSet");

    // After the reset, only Guest exists, rebuilt with factory presets and password and an empty
    // SelfMaterial. The panel keys are reset too: index 0, user Guest, brightness 100, volume 20
    // and background bk_0.png.
    QCOMPARE(m->get_all_username_dirs(), QStringList{"Guest"});
    const QString g = users() + "Guest/";
    QCOMPARE(key(g + "2.ini", "m_nDestTemperature"), QStringLiteral("180"));
    QCOMPARE(key(g + "7.ini", "m_nDestTimer"), QStringLiteral("480"));
    QCOMPARE(key(g + "info.ini", "m_sPassWord"), QStringLiteral("907815"));
    QVERIFY(QFileInfo(self("Guest")).isDir());
    QCOMPARE(m->get_all_filesname(self("Guest")), QStringList());
    QCOMPARE(m_panel->para("m_strMaterialSelNameIndex"), QStringLiteral("0"));
    QCOMPARE(m_panel->para("m_curUserName"), QStringLiteral("Guest"));
    QCOMPARE(m_panel->para("m_nBright"), QStringLiteral("100"));
    QCOMPARE(m_panel->para("m_nVolume"), QStringLiteral("20"));
    QCOMPARE(m_panel->para("backimg"), QStringLiteral("bk_0.png"));
    QCOMPARE(m_panel->para("m_nTempUnit"), QStringLiteral("1"));
    // Brightness and volume also go to the pressdeck module as commands carrying the new values,
    // brightness first.
    QCOMPARE(pressdeck.received, QStringList({"Qml##SetBright##100", "Qml##SetVolume##20"}));
    QCOMPARE(m_panel->para("m_strMessageInfo"), QStringLiteral("恢复出厂设置完成,请重新开机!"));
    QCOMPARE(m_panel->para("m_strMessageCmd", "<none>"), QString());
    QCOMPARE(m_panel->para("m_strMessageTitle"), QStringLiteral("恢复出厂设置"));
    // One qml_test with an empty string, alongside the completion text in the message info, an
    // empty message command and the title left as it was set.
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.first().first().toString(), QString());
    QCOMPARE(read_file(tech() + "Production/ProductionCount.ini"), production);
}

void TstParamMge::factory_reset_reports_vanished_user()
{
    auto m = module();
    Recorder pressdeck("pressdeck");
    for (const char *u : {"Guest", "U1", "U2"})
        m->add_new_user(u, "1");
    m_panel->setPara("m_curUserName", "U2");
    m_panel->setPara("m_nBright", "40");
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);

    // The handler is swapped only around the command and restored straight after it, so no other
    // test sees it.
    g_vanishOnFirstDelete = users() + "U1";
    g_previousHandler = qInstallMessageHandler(vanishing_handler);
    m->handle_cmd("Qml##RestoreDefaultSet");
    qInstallMessageHandler(g_previousHandler);
    // An empty name proves the handler fired, so U1 really vanished while the reset ran.
    QVERIFY(g_vanishOnFirstDelete.isEmpty());

    QCOMPARE(m->get_all_username_dirs(), QStringList{"Guest"});
    QCOMPARE(key(users() + "Guest/info.ini", "m_sPassWord"), QStringLiteral("907815"));
    // The failure text names U1. With a user failed, the current user and brightness keep their
    // values and nothing goes to pressdeck, while Guest is still restored.
    QCOMPARE(m_panel->para("m_strMessageInfo"), QStringLiteral("以下用户恢复出厂设置失败:U1"));
    QCOMPARE(m_panel->para("m_curUserName"), QStringLiteral("U2"));
    QCOMPARE(m_panel->para("m_nBright"), QStringLiteral("40"));
    QCOMPARE(pressdeck.received, QStringList());
    QCOMPARE(box.count(), 1);
}

void TstParamMge::production_listing()
{
    auto m = module();
    const QString f = tech() + "Production/ProductionCount.ini";
    m_panel->clearCommands();
    // With no production file yet, the listing is empty and the file is made. One permission
    // command then covers the whole TechLibrary.
    QCOMPARE(m->get_production_data(), QStringList());
    QVERIFY(QFileInfo(f).isFile());
    QCOMPARE(m_panel->commands(), QStringList{"chmod 777 /home/tpuser/Public/Zemtor/Config/TechLibrary -R"});

    // Written the way machine control writes its day records.
    BaseParameter::set_path_fp_para(tech(), "Production", "ProductionCount.ini", "2024/10/02", "5");
    BaseParameter::set_path_fp_para(tech(), "Production", "ProductionCount.ini", "2024/10/01", "12");
    BaseParameter::set_path_fp_para(tech(), "Production", "ProductionCount.ini", "2023/12/31", "7");
    // Entries come back as "key value", in ascending key order whatever the write order.
    QCOMPARE(m->get_production_data(), QStringList({"2023/12/31 7", "2024/10/01 12", "2024/10/02 5"}));
}

void TstParamMge::language_command_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QVariantList>("emitted");
    // The index is read as a number. Text gives 0, parts after the index are ignored, and with no
    // index no signal is emitted.
    QTest::newRow("3") << "Qml##change_language##3" << QVariantList{3};
    QTest::newRow("not a number") << "Qml##change_language##x" << QVariantList{0};
    QTest::newRow("extra part") << "Qml##change_language##2##z" << QVariantList{2};
    QTest::newRow("no index") << "Qml##change_language" << QVariantList{};
}

void TstParamMge::language_command()
{
    QFETCH(QString, cmd);
    QFETCH(QVariantList, emitted);
    auto m = module();
    QSignalSpy spy(m.get(), &ParamMge::qml_change_language);
    m->handle_cmd(cmd);
    QVariantList got;
    for (const auto &args : spy)
        got << args.first();
    QCOMPARE(got, emitted);
}

void TstParamMge::ignored_commands_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::newRow("delete material without number") << "Qml##delete_selfmaterial##%F";
    QTest::newRow("tag alone") << "Qml";
    QTest::newRow("other tag") << "Pd##delete_file##%F";
    QTest::newRow("word in lower case") << "Qml##restoredefaultset";
    QTest::newRow("add without name") << "Qml##add_new_selfmaterial##%D";
}

void TstParamMge::ignored_commands()
{
    QFETCH(QString, cmd);
    auto m = module();
    m->add_new_user("Guest", "907815");
    m->add_new_selfmaterial(self("Guest"), "X");
    // The placeholders become real paths of Guest's X.ini and SelfMaterial. Each row is then
    // malformed only in its missing number or name, its tag or its letter case.
    cmd.replace("%F", self("Guest") + "/X.ini").replace("%D", self("Guest"));
    const auto before = snapshot(m_panel->configDir());
    QSignalSpy s1(m.get(), &ParamMge::qml_deletefile_Done), s2(m.get(), &ParamMge::qml_show_UserInformation),
        s3(m.get(), &ParamMge::qml_show_TemperatureSet);
    m->handle_cmd(cmd);
    // Neither the configuration tree nor any of the three page signals may change.
    QCOMPARE(snapshot(m_panel->configDir()), before);
    QCOMPARE(s1.count() + s2.count() + s3.count(), 0);
}

// %T technology library, %R panel root, %O a folder outside every tree of the panel.
void TstParamMge::delete_stays_in_config_tree_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << "";
    QTest::newRow("root") << "/";
    QTest::newRow("panel root") << "%R";
    // %C is the configuration directory. The rows cover the library and its parents, paths
    // climbing out with "..", files beside the tree, the Evil link made below, and a relative
    // name.
    QTest::newRow("configuration directory") << "%C";
    QTest::newRow("technology library itself") << "%T";
    QTest::newRow("dot-dot leaving the tree") << "%TMainMaterial/../../../Outside";
    QTest::newRow("dot-dot to a file outside") << "%TMainMaterial/Guest/../../../../Outside/keep.txt";
    QTest::newRow("outside, below the panel root") << "%R/keep.txt";
    QTest::newRow("outside the panel root") << "%O";
    QTest::newRow("link leading out") << "%TMainMaterial/Evil";
    QTest::newRow("link leading out, trailing slash") << "%TMainMaterial/Evil/";
    QTest::newRow("through a link leading out") << "%TMainMaterial/Evil/keep.txt";
    QTest::newRow("relative") << "keep.txt";
}

void TstParamMge::delete_stays_in_config_tree()
{
    QFETCH(QString, path);
    QTemporaryDir outside;
    write_file(outside.path() + "/keep.txt", "x");
    write_file(m_panel->root() + "/keep.txt", "x");
    write_file(m_panel->projectDir() + "/Outside/keep.txt", "x");
    auto m = module();
    m->add_new_user("Guest", "907815");
    // Evil is a link inside MainMaterial to the outside folder, used by the link rows.
    QVERIFY(QFile::link(outside.path(), users() + "Evil"));
    path.replace("%T", tech()).replace("%R", m_panel->root()).replace("%C", m_panel->configDir()).replace("%O", outside.path());

    const auto panel = snapshot(m_panel->root());
    const auto out = snapshot(outside.path());
    QSignalSpy userPage(m.get(), &ParamMge::qml_show_UserInformation);
    // Both the direct call and the bus command run. The call must return false, and neither may
    // open the user page.
    QVERIFY(!m->delete_file(path));
    m->handle_cmd("Qml##delete_file##" + path);
    QCOMPARE(userPage.count(), 0);
    QCOMPARE(snapshot(outside.path()), out);
    auto now = snapshot(m_panel->root());
    // commands.log is left out of both snapshots; it is the one file in the panel root this
    // comparison allows to change.
    now.remove("commands.log");
    auto was = panel;
    was.remove("commands.log");
    QCOMPARE(now, was);
}

void TstParamMge::delete_inside_tree_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");
    // gone and kept are relative to MainMaterial unless they start with %O. "dot-dot staying
    // inside" resolves to U1, and deleting Alias removes only the link, leaving U1's files.
    QTest::newRow("user tree") << "%TMainMaterial/U1" << QStringList{"U1"} << QStringList{"Guest", "%O/keep.txt"};
    QTest::newRow("trailing slash") << "%TMainMaterial/U1/" << QStringList{"U1"} << QStringList{"Guest"};
    QTest::newRow("dot-dot staying inside") << "%TMainMaterial/Guest/../U1" << QStringList{"U1"} << QStringList{"Guest"};
    QTest::newRow("one file") << "%TMainMaterial/U1/3.ini" << QStringList{"U1/3.ini"} << QStringList{"U1/2.ini"};
    QTest::newRow("own material as the pages name it") << "%TMainMaterial/U1/SelfMaterial//Own.ini"
                                                       << QStringList{"U1/SelfMaterial/Own.ini"} << QStringList{"U1/2.ini"};
    QTest::newRow("link inside the tree: the link only") << "%TMainMaterial/Alias" << QStringList{"Alias"}
                                                         << QStringList{"U1/2.ini", "Guest"};
}

void TstParamMge::delete_inside_tree()
{
    QFETCH(QString, path);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);
    QTemporaryDir outside;
    write_file(outside.path() + "/keep.txt", "x");
    auto m = module();
    m->add_new_user("Guest", "907815");
    m->add_new_user("U1", "1");
    m->add_new_selfmaterial(self("U1"), "Own");
    // Inside the doomed tree: a link out, whose target must survive.
    QVERIFY(QFile::link(outside.path(), self("U1") + "/Out"));
    // Alias is a link inside the tree to U1.
    QVERIFY(QFile::link(users() + "U1", users() + "Alias"));
    path.replace("%T", tech());

    QSignalSpy userPage(m.get(), &ParamMge::qml_show_UserInformation);
    m->handle_cmd("Qml##delete_file##" + path);
    QCOMPARE(userPage.count(), 1);
    for (const QString &g : gone)
        QVERIFY2(!QFileInfo(users() + g).exists() && !QFileInfo(users() + g).isSymLink(), qPrintable(g));
    for (QString k : kept) {
        k = k.startsWith("%O") ? k.replace("%O", outside.path()) : users() + k;
        QVERIFY2(QFileInfo::exists(k), qPrintable(k));
    }
    QVERIFY(QFileInfo::exists(outside.path() + "/keep.txt"));
    // A second delete of the same path reports false.
    QVERIFY(!m->delete_file(path));   // gone now
}

void TstParamMge::names_leaving_their_folder_are_refused_data()
{
    QTest::addColumn<QString>("name");
    // Each name must be refused everywhere a user or material name is taken: as a new user, on
    // either side of a user rename, as a new material directly or by command, and as a rename
    // target.
    QTest::newRow("empty") << "";
    QTest::newRow("slash") << "/";
    QTest::newRow("sub folder") << "a/b";
    QTest::newRow("dot-dot") << "..";
    QTest::newRow("dot-dot up") << "../x";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot") << ".";
    // Anything the name keyboard cannot type.
    QTest::newRow("hash hash") << "u##v";
    QTest::newRow("space") << "a b";
    QTest::newRow("hyphen") << "a-b";
    QTest::newRow("dot inside") << "a.b";
    QTest::newRow("line feed") << "a\n";
    QTest::newRow("accented letter") << "\u00e9t\u00e9";
    QTest::newRow("other script") << "\u6750\u6599";
}

void TstParamMge::names_leaving_their_folder_are_refused()
{
    QFETCH(QString, name);
    auto m = module();
    m->add_new_user("Guest", "907815");
    m->add_new_selfmaterial(self("Guest"), "X");
    const QString d = self("Guest");
    m_panel->clearCommands();
    const auto before = snapshot(m_panel->root());

    m->add_new_user(name, "1");
    QVERIFY(!m->modify_user("Guest", name));
    QVERIFY(!m->modify_user(name, "Other"));
    // -1 means refused; an accepted name returns 0, even when its folder is missing.
    QCOMPARE(m->add_new_selfmaterial(d, name), -1);
    QSignalSpy wizard(m.get(), &ParamMge::qml_show_TemperatureSet);
    m->handle_cmd("Qml##add_new_selfmaterial##" + d + "##" + name);
    QCOMPARE(wizard.count(), 0);
    QVERIFY(!m->modify_selfmaterial(d + "/X.ini", d + "/" + name + ".ini"));

    // The whole panel root, Guest and its X.ini included, must be unchanged.
    QCOMPARE(snapshot(m_panel->root()), before);
    QCOMPARE(m->get_all_username_dirs(), QStringList{"Guest"});
}

// %U the users' folder, %S a link on the USB disk to it; "u" has the own material M; "u##v" is a folder left by an older program.
void TstParamMge::hostile_commands_change_nothing_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::newRow("user name holding ##") << "Qml##delete_file##%U/u##v";
    QTest::newRow("own-material folder") << "Qml##delete_file##%U/u/SelfMaterial";
    QTest::newRow("user record") << "Qml##delete_file##%U/u/info.ini";
    QTest::newRow("all users") << "Qml##delete_file##%U";
    QTest::newRow("material path holding ##") << "Qml##delete_selfmaterial##%U/u/SelfMaterial/M.ini##x##9";
    QTest::newRow("preset as own material") << "Qml##delete_selfmaterial##%U/u/0.ini##0";
    QTest::newRow("user as own material") << "Qml##delete_selfmaterial##%U/u##8";
    QTest::newRow("material name holding ##") << "Qml##add_new_selfmaterial##%U/u/SelfMaterial##a##b";
    QTest::newRow("material into the user folder") << "Qml##add_new_selfmaterial##%U/u##N";
    QTest::newRow("material into the users' folder") << "Qml##add_new_selfmaterial##%U##N";
    QTest::newRow("user through a link on the USB disk") << "Qml##delete_file##%S/u";
    QTest::newRow("material through a link on the USB disk") << "Qml##delete_selfmaterial##%S/u/SelfMaterial/M.ini##9";
}

void TstParamMge::hostile_commands_change_nothing()
{
    QFETCH(QString, cmd);
    auto m = module();
    m->add_new_user("Guest", "907815");
    m->add_new_user("u", "1");
    QCOMPARE(m->add_new_selfmaterial(self("u"), "M"), 0);
    // A real folder of that name, so an accepted delete of it would have something to remove.
    QVERIFY(QDir().mkdir(users() + "u##v"));
    // The USB mount point as Platform::path resolves it; ToUsers there links back to MainMaterial.
    const QString usb = Platform::path("/mnt/disk");
    QVERIFY(QDir().mkpath(usb));
    QVERIFY(QFile::link(users(), usb + "/ToUsers"));
    // chopped(1) drops the trailing slash of users(), so "%U/u" ends up with a single slash.
    cmd.replace("%U", users().chopped(1)).replace("%S", usb + "/ToUsers");
    const auto before = snapshot(m_panel->configDir());
    QSignalSpy s1(m.get(), &ParamMge::qml_deletefile_Done), s2(m.get(), &ParamMge::qml_show_UserInformation),
        s3(m.get(), &ParamMge::qml_show_TemperatureSet);
    // Sent by module name over the bus rather than through handle_cmd, so the delivery path is
    // part of each row.
    BaseModule::bus_send("param_mge", cmd);
    QCOMPARE(snapshot(m_panel->configDir()), before);
    QCOMPARE(s1.count() + s2.count() + s3.count(), 0);
}

// %U the users' folder, %O a folder outside the panel root, %B the way from %U up to %O.
void TstParamMge::folder_arguments_stay_in_config_tree_data()
{
    QTest::addColumn<QString>("dir");
    // The rows climb out with ".." from the users' folder and from the panel's fixed path. They
    // also use absolute and relative paths outside the tree, and links inside the tree that lead
    // out.
    QTest::newRow("climbing out") << "%U/%B";
    QTest::newRow("climbing out, panel path") << "/home/tpuser/Public/Zemtor/Config/TechLibrary/MainMaterial/%B";
    QTest::newRow("absolute, outside") << "%O";
    QTest::newRow("below the panel root, outside the tree") << "/home/tpuser";
    QTest::newRow("relative") << "../x";
    QTest::newRow("linked folder leading out") << "%U/Guest/SelfMaterial/Out";
    QTest::newRow("linked user leading out") << "%U/Evil/SelfMaterial";
    QTest::newRow("user folder that is a link leading out") << "%U/Evil";
}

void TstParamMge::folder_arguments_stay_in_config_tree()
{
    QFETCH(QString, dir);
    QTemporaryDir outside;
    write_file(outside.path() + "/secret.ini", "[General]\nm_sKey=1\n");
    QVERIFY(QDir().mkpath(outside.path() + "/SelfMaterial"));
    auto m = module();
    m->add_new_user("Guest", "907815");
    QVERIFY(QFile::link(outside.path(), self("Guest") + "/Out"));
    QVERIFY(QFile::link(outside.path(), users() + "Evil"));
    // up is the relative path from users() to the outside folder, so %U/%B names that folder by
    // climbing out.
    const QString up = QDir(users()).relativeFilePath(outside.path());
    dir.replace("%U", users().chopped(1)).replace("%O", outside.path()).replace("%B", up);

    const auto out = snapshot(outside.path());
    auto panel = snapshot(m_panel->root());
    // A user of the link's name is not created through it.
    if (dir == users() + "Evil")
        m->add_new_user("Evil", "1");
    // Every entry point must treat these folders as absent. The checks report 0, the listing is
    // empty, a new material gets -1, the wizard stays shut and renames are refused, while the
    // outside and panel snapshots stay unchanged.
    QCOMPARE(m->check_dir_exist(dir + "/New", 1), 0);
    QCOMPARE(m->check_dir_exist(dir), 0);
    QCOMPARE(m->check_file_exist(dir + "/secret.ini"), 0);
    QCOMPARE(m->get_all_filesname(dir), QStringList());
    QCOMPARE(m->add_new_selfmaterial(dir, "N"), -1);
    QSignalSpy wizard(m.get(), &ParamMge::qml_show_TemperatureSet);
    BaseModule::bus_send("param_mge", "Qml##add_new_selfmaterial##" + dir + "##N");
    QCOMPARE(wizard.count(), 0);
    QVERIFY(!m->modify_selfmaterial(dir + "/secret.ini", self("Guest") + "/S.ini"));
    QVERIFY(!m->modify_selfmaterial(dir + "/secret.ini", dir + "/S.ini"));
    QCOMPARE(snapshot(outside.path()), out);
    auto now = snapshot(m_panel->root());
    now.remove("commands.log");
    panel.remove("commands.log");
    QCOMPARE(now, panel);
}

void TstParamMge::new_own_material_appears_whole()
{
    auto m = module();
    m->add_new_user("Guest", "907815");
    // Non-blocking, so the read loop below ends when the queue is empty instead of waiting.
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(fd >= 0);
    // Watching creation, renames into the folder and closes after writing catches every way X.ini
    // could appear there.
    QVERIFY(inotify_add_watch(fd, QFile::encodeName(self("Guest")).constData(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE) >= 0);

    QSignalSpy wizard(m.get(), &ParamMge::qml_show_TemperatureSet);
    BaseModule::bus_send("param_mge", "Qml##add_new_selfmaterial##" + self("Guest") + "##X");
    // The single signal shows the command was handled before bus_send returned, so all events are
    // already queued when reading starts.
    QCOMPARE(wizard.count(), 1);

    // Under its own name the file only ever arrives by a rename, keys and all:
    // a power cut at any moment leaves no material, or a whole one.
    QStringList seen;
    alignas(inotify_event) char buf[8192];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) {
        for (char *p = buf; p < buf + n;) {
            const auto *e = reinterpret_cast<const inotify_event *>(p);
            if (e->len && QString::fromUtf8(e->name) == QLatin1String("X.ini"))
                seen << (e->mask & IN_MOVED_TO ? "renamed in" : e->mask & IN_CREATE ? "created" : "written");
            // Each record is the fixed header plus len bytes of name, so this steps to the next
            // record.
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(fd);
    // Exactly one event for X.ini, and it is the rename; no creation or write happens under its
    // own name.
    QCOMPARE(seen, QStringList{"renamed in"});
    QCOMPARE(ini_keys(self("Guest") + "/X.ini"), kMaterialKeys);
}

// path, folder, file of the screens' key access; %C the configuration directory, %O outside.
void TstParamMge::screens_key_access_stays_in_config_tree_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    // %B is the relative climb from %C to the outside folder, used either as the folder or inside
    // the file name. The last row goes through the Out link.
    QTest::newRow("folder climbing out") << "%C" << "%B" << "x.ini";
    QTest::newRow("file climbing out") << "%C" << "" << "%B/x.ini";
    QTest::newRow("outside") << "%O" << "" << "x.ini";
    QTest::newRow("through a linked folder") << "%CTechLibrary/MainMaterial/Guest" << "SelfMaterial/Out" << "x.ini";
}

void TstParamMge::screens_key_access_stays_in_config_tree()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QTemporaryDir outside;
    write_file(outside.path() + "/x.ini", "[General]\nm_sKey=outside\n");
    auto m = module();
    m->add_new_user("Guest", "907815");
    QVERIFY(QFile::link(outside.path(), self("Guest") + "/Out"));
    const QString up = QDir(m_panel->configDir()).relativeFilePath(outside.path());
    for (QString *s : {&path, &folder, &file})
        s->replace("%C", m_panel->configDir()).replace("%O", outside.path()).replace("%B", up);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("param_mge", m.get());
    engine.rootContext()->setContextProperty("p", path);
    engine.rootContext()->setContextProperty("d", folder);
    engine.rootContext()->setContextProperty("f", file);
    QQmlExpression get(engine.rootContext(), nullptr, "param_mge.try_get_path_fp_para(p, d, f, 'm_sKey', 'none')");
    QQmlExpression set(engine.rootContext(), nullptr, "param_mge.set_path_fp_para(p, d, f, 'm_sKey', 'changed')");
    const auto out = snapshot(outside.path());
    // A read from outside returns the default "none". The write must raise no QML error and leave
    // the outside folder unchanged.
    QCOMPARE(get.evaluate().toString(), QStringLiteral("none"));
    set.evaluate();
    QVERIFY(!set.hasError());
    QCOMPARE(snapshot(outside.path()), out);

    // The material files of the tree as the screens address them.
    QQmlExpression own(engine.rootContext(), nullptr,
                       "param_mge.set_path_fp_para(param_mge.get_config_path() + 'TechLibrary/MainMaterial/Guest', "
                       "'SelfMaterial', 'M.ini', 'm_nDestTemperature', '150'); "
                       "param_mge.try_get_path_fp_para(param_mge.get_config_path() + 'TechLibrary/MainMaterial/Guest', "
                       "'SelfMaterial', 'M.ini', 'm_nDestTemperature', '0')");
    // Inside the tree, the same calls work: M.ini, absent before, is written and then read back as
    // 150.
    QCOMPARE(own.evaluate().toString(), QStringLiteral("150"));
    QCOMPARE(key(self("Guest") + "/M.ini", "m_nDestTemperature"), QStringLiteral("150"));
}

void TstParamMge::installed_tree_equals_new_guest()
{
    QTemporaryDir installed;
    // The factory program receives the install folder and must exit with 0, leaving a library with
    // Production and a single Guest user.
    QCOMPARE(QProcess::execute(PRESSDECK_FACTORY_BIN, {installed.path()}), 0);
    const QString config = installed.path() + "/Config/";
    QVERIFY(QFileInfo(config + "TechLibrary/Production").isDir());

    auto m = module();
    m->add_new_user("Guest", "907815");

    const QString a = config + "TechLibrary/MainMaterial/Guest";
    const QString b = users() + "Guest";
    QCOMPARE(QDir(config + "TechLibrary/MainMaterial").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Guest"});
    const auto fa = snapshot(a), fb = snapshot(b);
    // Both Guest trees must hold the same files, and the same keys with the same values, except
    // the creation time.
    QCOMPARE(fa.keys(), fb.keys());
    for (const QString &f : fa.keys()) {
        if (fa[f] == "<dir>")
            continue;
        QCOMPARE(ini_keys(a + "/" + f), ini_keys(b + "/" + f));
        for (const QString &k : ini_keys(a + "/" + f)) {
            if (k != "m_sCteateTime")
                QCOMPARE(key(a + "/" + f, k), key(b + "/" + f, k));
        }
    }
    QCOMPARE(key(a + "/info.ini", "m_sPassWord"), QStringLiteral("907815"));

    // The program finds the installed tree beside itself.
    ParamMge beside;
    beside.set_app_dir(installed.path());
    QSignalSpy box(QmlSignal::get_instance(), &QmlSignal::qml_test);
    beside.init();
    // No qml_test means the installed library is not taken as missing, and the module uses the
    // tree beside the program.
    QCOMPARE(box.count(), 0);
    QCOMPARE(beside.m_strTechPath, config + "TechLibrary/");
    QCOMPARE(beside.get_all_username_dirs(), QStringList{"Guest"});
}

void TstParamMge::reinstall_keeps_operator_files()
{
    QTemporaryDir installed;
    QCOMPARE(QProcess::execute(PRESSDECK_FACTORY_BIN, {installed.path()}), 0);
    const QString g = installed.path() + "/Config/TechLibrary/MainMaterial/Guest/";
    BaseParameter::write_key(g + "info.ini", "m_sPassWord", "4321");
    BaseParameter::write_key(g + "3.ini", "m_nDestTemperature", "199");
    write_file(g + "SelfMaterial/Own.ini", "[General]\nm_nDestTemperature=123\n");
    // Operator changes after the first install: a password, a preset value, an own material, a
    // removed preset and a production record.
    QVERIFY(QFile::remove(g + "5.ini"));
    BaseParameter::set_path_fp_para(installed.path() + "/Config/TechLibrary", "Production", "ProductionCount.ini",
                                    "2024/10/01", "12");
    const QByteArray production = read_file(installed.path() + "/Config/TechLibrary/Production/ProductionCount.ini");

    QCOMPARE(QProcess::execute(PRESSDECK_FACTORY_BIN, {installed.path()}), 0);
    // The second install keeps all of these changes. It restores only the removed 5.ini, whose
    // m_nDestTimer of 240 matches preset 5 of a new user.
    QCOMPARE(key(g + "info.ini", "m_sPassWord"), QStringLiteral("4321"));
    QCOMPARE(key(g + "3.ini", "m_nDestTemperature"), QStringLiteral("199"));
    QCOMPARE(key(g + "SelfMaterial/Own.ini", "m_nDestTemperature"), QStringLiteral("123"));
    QCOMPARE(key(g + "5.ini", "m_nDestTimer"), QStringLiteral("240"));
    QCOMPARE(read_file(installed.path() + "/Config/TechLibrary/Production/ProductionCount.ini"), production);
    // Run without a target folder, the program exits with a nonzero code.
    QVERIFY(QProcess::execute(PRESSDECK_FACTORY_BIN, QStringList{}) != 0);
}

QTEST_MAIN(TstParamMge)
#include "tst_parammge.moc"
