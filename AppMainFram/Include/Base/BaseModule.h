#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

class QmlSignal;
class PrintLog;

// One row of a module's command table: the command word, its handler and the
// arguments it needs. The handler gets the fields from the word on (f[0] is the
// word); a command with fewer arguments does nothing. With exact, a command with
// more is refused too: its path or name held a "##", and which part was meant
// cannot be known.
template <class M>
struct BusCommand {
    const char *word;
    std::function<void(M *, const QStringList &)> run;
    int args = 0;
    bool exact = false;
};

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
    // What follows the sender tag, as sent: "Qml##SetBright##5" -> "SetBright##5".
    static QString untagged(const QStringList &fields);

    // Runs the row of table whose word is f[0]; false when the word is unknown.
    template <class M, std::size_t N>
    static bool run_command(M *module, const BusCommand<M> (&table)[N], const QStringList &f)
    {
        for (const BusCommand<M> &c : table) {
            if (f.value(0) != QLatin1String(c.word))
                continue;
            const int given = f.size() - 1;
            if (c.exact ? given == c.args : given >= c.args)
                c.run(module, f);
            else
                refuse_command(f);
            return true;
        }
        return false;
    }
    // The debug line of a command with the wrong number of arguments.
    static void refuse_command(const QStringList &fields);

    // The message box of the screens: the text goes into the store's message keys
    // and qml_test asks the main window to show it.
    void show_message(const QString &info);
    // The question box: the screens send cmd to the module cmdTo when the operator agrees.
    void ask_question(const QString &title, const QString &info, const QString &cmd, const QString &cmdTo);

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
