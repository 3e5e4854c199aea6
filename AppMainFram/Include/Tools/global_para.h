#pragma once

#include <QObject>
#include <QString>

class QSettings;
class QTimer;

// The one persistent key/value store of texts shared by the modules and the UI
// (cpp_para). Changes are seen at once and reach the disk within a second:
// bursts are coalesced, then written through QSettings' atomic replace.
class GlobalPara : public QObject
{
    Q_OBJECT
public:
    static GlobalPara *get_instance();

    // Folder the store lives in; "GlobalPara.ini" inside it.
    void set_para_path(const QString &path);
    QString para_path() const { return m_path; }
    void init_parameters(const QString &path = QString());

    Q_INVOKABLE void set_para(const QString &key, const QString &value, const QString &group = QStringLiteral("General"));
    Q_INVOKABLE QString get_para(const QString &key, const QString &group = QStringLiteral("General"));
    Q_INVOKABLE QString try_get_para(const QString &key, const QString &defaultValue, const QString &group = QStringLiteral("General"));
    Q_INVOKABLE bool contains(const QString &key, const QString &group = QStringLiteral("General"));
    // Returns after at least ms; blocks the calling thread (never used on the GUI thread).
    Q_INVOKABLE void msleep(int ms);

    // Writes pending changes now.
    Q_INVOKABLE void save();
    // A change waits to be written (changes are coalesced for a short while).
    bool save_pending() const;
    QString file_name() const;

    // Delay between a change and its write (ms); tests shorten it.
    void set_flush_delay(int ms);

    // Shared by the stores: path-file keys and local stores.
    static QString settings_key(const QString &key, const QString &group);
    static QString to_text(const QVariant &v);

signals:
    // A key of the group "General" took a new value.
    void para_changed(const QString &key, const QString &value);

private:
    explicit GlobalPara(QObject *parent = nullptr);
    ~GlobalPara() override;
    void schedule_save();

    QString m_path;
    QSettings *m_settings = nullptr;
    QTimer *m_flush = nullptr;
};
