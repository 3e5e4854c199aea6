#pragma once

#include "BaseModule.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QTimer;
class ZuzAvazaSerial;

// Machine control: turns operator commands into controller lines and M-codes,
// downloads the full parameter set at start, keeps the station time segments in
// step, runs the sleep timer and counts production into daily records.
// Creates and owns the controller link ZuzAvazaSerial; both live in one thread.
class ZuzAvazaMotion : public BaseModule
{
    Q_OBJECT
public:
    explicit ZuzAvazaMotion(const QString &name = QStringLiteral("ZuzAvazaMotion"), QObject *parent = nullptr);
    ~ZuzAvazaMotion() override;

    // Command words from the screens (without "Qml##") and from the link (without "ZuzAvazaSerial##").
    void Qml_cmd(QString cmd);
    void ZuzAvazaSerial_cmd(QString cmd);

    // Appends a batch ("line\n" ...) to the link's buffer and starts sending it.
    void RunGcode(const QString &batch);

    // Port wrappers used at start-up and by the main module.
    int OpenSerial();
    void CloseSerial();
    void EnumPortName();
    Q_INVOKABLE int openSerial() { return OpenSerial(); }
    Q_INVOKABLE void closeSerial() { CloseSerial(); }
    Q_INVOKABLE void refreshPort() { EnumPortName(); }
    // The link's temperature history for a chart: every step-th second from the
    // newest, flat measured/set pairs in tenths of a degree Celsius.
    Q_INVOKABLE QVariantList temperature_history(int step) const;

    // Production files in <m_strTechPath>Production.
    void check_lockfile(const QString &sdirPath, const QString &sFilename);
    void create_productini();
    void delete_productini();

    // Clock of the production records (tests move it across midnight).
    void set_now_function(std::function<QDateTime()> now);
    // Pause at shutdown before the link goes (tests shorten it).
    void set_shutdown_pause(int ms) { m_nShutdownPauseMs = ms; }
    // No command running, pausing or waiting.
    bool is_idle() const { return m_steps.isEmpty() && !m_bStepping; }

    // Real format of controller values: printf %g.
    static QString real_text(double v);
    // Controller pressure units from psi: integer part of p * 100 / 70.
    static int press_value(int psi);

    QString m_strTechPath;
    ZuzAvazaSerial *m_pZuzAvazaSerial = nullptr;
    QTimer *m_timerE05 = nullptr;
    QTimer *m_timerIniPara = nullptr;   // single shot: the start-up download
    int m_nTimeLenE05 = 10000;
    int m_nIniParaDelay = 2000;
    int m_nTimeOutE05 = 0;
    int m_nE05Std = 0;
    int m_nTodayProduNum = 0;
    QDate m_curDate;

    static const int kSleepTicks = 360;

signals:
    void update_countdownID_L(int nIndex);
    void update_countdownID_R(int nIndex);
    void update_delete_counter(int nSide, int nIndex);

public slots:
    void init() override;
    void handle_cmd(QString cmd) override;
    // One tick of the sleep timer; callable directly.
    void timer_update_E05();
    QString GetParaFromFile();

private:
    static const BusCommand<ZuzAvazaMotion> kCommands[];

    // Runs work from outside (bus, timers) one at a time: a command that arrives
    // while another one pauses is run after it, never in the middle of it.
    void run_exclusive(const std::function<void()> &job);
    // A pause inside a command: next runs ms later from a timer, before anything
    // queued behind the command; the event loop is never run from inside a handler.
    void after(int ms, const std::function<void()> &next);
    void run_steps();

    // --- helpers ---
    QString key_text(const QString &key);
    int key_int(const QString &key);
    double key_real(const QString &key);
    bool separate();
    // Stops the poll, then runs then 50 ms later.
    void link_pause(const std::function<void()> &then);
    QString temperature_line(double celsius);
    QString station_block(bool full);
    bool plain_int_arg(const QStringList &f, int i, QString *out);
    bool has_args(const QStringList &f, int n);
    void count_production(const QString &n);
    // Keeps the last 30 dates; the date just written is never removed.
    void prune_records(const QString &file, const QDate &written);
    void release_held_batches();
    // The controller restarted or lost its parameters: everything is downloaded again.
    void resync_controller(const QString &why);

    // --- command words ---
    void cmd_set_para(const QStringList &f);
    void cmd_ini_para(const QStringList &f);
    void cmd_set_temperature(const QStringList &f);
    void cmd_set_time(const QStringList &f);
    void cmd_set_press(const QStringList &f);
    void cmd_set_backimg(const QStringList &f);
    void cmd_set_FirstOnTemper(const QStringList &f);
    void cmd_update_show_recv(const QStringList &f);
    void cmd_OpenSerial(const QStringList &f);
    void cmd_CloseSerial(const QStringList &f);
    void cmd_autostart(const QStringList &f);
    void cmd_autostop(const QStringList &f);
    void cmd_clearcount(const QStringList &f);
    void cmd_BreakReadPara(const QStringList &f);
    void cmd_ChangeMaterialPara(const QStringList &f);
    void cmd_CalibPressure(const QStringList &f);
    void cmd_speeker(const QStringList &f);
    void cmd_run_Bee(const QStringList &f);
    void cmd_E05(const QStringList &f);
    void cmd_ResetE05Count(const QStringList &f);
    void cmd_CountBee(const QStringList &f);
    void cmd_Grating(const QStringList &f);
    void cmd_infrared(const QStringList &f);
    void cmd_RunMode(const QStringList &f);
    void cmd_Reset(const QStringList &f);
    void cmd_MoveRight(const QStringList &f);
    void cmd_setLR_Delay(const QStringList &f);
    void cmd_setWorkSpeed(const QStringList &f);
    void cmd_set_production(const QStringList &f);
    void cmd_CalibMoveLength(const QStringList &f);
    void cmd_ResetMotor(const QStringList &f);
    void cmd_Update_DestTime(const QStringList &f);
    void cmd_Change_IndexL(const QStringList &f);
    void cmd_Change_IndexR(const QStringList &f);
    void cmd_Change_Separate(const QStringList &f);
    void cmd_delete_counter(const QStringList &f);

    void send_text_param(const QStringList &f, int number, bool resetSleep);
    void run_mcode(const char *code);

    std::function<QDateTime()> m_now;
    int m_nShutdownPauseMs = 500;
    bool m_bShutdown = false;
    bool m_bClosing = false;
    struct Step {
        int delayMs;
        std::function<void()> fn;
    };
    QList<Step> m_steps;          // the running command's rest first, then the commands behind it
    int m_nInsertAt = 0;          // where the running step puts its own continuations
    bool m_bStepping = false;
    QTimer *m_stepTimer = nullptr;
    bool m_bIniDue = false;             // the settle time is over, the download not queued yet
    bool m_bStartupDownload = false;    // the start-up download is being built
    QList<QStringList> m_heldBatches;   // batches queued before the start-up download
};
