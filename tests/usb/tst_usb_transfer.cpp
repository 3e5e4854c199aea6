// Production records and own materials through the USB disk, on real panel
// roots with a stick folder where the disk is mounted.
#include "ParamMge/CPP/Interface/ParamMge.h"
#include "ParamMge/CPP/Interface/UsbTransfer.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaMotion.h"

#include "FileTree.h"
#include "QmlSignal.h"
#include "TestFiles.h"
#include "TestPanel.h"
#include "split_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// A fixed clock for every export, so file names are stable: 2026-12-13 09:30:00 becomes the suffix
// "_20261213_093000" seen in the folder and CSV names the tests expect.
const QDateTime kNow(QDate(2026, 12, 13), QTime(9, 30, 0));

// One press: a fresh panel root with the factory tree, an empty stick and parameter management.
struct Press {
    TestPanel panel;
    // Owned here and created only in the constructor, after the factory tree and the stick folder
    // exist, so parameter management starts on a complete root.
    std::unique_ptr<ParamMge> pm;

    Press()
    {
        ParamMge::install_factory_tree(panel.configDir());
        QDir().mkpath(stick());
        pm.reset(new ParamMge);
        // Only the transfer part gets the fixed clock; the production test drives its own clock
        // for the counts.
        pm->usb().set_clock([] { return kNow; });
    }
    // The stick is just the platform's UsbDisk path, so deleting that folder is how a test makes
    // the disk absent.
    QString stick() const { return Platform::path(Platform::PanelPath::UsbDisk); }
    QString users() const { return panel.configDir() + QStringLiteral("TechLibrary/MainMaterial/"); }
    QString own(const QString &user = QStringLiteral("Guest")) const { return users() + user + QStringLiteral("/SelfMaterial"); }
    // Every entry of the root but the store (it takes the message) and the command journal.
    QMap<QString, QByteArray> tree() const
    {
        // The map holds relative path to contents for every entry. The store file is saved, then
        // dropped by its path relative to the root, together with the journal. Two trees therefore
        // compare equal when only messages or logged commands differ.
        GlobalPara::get_instance()->save();
        QMap<QString, QByteArray> t = snapshot(panel.root());
        t.remove(QDir(panel.root()).relativeFilePath(GlobalPara::get_instance()->file_name()));
        t.remove(QStringLiteral("commands.log"));
        return t;
    }
    // Message text is read back from the panel parameters, where the export writes it.
    QString info() const { return panel.para(QStringLiteral("m_strMessageInfo")); }
};

// The boxes asked for, each with the message keys as the window reads them when it opens it.
struct Boxes {
    // Each entry is one box request, captured at the moment the signal fires.
    QStringList shown;   // "?" question / "" message, then title | info | cmd | cmdTo
    QMetaObject::Connection c;
    Boxes()
    {
        // The lambda captures this, so the destructor must disconnect it. Otherwise a Boxes made
        // inside a loop would leave a connection to a dead object.
        c = QObject::connect(QmlSignal::get_instance(), &QmlSignal::qml_test, [this](const QString &kind) {
            const auto p = [](const char *k) { return GlobalPara::get_instance()->try_get_para(QLatin1String(k), QString()); };
            // Fields are joined with '|', so a plain message with no command reads
            // "|title|info||".
            shown << QStringList{kind, p("m_strMessageTitle"), p("m_strMessageInfo"), p("m_strMessageCmd"),
                                 p("m_strMessageCmdTo")}
                         .join(QLatin1Char('|'));
        });
    }
    ~Boxes() { QObject::disconnect(c); }
};

// All keys of an INI file with their values.
QMap<QString, QString> ini(const QString &file)
{
    QSettings s(file, QSettings::IniFormat);
    // UTF-8 is set so the non-ASCII values compare as written.
    s.setIniCodec("UTF-8");
    QMap<QString, QString> m;
    // QSettings lists keys of the [General] section without a prefix, so the keys match the plain
    // material key names.
    for (const QString &k : s.allKeys())
        m.insert(k, GlobalPara::to_text(s.value(k)));
    return m;
}

// A material file as the panel writes it, with some keys changed.
QByteArray material(const QMap<QString, QString> &changed = {})
{
    // The temporary folder disappears at the end of this function, so the bytes are read before
    // returning.
    QTemporaryDir d;
    const QString f = d.path() + QStringLiteral("/m.ini");
    ParamMge::KeyValues v = ParamMge::new_material_values();
    // Only keys already in the new-material set are replaced; a changed key outside that set is
    // ignored. That is why the overwrite test appends m_sNote as raw text.
    for (auto &kv : v)
        kv.second = changed.value(kv.first, kv.second);
    ParamMge::write_ini_keys(f, v);
    return read_file(f);
}

QStringList material_keys()
{
    QStringList keys;
    // Keys come in the order new_material_values gives; callers that compare with ini() sort them
    // first.
    for (const auto &kv : ParamMge::new_material_values())
        keys << kv.first;
    return keys;
}
} // namespace

class TstUsbTransfer : public QObject
{
    Q_OBJECT
private slots:
    void materials_go_to_a_second_press();
    void existing_name_is_asked_before_overwrite_data();
    void existing_name_is_asked_before_overwrite();
    void refused_files_change_nothing_data();
    void refused_files_change_nothing();
    void values_judged_by_the_key_pad_limits_data();
    void values_judged_by_the_key_pad_limits();
    void without_stick_nothing_is_written_data();
    void without_stick_nothing_is_written();
    void production_csv_opens_in_python();
    void csv_cells_are_no_formulas_data();
    void csv_cells_are_no_formulas();
};

void TstUsbTransfer::materials_go_to_a_second_press()
{
    QMap<QString, QByteArray> exported;
    QMap<QString, QMap<QString, QString>> materials;
    // Built from the Guest user and the fixed clock.
    const QString folder = QStringLiteral("Materials_Guest_20261213_093000");
    {
        // Press a lives only in this block, so it is gone before press b is built and the two
        // roots never coexist.
        Press a;
        // One typed in °F, one with three segments on the left.
        write_file(a.own() + "/Shirt.ini", material({{"m_nDestTemperature", "82.2"}, {"m_nDestPressL", "45"}}));
        write_file(a.own() + "/Mug_2.ini", material({{"m_nSegmentCountL", "3"}, {"m_nDestTimerL3", "999"}}));
        for (const QString &n : {"Shirt", "Mug_2"})
            materials.insert(n, ini(a.own() + "/" + n + ".ini"));
        a.pm->handle_cmd(QStringLiteral("Qml##export_materials"));
        QCOMPARE(a.info(), QStringLiteral("已导出 2 个材质到U盘:\n") + folder);
        QCOMPARE(a.panel.para("m_strMessageTitle"), QStringLiteral("导出材质"));
        exported = snapshot(a.stick());
        // The files as they are, readable, and no hidden copy left.
        QCOMPARE(exported.keys(), (QStringList{folder, folder + "/Mug_2.ini", folder + "/Shirt.ini"}));
        QCOMPARE(exported.value(folder + "/Shirt.ini"), read_file(a.own() + "/Shirt.ini"));
    }

    Press b;
    b.pm->add_new_user(QStringLiteral("Op1"), QStringLiteral("1234"));
    b.panel.setPara("m_curUserName", "Op1");
    for (auto it = exported.cbegin(); it != exported.cend(); ++it) {
        // Folder entries are skipped; files are copied under the same relative paths onto b's
        // stick.
        if (it.value() != "<dir>")
            write_file(b.stick() + "/" + it.key(), it.value());
    }
    // A non-INI file on the stick must not be listed.
    write_file(b.stick() + "/notes.txt", "x");
    const QStringList listed = b.pm->usb_material_files();
    QCOMPARE(listed, (QStringList{folder + "/Mug_2.ini", folder + "/Shirt.ini"}));

    const auto before = b.tree();
    Boxes boxes;
    b.pm->import_materials(listed);
    // One box only, with an empty kind, meaning a plain message rather than a question.
    QCOMPARE(boxes.shown, QStringList{"|导入材质|已导入 2 个材质||"});
    for (const QString &n : {"Shirt", "Mug_2"})
        QCOMPARE(ini(b.own("Op1") + "/" + n + ".ini"), materials.value(n));
    // Only the user's material folder gained the two files.
    auto after = b.tree();
    const QString own = QDir(b.panel.root()).relativeFilePath(b.own("Op1"));
    // take removes each new file from the map. Any other change left in after makes the next
    // comparison fail.
    QCOMPARE(after.take(own + "/Shirt.ini").isEmpty(), false);
    QCOMPARE(after.take(own + "/Mug_2.ini").isEmpty(), false);
    QCOMPARE(after, before);
    // Names are listed without the .ini ending, sorted.
    QCOMPARE(b.pm->get_all_filesname(b.own("Op1") + "/"), (QStringList{"Mug_2", "Shirt"}));
}

void TstUsbTransfer::existing_name_is_asked_before_overwrite_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("imported");   // names in the one report after confirming
    // Shirt exists and Mug is new, so both come in and the report says 2.
    QTest::newRow("one name") << QStringList{"Shirt.ini", "Mug.ini"} << "当前材质名称已存在，是否覆盖？\nShirt" << 2;
    // A name met twice in the pick counts too: the later file would replace the earlier.
    QTest::newRow("two names") << QStringList{"Shirt.ini", "Cap.ini", "old/Cap.ini"}
                               << "以下材质名称已存在，是否全部覆盖？\nShirt, Cap" << 2;
}

void TstUsbTransfer::existing_name_is_asked_before_overwrite()
{
    QFETCH(QStringList, files);
    QFETCH(QString, question);
    QFETCH(int, imported);
    Press p;
    // The old Shirt has temperature 150 and an extra m_sNote key, which must not survive the
    // import.
    write_file(p.own() + "/Shirt.ini", material({{"m_nDestTemperature", "150"}}) + "m_sNote=kept?\n");
    write_file(p.stick() + "/Shirt.ini", material({{"m_nDestTemperature", "180"}}));
    write_file(p.stick() + "/Cap.ini", material());
    // When both Cap files are picked, this later one wins, so its pressure 60 is checked below.
    write_file(p.stick() + "/old/Cap.ini", material({{"m_nDestPress", "60"}}));
    write_file(p.stick() + "/Mug.ini", material());

    const auto before = p.tree();
    Boxes boxes;
    p.pm->import_materials(files);
    // Asked first, once for all names, as the new-material page asks; nothing written yet.
    const QString cmd = QStringLiteral("Qml##import_material##") + files.join(QStringLiteral("##"));
    // The kind "?" marks a question; the box is addressed to param_mge so confirming sends the
    // command back.
    QCOMPARE(boxes.shown, QStringList{"?|材质名称重复|" + question + "|" + cmd + "|param_mge"});
    QCOMPARE(p.tree(), before);

    // Confirm: the box sends its command; the pick is imported and reported once.
    boxes.shown.clear();
    // This stands in for the operator's confirm, sending exactly what the box holds.
    BaseModule::bus_send(QStringLiteral("param_mge"), cmd);
    QCOMPARE(boxes.shown, QStringList{QStringLiteral("|导入材质|已导入 %1 个材质||").arg(imported)});
    QCOMPARE(ini(p.own() + "/Shirt.ini").value("m_nDestTemperature"), QStringLiteral("180"));
    if (files.contains("old/Cap.ini"))
        QCOMPARE(ini(p.own() + "/Cap.ini").value("m_nDestPress"), QStringLiteral("60"));
    // The material is the imported one, nothing of the old file stays.
    QStringList keys = material_keys();
    std::sort(keys.begin(), keys.end());
    // Shirt now holds exactly the material keys, so the extra m_sNote is gone.
    QCOMPARE(ini(p.own() + "/Shirt.ini").keys(), keys);
}

void TstUsbTransfer::refused_files_change_nothing_data()
{
    QTest::addColumn<QString>("file");    // as the operator picked it (relative to the stick)
    QTest::addColumn<QString>("reason");

    QTest::newRow("pressure over") << "Hot.ini" << "数值超出范围: 压力 右";
    QTest::newRow("temperature over") << "Hot2.ini" << "数值超出范围: 温度";
    QTest::newRow("time no number") << "Odd.ini" << "数值超出范围: 时间 左2";
    QTest::newRow("five segments") << "Seg.ini" << "数值超出范围: 时间段数 左";
    QTest::newRow("truncated") << "Cut.ini" << "文件不完整或已损坏";
    // The file is cut right after its last '=', so the last key is empty and fails the range check
    // rather than reading as corrupt.
    QTest::newRow("truncated in value") << "Cut2.ini" << "数值超出范围: 时间段数 右";
    QTest::newRow("not ini at all") << "Bin.ini" << "文件不完整或已损坏";
    // Names that climb out of the stick, are absolute, or carry shell or bus characters are
    // refused by name, before any reading.
    QTest::newRow("up and out") << "../Good.ini" << "名称无效";
    QTest::newRow("up twice") << "x/../../Good.ini" << "名称无效";
    QTest::newRow("absolute") << "/outside/Good.ini" << "名称无效";
    QTest::newRow("semicolon") << "a;reboot.ini" << "名称无效";
    QTest::newRow("dollar") << "$(id).ini" << "名称无效";
    QTest::newRow("space") << "my mat.ini" << "名称无效";
    QTest::newRow("hashes") << "a##b.ini" << "名称无效";
    // Links, missing entries and folders are refused because the pick is not a regular file.
    QTest::newRow("linked file") << "Linked.ini" << "不是普通文件";
    QTest::newRow("linked folder") << "Lnk/Good.ini" << "不是普通文件";
    QTest::newRow("dangling link") << "Gone.ini" << "不是普通文件";
    QTest::newRow("folder") << "Dir.ini" << "不是普通文件";
    QTest::newRow("missing") << "Nope.ini" << "不是普通文件";
    // A list of 2^31 entries, decoded by QSettings while it reads the file.
    QTest::newRow("variant value") << "Var.ini" << "文件不完整或已损坏";
    QTest::newRow("variant value quoted, other key") << "Var2.ini" << "文件不完整或已损坏";
}

void TstUsbTransfer::refused_files_change_nothing()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    Press p;
    const QByteArray good = material();
    const QString s = p.stick();
    write_file(s + "/Hot.ini", material({{"m_nDestPressR", "80"}}));
    write_file(s + "/Hot2.ini", material({{"m_nDestTemperature", "221"}}));
    write_file(s + "/Odd.ini", material({{"m_nDestTimerL2", "abc"}}));
    write_file(s + "/Seg.ini", material({{"m_nSegmentCountL", "5"}}));
    // Half of a valid file.
    write_file(s + "/Cut.ini", good.left(good.size() / 2));
    write_file(s + "/Cut2.ini", good.left(good.lastIndexOf('=') + 1));
    // 300 NUL bytes followed by junk, so the file cannot be parsed at all.
    write_file(s + "/Bin.ini", QByteArray(300, '\0') + "\xff\xfe[[[");
    // Good materials where a name or a link would lead.
    write_file(s + "/../Good.ini", good);
    write_file(p.panel.root() + "/outside/Good.ini", good);
    for (const QString &n : {"a;reboot.ini", "$(id).ini", "my mat.ini", "a##b.ini"})
        write_file(s + "/" + n, good);
    // The link points at a valid material, so the refusal can only come from the link itself.
    QVERIFY(QFile::link(p.panel.root() + "/outside/Good.ini", s + "/Linked.ini"));
    QVERIFY(QFile::link(p.panel.root() + "/outside", s + "/Lnk"));
    QVERIFY(QFile::link(s + "/nowhere.ini", s + "/Gone.ini"));
    // A folder named like a material.
    QDir().mkpath(s + "/Dir.ini");
    const QByteArray variant = "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
    write_file(s + "/Var.ini", "[General]\nm_nDestTemperature=" + variant + "\n");
    // Pins the byte count: 10 for the section line, 19 for the key and '=', 34 for the escaped
    // value and 1 for the newline make 64, so the escapes are written as typed.
    QCOMPARE(read_file(s + "/Var.ini").size(), 64);
    // The same value, quoted and under another key, appended to an otherwise good file.
    write_file(s + "/Var2.ini", good + "m_sNote=\"" + variant + "\"\n");

    const auto before = p.tree();
    // Through the page's call and through the bus word of the overwrite question.
    for (int viaBus = 0; viaBus < 2; ++viaBus) {
        Boxes boxes;
        if (viaBus)
            p.pm->handle_cmd(QStringLiteral("Qml##import_material##") + file);
        else
            p.pm->import_materials({file});
        // On the bus a "##" cuts the name apart: refused all the same, under other names.
        if (!viaBus || !file.contains("##"))
            QCOMPARE(boxes.shown, QStringList{"|导入材质|已导入 0 个材质\n未导入:\n" + file + ": " + reason + "||"});
        QCOMPARE(p.tree(), before);
    }
    // A good file picked with it still comes in.
    write_file(s + "/Fine.ini", good);
    Boxes boxes;
    // A refused file does not stop the rest of a pick: one is imported and the refusal is still
    // listed.
    p.pm->import_materials({file, QStringLiteral("Fine.ini")});
    QCOMPARE(boxes.shown, QStringList{"|导入材质|已导入 1 个材质\n未导入:\n" + file + ": " + reason + "||"});
    QCOMPARE(ini(p.own() + "/Fine.ini"), ini(s + "/Fine.ini"));
}

void TstUsbTransfer::values_judged_by_the_key_pad_limits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ok");

    const struct {
        const char *key, *value;
        bool ok;
    } rows[] = {
        {"m_nDestTemperature", "220", true},  {"m_nDestTemperature", "221", false},
        {"m_nDestTemperature", "0", true},    {"m_nDestTemperature", "-1", false},
        {"m_nDestTemperature", "82.2", true}, {"m_nDestTemperature", "82.25", false},
        {"m_nDestTemperature", "1e2", false}, {"m_nDestTemperature", "", false},
        {"m_nDestTimer", "999", true},        {"m_nDestTimerR4", "1000", false},
        {"m_nDestTimerL2", "0", true},        {"m_nDestTimerL1", "6.5", false},
        {"m_nDestPress", "30", true},         {"m_nDestPressL", "29", false},
        {"m_nDestPressR", "70", true},        {"m_nDestPressR", "71", false},
        {"m_nSegmentCountL", "4", true},      {"m_nSegmentCountR", "0", false},
        {"m_nSegmentCountR", "5", false},     {"m_nCurCountIndexL", "3", true},
        {"m_nCurCountIndexR", "4", false},    {"m_nCurCountIndexR", " 1", false},
    };
    for (const auto &r : rows)
        QTest::addRow("%s=%s", r.key, r.value) << r.key << r.value << r.ok;
}

void TstUsbTransfer::values_judged_by_the_key_pad_limits()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, ok);
    Press p;
    write_file(p.stick() + "/M.ini", material({{key, value}}));
    // Reads one stick file by its stick-relative name against the expected key set, without
    // importing.
    const UsbTransfer::Material m = p.pm->usb().read_material(QStringLiteral("M.ini"), material_keys());
    QCOMPARE(m.verdict, ok ? UsbTransfer::Verdict::Ok : UsbTransfer::Verdict::Value);
    QCOMPARE(m.key, ok ? QString() : key);
    // A valid file yields all 17 values; a refused one yields none, and key names the failing key.
    QCOMPARE(m.values.size(), ok ? 17 : 0);
}

void TstUsbTransfer::without_stick_nothing_is_written_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("title");
    QTest::newRow("production") << "Qml##export_production" << "导出产量";
    QTest::newRow("materials") << "Qml##export_materials" << "导出材质";
    QTest::newRow("import") << "Qml##import_material##M.ini" << "导入材质";
}

void TstUsbTransfer::without_stick_nothing_is_written()
{
    QFETCH(QString, cmd);
    QFETCH(QString, title);
    Press p;
    write_file(p.own() + "/M.ini", material());
    // With the stick folder gone, every command must report the missing disk under its own title.
    QDir(p.stick()).removeRecursively();
    const auto before = p.tree();
    Boxes boxes;
    p.pm->handle_cmd(cmd);
    QCOMPARE(boxes.shown, QStringList{"|" + title + "|未找到U盘||"});
    QCOMPARE(p.tree(), before);
}

void TstUsbTransfer::production_csv_opens_in_python()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    Press p;
    // Ten pieces counted by machine control over two days.
    ZuzAvazaMotion motion;
    QDateTime now(QDate(2026, 12, 11), QTime(16, 0));
    // now is captured by reference, so reassigning it below moves the clock the counter sees.
    motion.set_now_function([&now] { return now; });
    for (int n = 1; n <= 10; ++n) {
        // Pieces 1 to 4 fall on the 11th and 5 to 10 on the 12th, giving the 4 and 6 checked
        // below.
        if (n == 5)
            now = QDateTime(QDate(2026, 12, 12), QTime(8, 0));
        motion.handle_cmd(QStringLiteral("ZuzAvazaSerial##UpdateProductionData##%1").arg(n));
    }
    const QStringList page = p.pm->get_production_data();
    QCOMPARE(page, (QStringList{"2026/12/11 4", "2026/12/12 6"}));

    p.pm->handle_cmd(QStringLiteral("Qml##export_production"));
    const QString name = QStringLiteral("Production_20261213_093000.csv");
    QCOMPARE(p.info(), QStringLiteral("已导出 2 天的产量到U盘:\n") + name);
    // The CSV is the only entry written to the stick.
    QCOMPARE(snapshot(p.stick()).keys(), QStringList{name});

    QProcess py;
    // Python's utf-8-sig reading drops the byte-order mark; the rows are printed as JSON to
    // compare here.
    py.start(python, {QStringLiteral("-c"),
                      QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f))))\n"),
                      p.stick() + "/" + name});
    QVERIFY(py.waitForFinished(30000));
    // qemu-user cannot start a program through QProcess; the native run reads the file.
    if (py.error() == QProcess::FailedToStart || py.exitStatus() == QProcess::CrashExit)
        QSKIP("python3 cannot be started from this process (qemu-user)");
    QCOMPARE(py.exitCode(), 0);
    // Expected rows: the header, one row per page entry split at its space, then the total 4 + 6 =
    // 10.
    QJsonArray expected{QJsonArray{"日期", "加工次数"}};
    for (const QString &r : page) {
        const QStringList f = split_text(r, QLatin1Char(' '));
        expected << QJsonArray{f.at(0), f.at(1)};
    }
    expected << QJsonArray{"总数", "10"};
    QCOMPARE(QJsonDocument::fromJson(py.readAllStandardOutput()).array(), expected);
    // UTF-8 with the mark spreadsheets look for.
    QVERIFY(read_file(p.stick() + "/" + name).startsWith("\xEF\xBB\xBF"));
}

void TstUsbTransfer::csv_cells_are_no_formulas_data()
{
    QTest::addColumn<QString>("label");   // a translated label, as a stick's language pack may give it
    QTest::addColumn<QByteArray>("cell");
    // The label holds quotes and a comma, so the cell is quoted with inner quotes doubled, after
    // the leading apostrophe.
    QTest::newRow("equals") << "=HYPERLINK(\"http://x\",\"Date\")" << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"Date\"\")\"");
    QTest::newRow("plus") << "+1+1" << QByteArray("'+1+1");
    QTest::newRow("minus") << "-1" << QByteArray("'-1");
    QTest::newRow("at") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    QTest::newRow("tab") << "\t=1" << QByteArray("'\t=1");
    // A carriage return forces quoting too, while the tab row stays unquoted.
    QTest::newRow("carriage return") << "\r=1" << QByteArray("\"'\r=1\"");
    QTest::newRow("plain label") << "Date" << QByteArray("Date");
    // Signs that do not start the cell are left alone.
    QTest::newRow("sign inside") << "a=b-c" << QByteArray("a=b-c");
}

void TstUsbTransfer::csv_cells_are_no_formulas()
{
    QFETCH(QString, label);
    QFETCH(QByteArray, cell);
    // The label is passed as both the date header and the total label, so the guarded cell must
    // appear in the first and last rows.
    const QByteArray csv = UsbTransfer::production_csv({{QStringLiteral("2026/12/11"), QStringLiteral("4")}}, label,
                                                       QStringLiteral("Count"), label);
    // Expected: mark, header, one day, total, each line ending in CRLF.
    QCOMPARE(csv, "\xEF\xBB\xBF" + cell + ",Count\r\n2026/12/11,4\r\n" + cell + ",4\r\n");
}

QTEST_MAIN(TstUsbTransfer)
#include "tst_usb_transfer.moc"
