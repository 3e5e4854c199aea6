#pragma once

#include <QByteArray>
#include <QString>

// The press as the controller board sees it: platen temperature, the head and
// its two stations, the pressing countdown, counters and alarms. No I/O here;
// the server feeds it lines and time and asks it for status reports.
class PressModel
{
public:
    enum WorkState { Idle = 0, Running = 1, EmergencyStop = 2, Preparing = 5 };
    enum Phase { AtStation, Pressing, Moving };

    static constexpr int kAmbient = 250;        // tenths of a degree
    static constexpr int kHeatPerSecond = 40;   // tenths per second
    static constexpr int kCoolPerSecond = 10;
    static constexpr int kTravelMs = 1000;
    static constexpr int kMaxCount = 9999999;

    PressModel();

    // Lets ms of time pass (bounded by the caller's tick).
    void advance(qint64 ms);

    // One accepted line without its check value ("$100=1800", "M190").
    // False when the line means nothing to the controller (it is still acknowledged).
    bool applyLine(const QByteArray &body);

    // One status report without its line feed: 15 fields "$N=V" joined by "##".
    QByteArray report() const;
    // Human-readable state for the "status" control command.
    QString describe() const;

    // Operator and fault injections (control commands). start() returns an
    // empty text, or why the press refused.
    QString start();
    void stop();
    void setError(int code);
    void setEmergencyStop(bool on);
    void setPreparing(bool on);
    void setCurtainBlocked(bool blocked);
    void setActualTenths(int tenths);
    // Heating speed in tenths of a degree per second (kHeatPerSecond by default).
    void setHeatRate(int tenthsPerSecond) { m_heatPerSecond = tenthsPerSecond; }
    int heatRate() const { return m_heatPerSecond; }
    void setTargetTenths(int tenths);
    void setCount(int count);
    void setPlanCount(int count);
    void setStation(int station);

    int actualTenths() const;
    int targetTenths() const { return m_target; }
    int workState() const;
    int station() const;
    int errorCode() const;
    int count() const { return m_count; }
    int planCount() const { return m_planCount; }
    bool asleep() const { return m_asleep; }
    Phase phase() const { return m_phase; }

private:
    void applyParameter(int number, double value);
    void applyMCode(int code);
    void abortWork();
    void beginPressing();
    void finishPressing();
    void beginMove(int toStation, int ms);
    void finishMove();
    void nextSegment(int station);
    int segmentSeconds(int station) const;
    int countdownSeconds() const;
    bool heaterOn() const;
    bool curtainStops() const { return m_curtainEnabled && m_curtainBlocked; }

    double m_act = kAmbient;
    int m_heatPerSecond = kHeatPerSecond;
    int m_target = 0;
    double m_offset = 0, m_pidP = 0, m_pidS = 0;
    int m_runMode = 1;               // 0 semi-automatic, 1 automatic
    bool m_countBeep = false;
    bool m_asleep = false;
    int m_stationTime[2] = {0, 0};   // $101 / $102
    int m_segTime[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    int m_segIndex[2] = {0, 0};
    int m_pressRaw[2] = {0, 0};
    int m_infrared = 0, m_speed = 0, m_lrDelay = 0;
    bool m_curtainEnabled = true;
    int m_plan = 0;                  // 0: no plan
    int m_planCount = 0;
    int m_count = 0;
    int m_error = 0;
    bool m_estop = false;
    bool m_preparing = false;
    bool m_curtainBlocked = false;

    Phase m_phase = AtStation;
    int m_station = 0;               // 0 left, 1 right, 2 between stations
    int m_moveTo = 0;
    qint64 m_leftMs = 0;             // of the pressing or the move
    bool m_running = false;
    int m_beeps = 0;
};
