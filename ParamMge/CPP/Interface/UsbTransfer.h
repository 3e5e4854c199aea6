#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJSValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QJSEngine;

// Production records and own materials to and from the USB disk. What comes
// from a stick is judged by the screens' own rules (the key pads' limits, the
// segment count, the production page's rows), run from the UI resources, so
// each limit exists once.
class UsbTransfer
{
public:
    using KeyValues = QList<QPair<QString, QString>>;
    using Rows = QList<QPair<QString, QString>>;

    UsbTransfer();
    ~UsbTransfer();

    // Names on the stick carry the press's clock; tests set their own.
    void set_clock(std::function<QDateTime()> now) { m_now = std::move(now); }
    QDateTime now() const { return m_now(); }

    // The stick's folder on this machine while one is mounted; empty otherwise.
    static QString stick_dir();

    // (date, count) of the records the production page shows, in its order.
    Rows production_rows(const QStringList &records);
    // Header, one row per day, then label and sum: UTF-8 with a byte-order mark, so a
    // spreadsheet reads the header's characters right.
    static QByteArray production_csv(const Rows &rows, const QString &date, const QString &count,
                                     const QString &total);
    // content written to the stick as name: under a hidden name, forced to disk,
    // then renamed, so a pulled stick never holds a half file under the real name.
    static bool write_to_stick(const QString &name, const QByteArray &content);

    // Plain files "<valid name>.ini" of ownFolder, sorted.
    static QStringList own_materials(const QString &ownFolder);
    // Copies the files as they are into the new stick folder folderName; false
    // when the folder cannot be made or a copy fails.
    static bool export_materials(const QString &ownFolder, const QStringList &files, const QString &folderName);

    // "*.ini" entries on the stick and in its folders one level down (linked folders
    // are not entered), as paths relative to the stick, sorted.
    static QStringList material_files();

    enum class Verdict { Ok, Name, NotPlain, Damaged, Value };
    struct Material {
        Verdict verdict = Verdict::Damaged;
        QString name;    // the material name (file name without ".ini")
        QString key;     // the first key out of limits
        KeyValues values;
    };
    // The stick file rel read and judged: name rule, a plain file on the stick (no
    // link), every one of keys present and within the limits.
    Material read_material(const QString &rel, const QStringList &keys);

    // False when the UI resources lack the rule libraries: nothing is judged then.
    bool rules_loaded();

private:
    bool value_ok(const QString &key, const QString &text);

    std::function<QDateTime()> m_now;
    std::unique_ptr<QJSEngine> m_engine;
    QJSValue m_keypad;
    QJSValue m_work;
    QJSValue m_info;
};
