#include "PressModel.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

int clampInt(double v, int lo, int hi)
{
    if (!(v == v))   // NaN
        return lo;
    return static_cast<int>(std::max<double>(lo, std::min<double>(hi, std::trunc(v))));
}

}

PressModel::PressModel() = default;

bool PressModel::heaterOn() const
{
    return !m_asleep && m_error != 1 && m_error != 2;
}

void PressModel::advance(qint64 ms)
{
    if (ms <= 0)
        return;
    ms = std::min<qint64>(ms, 10000);

    const double goal = heaterOn() ? std::max(m_target, kAmbient) : kAmbient;
    if (m_act < goal)
        m_act = std::min(goal, m_act + m_heatPerSecond * ms / 1000.0);
    else if (m_act > goal)
        m_act = std::max(goal, m_act - kCoolPerSecond * ms / 1000.0);

    // The light curtain holds the head and the countdown where they are.
    if (curtainStops() || m_phase == AtStation)
        return;
    m_leftMs -= ms;
    if (m_leftMs > 0)
        return;
    if (m_phase == Pressing)
        finishPressing();
    else
        finishMove();
}

bool PressModel::applyLine(const QByteArray &body)
{
    if (body.size() > 1 && body.at(0) == 'M') {
        bool ok = false;
        const int code = body.mid(1).toInt(&ok);
        if (!ok)
            return false;
        applyMCode(code);
        return true;
    }
    if (body.size() < 4 || body.at(0) != '$')
        return false;
    const int eq = body.indexOf('=');
    if (eq < 2)
        return false;
    bool okNumber = false, okValue = false;
    const int number = body.mid(1, eq - 1).toInt(&okNumber);
    const double value = body.mid(eq + 1).toDouble(&okValue);
    if (!okNumber || !okValue)
        return false;
    applyParameter(number, value);
    return true;
}

void PressModel::applyParameter(int number, double value)
{
    if (number >= 150 && number <= 153) {
        m_segTime[0][number - 150] = clampInt(value, 0, 9999);
        return;
    }
    if (number >= 160 && number <= 163) {
        m_segTime[1][number - 160] = clampInt(value, 0, 9999);
        return;
    }
    switch (number) {
    case 100:
        m_target = clampInt(value, 0, 5000);
        m_asleep = false;   // every wake-up batch carries the target
        break;
    case 101: m_stationTime[0] = clampInt(value, 0, 9999); break;
    case 102: m_stationTime[1] = clampInt(value, 0, 9999); break;
    case 106: m_offset = value; break;
    case 107: m_pidP = value; break;
    case 108: m_pidS = value; break;
    case 109: ++m_beeps; break;
    case 111: m_countBeep = value != 0; break;
    case 120: m_runMode = value != 0 ? 1 : 0; break;
    case 122: m_count = clampInt(value, 0, kMaxCount); break;
    case 135:
        if (value != 0) {
            abortWork();
            m_asleep = true;
        }
        break;
    case 141: m_pressRaw[0] = clampInt(value, 0, 99999); break;
    case 142: m_pressRaw[1] = clampInt(value, 0, 99999); break;
    case 144: m_segIndex[0] = clampInt(value, 0, 3); break;
    case 145: m_segIndex[1] = clampInt(value, 0, 3); break;
    case 191: m_infrared = clampInt(value, 0, 1); break;
    case 192: m_speed = clampInt(value, 0, 99); break;
    case 193: m_curtainEnabled = value != 0; break;
    case 194: m_lrDelay = clampInt(value, 0, 30); break;
    case 195:
        m_plan = clampInt(value, 0, kMaxCount);
        m_planCount = 0;
        if (m_error == 9)
            m_error = 0;
        break;
    default:
        break;
    }
}

void PressModel::applyMCode(int code)
{
    switch (code) {
    case 190:
        start();
        break;
    case 200:
        stop();
        break;
    case 210:   // reset: stop and bring the head home to the left
        abortWork();
        if (m_error == 8)
            m_error = 0;
        if (m_phase != Moving && m_station != 0)
            beginMove(0, kTravelMs);
        break;
    case 211:
        if (!m_running && m_phase == AtStation && m_station == 0 && !m_estop)
            beginMove(1, kTravelMs);
        break;
    case 777:
        if (m_error == 7)
            m_error = 0;
        break;
    case 999:   // travel calibration: a slow run that ends on the left
        if (!m_running && m_phase != Pressing && !m_estop)
            beginMove(0, 2 * kTravelMs);
        break;
    default:
        break;
    }
}

QString PressModel::start()
{
    if (m_estop)
        return QStringLiteral("emergency stop");
    if (m_preparing)
        return QStringLiteral("preparing");
    if (m_asleep)
        return QStringLiteral("asleep");
    if (m_error == 1 || m_error == 2 || m_error == 7 || m_error == 8)
        return QStringLiteral("error %1").arg(m_error);
    if (m_plan > 0 && m_planCount >= m_plan) {
        m_error = 9;
        return QStringLiteral("plan reached");
    }
    if (m_phase == AtStation && m_station != 0 && m_station != 1) {
        m_error = 8;   // head between stations: reset first
        return QStringLiteral("head not at a station");
    }
    if (m_running)
        return QString();
    m_running = true;
    if (m_phase == AtStation)
        beginPressing();
    return QString();
}

void PressModel::stop()
{
    abortWork();
}

void PressModel::abortWork()
{
    m_running = false;
    if (m_phase == Pressing) {
        m_phase = AtStation;
        m_leftMs = 0;
    }
    // A move in progress ends where it was going.
}

void PressModel::beginPressing()
{
    m_phase = Pressing;
    m_leftMs = qint64(std::max(1, segmentSeconds(m_station))) * 1000;
}

void PressModel::finishPressing()
{
    m_phase = AtStation;
    m_leftMs = 0;
    m_count = std::min(m_count + 1, kMaxCount);
    if (m_plan > 0)
        m_planCount = std::min(m_planCount + 1, kMaxCount);
    nextSegment(m_station);
    if (m_plan > 0 && m_planCount >= m_plan) {
        m_running = false;
        m_error = 9;
        return;
    }
    if (!m_running)
        return;
    if (m_runMode == 1)
        beginMove(1 - m_station, kTravelMs + m_lrDelay * 1000);
    else
        m_running = false;   // semi-automatic: one pressing per start
}

void PressModel::beginMove(int toStation, int ms)
{
    m_phase = Moving;
    m_moveTo = toStation;
    m_leftMs = ms;
}

void PressModel::finishMove()
{
    m_phase = AtStation;
    m_leftMs = 0;
    m_station = m_moveTo;
    if (m_running)
        beginPressing();
}

// A station presses with its segments in turn; with the common counter (both
// stations hold the same times and segment) one counter serves both.
void PressModel::nextSegment(int station)
{
    if (station != 0 && station != 1)
        return;
    const bool common = std::equal(m_segTime[0], m_segTime[0] + 4, m_segTime[1])
            && m_segIndex[0] == m_segIndex[1];
    const int from = m_segIndex[station];
    int next = from;
    for (int k = 1; k <= 4; ++k) {
        const int i = (from + k) % 4;
        if (m_segTime[station][i] > 0) {
            next = i;
            break;
        }
    }
    m_segIndex[station] = next;
    if (common)
        m_segIndex[1 - station] = next;
}

int PressModel::segmentSeconds(int station) const
{
    if (station != 0 && station != 1)
        station = m_moveTo == 1 ? 1 : 0;
    const int t = m_segTime[station][m_segIndex[station]];
    return t > 0 ? t : m_stationTime[station];
}

int PressModel::countdownSeconds() const
{
    if (m_phase == Pressing)
        return static_cast<int>((m_leftMs + 999) / 1000);
    return segmentSeconds(station());
}

int PressModel::actualTenths() const
{
    return static_cast<int>(std::lround(m_act));
}

int PressModel::workState() const
{
    if (m_estop)
        return EmergencyStop;
    if (m_preparing)
        return Preparing;
    return m_running || m_phase == Pressing ? Running : Idle;
}

int PressModel::station() const
{
    return m_phase == Moving ? 2 : m_station;
}

int PressModel::errorCode() const
{
    return curtainStops() ? 6 : m_error;
}

QByteArray PressModel::report() const
{
    const int st = station();
    const int fields[15][2] = {
        {99, actualTenths()},
        {100, m_target},
        {102, segmentSeconds(st)},
        {103, countdownSeconds()},
        {105, st},
        {110, workState()},
        {120, m_runMode},
        {122, m_count},
        {123, m_planCount},
        {130, errorCode()},
        {135, m_asleep ? 1 : 0},
        {143, m_phase == Pressing ? m_pressRaw[m_station] : 0},
        {144, m_segIndex[0]},
        {145, m_segIndex[1]},
        {146, kAmbient},
    };
    QByteArray out;
    out.reserve(256);
    for (int i = 0; i < 15; ++i) {
        if (i)
            out += "##";
        out += '$';
        out += QByteArray::number(fields[i][0]);
        out += '=';
        out += QByteArray::number(fields[i][1]);
    }
    return out;
}

QString PressModel::describe() const
{
    static const char *const phases[] = {"at station", "pressing", "moving"};
    QStringList l;
    l << QStringLiteral("temperature %1 C, target %2 C%3, heating %4 C/s")
             .arg(actualTenths() / 10.0, 0, 'f', 1)
             .arg(m_target / 10.0, 0, 'f', 1)
             .arg(heaterOn() ? QString() : QStringLiteral(" (heater off)"))
             .arg(m_heatPerSecond / 10.0, 0, 'f', 1);
    l << QStringLiteral("work state %1, %2, station %3, countdown %4 s, %5 mode")
             .arg(workState())
             .arg(QLatin1String(phases[m_phase]))
             .arg(station())
             .arg(countdownSeconds())
             .arg(m_runMode == 1 ? QStringLiteral("automatic") : QStringLiteral("semi-automatic"));
    l << QStringLiteral("segments left %1 %2 %3 %4 [current %5], right %6 %7 %8 %9 [current %10]")
             .arg(m_segTime[0][0]).arg(m_segTime[0][1]).arg(m_segTime[0][2]).arg(m_segTime[0][3])
             .arg(m_segIndex[0])
             .arg(m_segTime[1][0]).arg(m_segTime[1][1]).arg(m_segTime[1][2]).arg(m_segTime[1][3])
             .arg(m_segIndex[1]);
    l << QStringLiteral("station times %1/%2 s, pressure raw %3/%4")
             .arg(m_stationTime[0]).arg(m_stationTime[1]).arg(m_pressRaw[0]).arg(m_pressRaw[1]);
    l << QStringLiteral("count %1, plan %2 of %3")
             .arg(m_count).arg(m_planCount).arg(m_plan);
    l << QStringLiteral("error %1, estop %2, preparing %3, curtain %4 (function %5), asleep %6")
             .arg(errorCode())
             .arg(m_estop ? "on" : "off")
             .arg(m_preparing ? "on" : "off")
             .arg(m_curtainBlocked ? "blocked" : "clear")
             .arg(m_curtainEnabled ? "on" : "off")
             .arg(m_asleep ? "yes" : "no");
    l << QStringLiteral("correction %1, P %2, full-power difference %3, infrared %4, speed %5, move delay %6 s, countdown beep %7, beeps %8")
             .arg(m_offset).arg(m_pidP).arg(m_pidS).arg(m_infrared).arg(m_speed).arg(m_lrDelay)
             .arg(m_countBeep ? "on" : "off").arg(m_beeps);
    return l.join(QLatin1Char('\n'));
}

void PressModel::setError(int code)
{
    m_error = std::max(0, std::min(code, 99));
    if (m_error == 1 || m_error == 2 || m_error == 7)
        abortWork();
}

void PressModel::setEmergencyStop(bool on)
{
    m_estop = on;
    if (!on)
        return;
    m_running = false;
    if (m_phase == Moving)
        m_station = 2;   // stopped between the stations
    m_phase = AtStation;
    m_leftMs = 0;
}

void PressModel::setPreparing(bool on)
{
    m_preparing = on;
    if (on)
        abortWork();
}

void PressModel::setCurtainBlocked(bool blocked)
{
    m_curtainBlocked = blocked;
}

void PressModel::setActualTenths(int tenths)
{
    m_act = std::max(-400, std::min(tenths, 5000));
}

void PressModel::setTargetTenths(int tenths)
{
    m_target = std::max(0, std::min(tenths, 5000));
    m_asleep = false;
}

void PressModel::setCount(int count)
{
    m_count = std::max(0, std::min(count, kMaxCount));
}

void PressModel::setPlanCount(int count)
{
    m_planCount = std::max(0, std::min(count, kMaxCount));
}

void PressModel::setStation(int station)
{
    if (station != 0 && station != 1)
        return;
    if (m_phase != AtStation)
        m_phase = AtStation;
    m_leftMs = 0;
    m_station = station;
    if (m_running)
        beginPressing();
}
