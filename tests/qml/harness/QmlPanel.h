#pragma once

#include "qml_tool.h"

#include <QObject>
#include <QStringList>

#include "PressDeck/CPP/Tools/acppmain.h"

class QQmlEngine;
class QTranslator;
class TestPanel;

// cpp_tool as the screens see it, keeping a log of every command the UI puts
// on the bus. Each command still reaches the real module.
class RecordingTool : public QmlTool
{
    Q_OBJECT
public:
    explicit RecordingTool(QObject *parent = nullptr) : QmlTool(parent) {}

    Q_INVOKABLE void send_cmd(const QString &target, const QString &command);
    // Commands sent to target, in order.
    Q_INVOKABLE QStringList sent(const QString &target) const;
    Q_INVOKABLE void clear_sent();

private:
    void deliver_later_ones() const;
    QStringList m_sent;
};

// The application object with its restart recorded instead of carried out:
// a restart would free the modules the tests still use and start a program.
class RecordingMain : public ACppMain
{
    Q_OBJECT
public:
    void reloadSoft() override { ++m_restarts; }
    int restarts() const { return m_restarts; }

private:
    int m_restarts = 0;
};

// The program's modules and UI context against a temporary panel root, as the
// application object builds them. Exposed to QML tests as "panel".
class QmlPanel : public QObject
{
    Q_OBJECT
public:
    explicit QmlPanel(QObject *parent = nullptr);
    ~QmlPanel() override;

    // Creates the panel root and starts the modules (init() of each, sandboxed).
    void start();
    // The context properties of ACppMain::_init_window plus "panel", and the
    // "qrc:///" import path. cpp_tool is the recording tool.
    void expose(QQmlEngine *engine);
    void stop();

    ACppMain *main() const { return m_main; }
    RecordingTool *tool() const { return m_tool; }

    Q_INVOKABLE QString root() const;
    Q_INVOKABLE QString config_dir() const;
    // Lines of the command journal (commands not run on the desktop).
    Q_INVOKABLE QStringList commands() const;
    Q_INVOKABLE void clear_commands() const;
    // Lines in the controller link's batch buffer (without a controller none is
    // acknowledged, so every batch since start stays there, in order).
    Q_INVOKABLE QStringList link_lines() const;
    // What the link says of the controller's silence, for the pages that show it.
    Q_INVOKABLE void set_controller_stale(bool stale) const;
    Q_INVOKABLE void set_controller_reported(bool reported) const;
    // Seconds of temperature history in the link's ring, as reported (tenths of a
    // degree Celsius); a negative measured value gives silent seconds.
    Q_INVOKABLE void add_temperature_samples(int measured, int set, int seconds) const;
    Q_INVOKABLE void clear_temperature_history() const;
    // An entry of the event log secondsAgo back; count entries "work_start" 1..count.
    Q_INVOKABLE void add_event(const QString &kind, const QString &code, const QString &value, int secondsAgo) const;
    Q_INVOKABLE void add_events(int count) const;
    Q_INVOKABLE QString read_key(const QString &file, const QString &key, const QString &def) const;
    Q_INVOKABLE void write_key(const QString &file, const QString &key, const QString &value) const;
    Q_INVOKABLE bool exists(const QString &path) const;
    // Fixtures: writes content as the whole file (folders made as needed), for
    // hand-made or damaged files, permissions as chmod takes them (octal); reads a
    // file; makes a folder; removes a file or a whole folder.
    Q_INVOKABLE bool write_file(const QString &path, const QString &content, int permissions = 0644) const;
    Q_INVOKABLE QString read_file(const QString &path) const;
    Q_INVOKABLE bool make_dir(const QString &path) const;
    // A symbolic link at link pointing to target.
    Q_INVOKABLE bool make_link(const QString &target, const QString &link) const;
    Q_INVOKABLE bool remove_path(const QString &path) const;
    // The built translations (Translate_XX.qm), sorted.
    Q_INVOKABLE QStringList language_files() const;
    // Installs the translation qmFile (empty: the Chinese source texts) in place
    // of the one before and retranslates what the engine shows, so that texts
    // already on screen change too. False if it cannot be read.
    Q_INVOKABLE bool use_language(const QString &qmFile);
    // Every .qml file of the resources, as "qrc:/..." URLs, sorted.
    Q_INVOKABLE QStringList qml_files() const;
    // Restarts the UI asked for (cpp_main.reloadSoft()).
    Q_INVOKABLE int restarts() const;
    static QStringList resource_qml_files();

private:
    TestPanel *m_panel = nullptr;
    RecordingMain *m_main = nullptr;
    RecordingTool *m_tool = nullptr;
    QTranslator *m_translator = nullptr;
    QQmlEngine *m_engine = nullptr;
};

// Setup object of the Qt Quick Test executables (QUICK_TEST_MAIN_WITH_SETUP).
class PanelQuickSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    QmlPanel *m_panel = nullptr;
};
