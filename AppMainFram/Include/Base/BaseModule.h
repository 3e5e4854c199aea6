#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QmlSignal;
class PrintLog;

// Base of every module. A module is reachable on the command bus by its name
// from construction to destruction, registered with the framework or not.
// Commands are delivered synchronously and unchanged to handle_cmd().
class BaseModule : public QObject
{
    Q_OBJECT
public:
    explicit BaseModule(const QString &name, const QString &hint = QStringLiteral("null"), QObject *parent = nullptr);
    ~BaseModule() override;

    QString module_name() const { return m_name; }
    QString module_hint() const { return m_hint; }

    // The command bus. Unknown targets are ignored.
    Q_INVOKABLE void send_cmd(const QString &target, const QString &command);
    static bool bus_send(const QString &target, const QString &command);
    static BaseModule *get_module(const QString &name);
    // "a##b##" -> {"a", "b", ""}: empty fields are kept.
    static QStringList split_cmd(const QString &command);

    // Global store (cpp_para).
    Q_INVOKABLE void set_ini_para(const QString &key, const QString &value, const QString &group = QStringLiteral("General"));
    Q_INVOKABLE QString get_ini_para(const QString &key);
    Q_INVOKABLE QString try_get_ini_para(const QString &key, const QString &defaultValue);
    Q_INVOKABLE void save_ini_para();

    // The module's own store.
    Q_INVOKABLE void set_local_para(const QString &key, const QString &value);
    Q_INVOKABLE QString get_local_para(const QString &key);
    Q_INVOKABLE QString try_get_local_para(const QString &key, const QString &defaultValue);

    // One key of the INI file path/folder/file.
    Q_INVOKABLE void set_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                      const QString &key, const QString &value);
    Q_INVOKABLE QString try_get_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                             const QString &key, const QString &defaultValue);

    // Returns after at least ms milliseconds; the event loop keeps running.
    void Msleep(int ms);

    QmlSignal *m_trans = nullptr;
    PrintLog *m_log = nullptr;

public slots:
    virtual void init() {}
    virtual void handle_cmd(QString cmd) { Q_UNUSED(cmd) }
    virtual void handle_pvalue_changed(QString key, int type, QString value)
    {
        Q_UNUSED(key) Q_UNUSED(type) Q_UNUSED(value)
    }
    virtual void deinit() {}

private:
    QString m_name;
    QString m_hint;
};
