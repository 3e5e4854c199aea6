#include "UsbTransfer.h"

#include "NameRule.h"
#include "csv_text.h"
#include "Platform.h"
#include "atomic_file.h"
#include "global_para.h"
#include "ini_file.h"
#include "split_text.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QRegularExpression>
#include <QHash>

#include <algorithm>

namespace {
// A material file is a few hundred bytes; anything far larger is no material.
const qint64 kMaxMaterialBytes = 64 * 1024;

// One of the screens' rule libraries, its functions reached through the names in
// exports. Each runs in its own function scope, as the QML engine keeps libraries apart.
QJSValue library(QJSEngine &engine, const QString &resource, const QStringList &exports)
{
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "rule library missing:" << resource;
        return QJSValue();
    }
    QString src = QString::fromUtf8(f.readAll());
    // ".pragma library" speaks to the QML engine and is no JavaScript; the line stays
    // (empty) so that error lines keep their numbers.
    static const QRegularExpression pragma(QStringLiteral("^\\.pragma[^\\n]*"), QRegularExpression::MultilineOption);
    src.replace(pragma, QString());
    QStringList fields;
    for (const QString &e : exports)
        fields << e + QLatin1Char(':') + e;
    const QJSValue lib = engine.evaluate(QStringLiteral("(function() {") + src + QStringLiteral("\nreturn {")
                                             + fields.join(QLatin1Char(',')) + QStringLiteral("};\n})()"),
                                         resource);
    if (lib.isError()) {
        qWarning() << "rule library" << resource << "fails:" << lib.toString();
        return QJSValue();
    }
    return lib;
}

// The keys of the section "General" of a stick file, read as the plain text they
// are. QSettings is not let near it: it decodes "@Variant(...)" and similar values
// while reading, and a few bytes can make it reserve gigabytes. False for a file
// no panel writes: no INI text, a value starting with "@" (in any key), or quotes
// and escapes inside a material value.
bool read_plain_ini(const QByteArray &bytes, QHash<QString, QString> *general)
{
    QList<IniFile::PlainEntry> entries;
    if (!IniFile::read_plain(bytes, &entries))
        return false;
    for (const IniFile::PlainEntry &e : entries) {
        QString value = e.value;
        // As QSettings reads it: a quoted value keeps its ";", an unquoted one ends there.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        else if (value.contains(QLatin1Char(';')))
            value = value.left(value.indexOf(QLatin1Char(';'))).trimmed();
        if (value.startsWith(QLatin1Char('@')))
            return false;
        if (!e.section.isEmpty() && e.section != QLatin1String("General"))
            continue;
        if (value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\\')))
            return false;
        general->insert(e.key, value);
    }
    return true;
}

QByteArray csv_field(const QString &text)
{
    return csv_cell(text, true).toUtf8();
}

QByteArray csv_row(const QString &a, const QString &b)
{
    return csv_field(a) + ',' + csv_field(b) + "\r\n";
}
} // namespace

UsbTransfer::UsbTransfer() : m_now([] { return QDateTime::currentDateTime(); }) {}

UsbTransfer::~UsbTransfer() = default;

QString UsbTransfer::stick_dir()
{
    if (!Platform::mounted(Platform::PanelPath::UsbDisk))
        return QString();
    return Platform::path(Platform::PanelPath::UsbDisk);
}

bool UsbTransfer::rules_loaded()
{
    if (!m_engine) {
        m_engine.reset(new QJSEngine);
        m_keypad = library(*m_engine, QStringLiteral(":/ZuzAvaza_new/Design/KeyPad/keypad_rules.js"),
                           {QStringLiteral("storedValueOk")});
        m_work = library(*m_engine, QStringLiteral(":/ZuzAvaza_new/Design/js/work_rules.js"),
                         {QStringLiteral("maxSegments")});
        m_info = library(*m_engine, QStringLiteral(":/ZuzAvaza_new/Design/Application/js/info_rules.js"),
                         {QStringLiteral("productionRows")});
    }
    return m_keypad.isObject() && m_work.isObject() && m_info.isObject();
}

UsbTransfer::Rows UsbTransfer::production_rows(const QStringList &records)
{
    Rows rows;
    if (!rules_loaded())
        return rows;
    const QJSValue list = m_info.property(QStringLiteral("productionRows")).call({m_engine->toScriptValue(records)});
    const int n = list.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < n; ++i) {
        const QJSValue r = list.property(static_cast<quint32>(i));
        rows << qMakePair(r.property(QStringLiteral("date")).toString(), r.property(QStringLiteral("count")).toString());
    }
    return rows;
}

QByteArray UsbTransfer::production_csv(const Rows &rows, const QString &date, const QString &count,
                                       const QString &total)
{
    QByteArray csv = "\xEF\xBB\xBF" + csv_row(date, count);
    qlonglong sum = 0;
    for (const auto &r : rows) {
        csv += csv_row(r.first, r.second);
        sum += r.second.toLongLong();   // a count that is no number reads as 0
    }
    return csv + csv_row(total, QString::number(sum));
}

bool UsbTransfer::write_to_stick(const QString &name, const QByteArray &content)
{
    const QString stick = stick_dir();
    if (stick.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    const QString target = stick + QLatin1Char('/') + name;
    if (QFileInfo(target).isSymLink())
        return false;
    return AtomicFile::replace(target, [&content](const QString &tmp) {
        QFile f(tmp);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size() && f.flush();
    });
}

QStringList UsbTransfer::own_materials(const QString &ownFolder)
{
    QStringList names;
    const QStringList files =
        QDir(ownFolder).entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString &f : files) {
        if (!QFileInfo(ownFolder + QLatin1Char('/') + f).isSymLink() && is_valid_name(f.chopped(4)))
            names << f;
    }
    return names;
}

bool UsbTransfer::export_materials(const QString &ownFolder, const QStringList &files, const QString &folderName)
{
    const QString stick = stick_dir();
    const QString dest = stick + QLatin1Char('/') + folderName;
    if (stick.isEmpty() || folderName.contains(QLatin1Char('/')) || QFileInfo(dest).isSymLink())
        return false;
    if (!QFileInfo(dest).isDir() && !QDir().mkdir(dest))
        return false;
    for (const QString &f : files) {
        if (!AtomicFile::replace_with_copy(dest + QLatin1Char('/') + f, ownFolder + QLatin1Char('/') + f))
            return false;
    }
    return true;
}

QStringList UsbTransfer::material_files()
{
    const QString stick = stick_dir();
    if (stick.isEmpty())
        return {};
    QStringList out;
    // Dangling links and other odd entries are listed too: the operator is told why they are refused.
    const QDir::Filters files = QDir::Files | QDir::System | QDir::CaseSensitive;
    auto add = [&out, files](const QString &folder, const QString &prefix) {
        for (const QString &f : QDir(folder).entryList({QStringLiteral("*.ini")}, files))
            out << prefix + f;
    };
    add(stick, QString());
    for (const QString &d : QDir(stick).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        add(stick + QLatin1Char('/') + d, d + QLatin1Char('/'));
    std::sort(out.begin(), out.end());
    return out;
}

UsbTransfer::Material UsbTransfer::read_material(const QString &rel, const QStringList &keys)
{
    Material m;
    const QStringList parts = split_text(rel, QLatin1Char('/'));
    const QString file = parts.last();
    const QString folder = parts.size() == 2 ? parts.first() : QString();
    if (file.endsWith(QLatin1String(".ini")))
        m.name = file.chopped(4);
    // One folder at most, never "." or "..", nothing that would cut a bus command apart.
    const bool folderOk = parts.size() == 1
        || (parts.size() == 2 && !folder.isEmpty() && folder != QLatin1String(".") && folder != QLatin1String("..")
            && !folder.contains(QLatin1String("##")));
    if (!folderOk || !is_valid_name(m.name)) {
        m.verdict = Verdict::Name;
        return m;
    }

    const QString stick = stick_dir();
    const QString path = stick + QLatin1Char('/') + rel;
    const QFileInfo fi(path);
    if (stick.isEmpty() || fi.isSymLink() || !fi.isFile() || (!folder.isEmpty() && QFileInfo(stick + QLatin1Char('/') + folder).isSymLink())
        || !Platform::lies_in(path, stick)) {
        m.verdict = Verdict::NotPlain;
        return m;
    }
    if (fi.size() > kMaxMaterialBytes || !rules_loaded()) {
        m.verdict = Verdict::Damaged;
        return m;
    }

    QFile f(path);
    QHash<QString, QString> s;
    if (!f.open(QIODevice::ReadOnly) || !read_plain_ini(f.read(kMaxMaterialBytes + 1), &s))
        return m;
    for (const QString &key : keys) {
        // A file cut short lacks its last keys or ends inside a value.
        if (!s.contains(key))
            return m;
        const QString value = s.value(key);
        if (!value_ok(key, value)) {
            m.verdict = Verdict::Value;
            m.key = key;
            m.values.clear();
            return m;
        }
        m.values << qMakePair(key, value);
    }
    m.verdict = Verdict::Ok;
    return m;
}

bool UsbTransfer::value_ok(const QString &key, const QString &text)
{
    static const struct {
        const char *prefix;
        const char *kind;
    } pads[] = {{"m_nDestTemperature", "temp"}, {"m_nDestTimer", "time"}, {"m_nDestPress", "press"}};
    for (const auto &p : pads) {
        if (key.startsWith(QLatin1String(p.prefix)))
            return m_keypad.property(QStringLiteral("storedValueOk"))
                .call({QString::fromLatin1(p.kind), text})
                .toBool();
    }
    // Segments: 1 to the most a station takes; the current one counts from 0.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,2}\\z"));
    if (!digits.match(text).hasMatch())
        return false;
    const int v = text.toInt();
    const int most = m_work.property(QStringLiteral("maxSegments")).toInt();
    if (key.startsWith(QLatin1String("m_nSegmentCount")))
        return v >= 1 && v <= most;
    if (key.startsWith(QLatin1String("m_nCurCountIndex")))
        return v < most;
    return false;
}
