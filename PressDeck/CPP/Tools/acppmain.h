#pragma once

#include "BaseCppMain.h"

#include <QString>

class EventLog;
class Telemetry;

// The application object: registers the modules, starts them and loads the UI.
class ACppMain : public BaseCppMain
{
    Q_OBJECT
public:
    explicit ACppMain(QObject *parent = nullptr);
    ~ACppMain() override;

    // Start-up helpers, kept apart so tests can call them.
    static QString translation_file(const QString &languageValue);
    static QString language_folder(const QString &appDir);
    static QString font_folder(const QString &appDir);
    // Global store, translation and font, in start-up order.
    static void prepare_application();
    // The whole process entry: application object, start-up order, event loop.
    static int run_application(int &argc, char *argv[]);

    // The event log of this run, opened before the modules start.
    void open_event_log();
    EventLog *events() const { return m_events; }

    // Frees every module, ends the event loop and starts the program again. Under the
    // session keeper (PRESSDECK_KEEPER set) the keeper starts it: the program ends with
    // kRestartExit and starts no copy of its own, so one keeper watches one program.
    Q_INVOKABLE virtual void reloadSoft();
    static constexpr int kRestartExit = 75;
    static bool kept_by_session();

public slots:
    void init() override {}
    void handle_cmd(QString) override {}
    virtual void init_all();
    virtual void create_all_obj();
    virtual void _init_window();

private:
    Telemetry *m_telemetry = nullptr;
    EventLog *m_events = nullptr;
    template <class T> void regist_module(const QString &id);
};
