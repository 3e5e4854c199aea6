#pragma once

#include "BaseModule.h"
#include "TemperatureHistory.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QSerialPort;
class QTimer;

// The controller link: owns the serial line to the press controller board,
// sends batches of command lines one at a time until each is acknowledged,
// polls the status and turns status reports into UI signals.
// Created and driven by ZuzAvazaMotion; reachable on the bus as "ZuzAvazaSerial".
class ZuzAvazaSerial : public BaseModule
{
    Q_OBJECT
public:
    explicit ZuzAvazaSerial(const QString &name = QStringLiteral("ZuzAvazaSerial"), QObject *parent = nullptr);
    ~ZuzAvazaSerial() override;

    // --- wire format (pure, tested with tables) ---
    // Exclusive-or of the bytes of text.
    static int check_value(const QByteArray &text);
    // "$100 = 1800" -> "$100=1800*33\n": white space removed, check value, line feed.
    static QString frame_line(const QString &raw);
    // The last complete line of received text as (number, value) pairs.
    // False when there is no complete line, its field count is no multiple of 15
    // or any field is not "$<number>=<integer>": a damaged report is not read in part.
    static bool parse_status(const QString &received, QVector<QPair<int, int>> *fields);
    // Raw pressure reading -> psi (x 70 / 100 in single precision, rounded up).
    static int pressure_psi(int raw);
    // M-lines move the press or start and stop work.
    static bool is_run_control(const QString &line);

    // --- port (serial port management) ---
    Q_INVOKABLE QStringList get_portnamelist();
    // Opens the port now, waiting before each attempt: for callers that need the result at once.
    int OpenSerial();
    // The same open with its waits on a timer; the outcome comes as update_tportstate.
    void start_open();
    void CloseSerial();

    // --- batches ---
    // Stops the status poll; the poll comes back once the next batch has been sent.
    void pause_poll();
    // Loads a batch of complete lines (frame_line output): stops the poll, sets the
    // run flag, appends behind a running batch, clears the acknowledgement count and
    // starts sending. Lines that do not fit into the buffer are held back and
    // appended when the buffer has room.
    void enqueue_batch(const QStringList &lines);
    // Starts the send steps; an empty queue ends at the next step and the poll resumes.
    void StartSetTimer();

    // One chunk of bytes from the controller: an acknowledgement while a batch
    // runs, else a status report. Called by the receive handler once the read settled.
    void handle_received(const QByteArray &chunk);

    // --- values machine control keeps in step ---
    int actual_temperature() const { return m_nActTemperature; }
    int production_count() const { return m_nProductionCount; }
    void set_production_count(int count) { m_nProductionCount = count; }
    int production_done() const { return m_nProductionDone; }
    void clear_production_done() { m_nProductionDone = 0; }
    // Pressure calibration: the raw reading it takes, and the tare and scale it sets.
    int pressure_reading() const { return m_nPressADC; }
    void set_pressure_reading(int raw) { m_nPressADC = raw; }
    int tare() const { return m_nTareValue; }
    void set_tare(int tare) { m_nTareValue = tare; }
    double adc_ratio() const { return m_dADCratio; }
    void set_adc_ratio(double ratio) { m_dADCratio = ratio; }

    // --- read-only view of the link (tests, benchmarks) ---
    static const int kSlots = 1000;
    // The lines of the current batch, in slot order.
    QStringList queued_lines() const;
    // Any slot of the batch buffer; "" outside it.
    QString buffer_slot(int index) const;
    // True while a batch is being sent: replies are taken as acknowledgements.
    bool batch_running() const { return m_nRunFlag == 1; }
    int acknowledged() const { return int(m_dAckCount); }
    // The line sent and not yet acknowledged; "" when none.
    QString pending_line() const { return m_strPendingCmd; }
    // Lines waiting for room in the batch buffer.
    int held_line_count() const { return m_heldLines.size(); }
    bool is_open() const { return m_bIsSerialOpen; }
    // No valid status report for stale_after_ms() while the link is meant to be
    // talking, or the port cannot be opened. The first valid report clears it.
    bool controller_stale() const { return m_bStale; }
    int stale_after_ms() const { return m_nStaleMs; }
    // Measured and set temperature of the last half hour, one sample a second.
    const TemperatureHistory &temperature_history() const { return m_history; }
    TemperatureHistory &temperature_history() { return m_history; }
    // The once-a-second step of the history (its timer calls it).
    void sample_history();
    int work_state() const { return m_nWorkStd; }
    // The last status report's set point differs from the one the controller acknowledged:
    // it may have restarted and lost its parameters.
    bool setpoint_disagrees() const { return m_nSetpointMisses > 0; }
    // A download of everything was queued: mismatches count afresh, and for a while none asks again.
    void resync_queued()
    {
        m_lastResync.restart();
        m_nSetpointMisses = 0;
    }
    int poll_period() const { return m_nPollPeriod; }
    const QSerialPort *port() const { return serial; }
    const QTimer *send_timer() const { return m_pSendTimer; }
    const QTimer *poll_timer() const { return m_pPollTimer; }

signals:
    void qml_recvlog(QString str);
    void update_paralist();
    void sig_update_countdownID_L(int nIndex);
    void sig_update_countdownID_R(int nIndex);

public slots:
    void init() override;
    void handle_cmd(QString cmd) override;

private slots:
    void SendStep();
    void PollStep();

private:
    // True when the text was handed to the open port.
    bool DataSend(const QString &text);
    // The port is closed or going, or the controller has not answered for m_nSilentMs.
    bool line_down() const;

    // --- batch queue: one for the program, as there is one link ---
    static QString DataSendList[kSlots];   // batch buffer, reused without clearing
    static double m_dQueueLen;              // slots of the current batch
    static int m_nSendIndex;                // slot to send next
    static int m_nRunFlag;                  // 1 while a batch is being sent
    static double m_dAckCount;              // acknowledgements in the current batch
    QString m_strPendingCmd;                // sent and not yet acknowledged

    int m_nSendPeriod = 150;
    int m_nPollPeriod = 200;
    int m_nWriteRetries = 10;
    int m_nSilentMs = 2000;      // no byte from the controller for this long: it is not there
    int m_nQuietMs = 500;        // no answer for this long: answers still owed are lost

    // --- port state ---
    QSerialPort *serial = nullptr;
    bool m_bIsSerialOpen = false;
    QMutex m_ComMutex;
    QTimer *m_pSendTimer = nullptr;
    QTimer *m_pPollTimer = nullptr;

    // --- receive state ---
    QString m_receiveData;
    int m_nActTemperature = 30;
    int m_nAmbientTemperature = 30;
    int m_nHumidity = 30;
    int m_nProductionCount = 0;
    int m_nProductionDone = 0;
    int m_nWorkStd = 0;
    int m_nPressADC = 0;
    int m_nTareValue = 8407686;
    double m_dADCratio = 0.000113392;

    struct PortEntry {
        QString name;       // system name, "ttyS3"
        QString location;   // path that opens it
    };
    QVector<PortEntry> system_ports() const;
    QString port_location() const;
    void Qml_cmd(const QString &cmd);
    void connect_port();
    void on_ready_read();
    void on_settled();
    void on_port_error(int error);
    void close_port();
    void device_gone();
    void on_reconnect();
    void on_watch();
    void prepare_open();
    bool attempt_open();
    void open_step();
    int open_succeeded();
    int open_failed();
    bool write_backlog() const;
    bool load_held();
    void apply_status(int number, int value);
    void take_acknowledgements(int acks);
    void write_pending();
    bool answer_half_in();
    void forget_answers();
    // Drops the run-control lines still waiting (and those given) and tells the operator.
    void drop_run_control(QStringList dropped = QStringList());
    // The link expects the controller to speak: polling, or a batch being acknowledged.
    bool expects_answers() const { return m_bPolling || m_nRunFlag == 1; }
    void arm_stale_clock();
    void note_life();
    void set_stale(bool stale, const QString &why);

    QStringList m_heldLines;
    QTimer *m_pSettleTimer = nullptr;     // read settle after a ready-read
    QTimer *m_pReconnectTimer = nullptr;  // one reopen after the device went away
    QTimer *m_pWatchTimer = nullptr;      // waits for a missing device to appear
    bool m_bOpening = false;
    QTimer *m_pOpenTimer = nullptr;       // the wait before each attempt of start_open()
    int m_nOpenAttempt = 0;
    bool m_bPortConnected = false;
    bool m_bGonePending = false;
    bool m_bPolling = false;              // the poll runs between batches
    bool m_bStepDue = false;              // a send step waits for a reply to settle

    // "ik" names no line. Copies of the pending line are one command, so an answer
    // after its first write stands for it; the copies left over may still be answered,
    // and a new line goes out only once those answers came or the line went quiet.
    int m_nCopies = 0;                    // writes of the pending line
    int m_nOwed = 0;                      // answers that may still come for acknowledged lines
    QElapsedTimer m_lastAnswer;           // since the last "ik"
    QElapsedTimer m_halfAnswer;           // a read ended in "i": its "k" is on the way
    QElapsedTimer m_silence;              // runs from the first write after the last byte received

    int m_nCountSeen = -1;                // piece count of the previous report, -1 when none

    // Controller silence: runs out m_nStaleMs after the last sign of life while the
    // link expects answers. Acknowledgements count as life during a batch, when
    // the controller sends no reports by design.
    QTimer *m_pStaleTimer = nullptr;
    QElapsedTimer m_sinceReport;          // since the last valid report, or since waiting began
    bool m_bStale = false;
    int m_nStaleMs = 3000;

    // Controller restart: its set point no longer the one it acknowledged, or the line
    // reopened. Machine control is asked ("ResyncParameters") to download everything again.
    void check_setpoint(int reported);
    void ask_resync(const QString &why);
    double m_dSetpointHeld = -1;          // value of the last acknowledged $100 line; -1 none yet
    int m_nSetpointMisses = 0;            // reports in a row with another set point
    QElapsedTimer m_lastResync;
    bool m_bOpenedOnce = false;

    TemperatureHistory m_history;
    QTimer *m_pHistoryTimer = nullptr;
    int m_nDestTemperature = 0;           // target the controller reported last, tenths of a degree
    bool m_bReportSinceSample = false;    // a sample is only taken of values the controller confirmed
};
