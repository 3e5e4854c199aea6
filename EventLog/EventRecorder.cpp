/*
 * Tracks the on/off states the controller and machine control report (error, light curtain,
 * emergency stop, silence, sleep) and turns each change into event-log entries through
 * EventLog::note. A hook passes the new code, or an empty string for off. change() compares it
 * with the stored span, writes the end entry with the seconds the old span lasted, then the begin
 * entry of the new one. The state sits in file-scope globals tied to the log's run counter, so a
 * log opened anew clears it before the next change is judged. Restarts and setting changes are
 * noted directly, without state.
 */
#include "EventRecorder.h"

#include "EventLog.h"

#include <QDateTime>

namespace {
// One state that begins and ends; since is set at every change, on or off, and gives the duration
// of the next end entry.
struct Span {
    QString code;       // empty: not on
    QDateTime since;
};

struct State {
    Span error;
    Span curtain;
    Span estop;
    Span silence;
    Span sleep;
};
// Shared by every hook; reset() and a new log run both replace it with all spans off.
State g_state;
quint64 g_run = 0;   // the log run g_state belongs to

// Zero-pads to two digits: 6 gives "E06", 12 gives "E12", 123 gives "E123".
QString alarm_code(int code)
{
    return QStringLiteral("E%1").arg(code, 2, 10, QLatin1Char('0'));
}

// Whole seconds from since to the log's clock, never negative: a clock set back gives "0". Only
// called from change() after it has found a log open.
QString seconds_since(const QDateTime &since)
{
    EventLog *log = EventLog::instance();
    return QString::number(qMax<qint64>(0, since.secsTo(log->now())));
}

// Begins or ends span: code empty ends it.
void change(Span &span, const QString &code, const QString &begin, const QString &end)
{
    EventLog *log = EventLog::instance();
    if (!log)
        return;
    if (g_run != EventLog::runs()) {
        // A log opened anew: nothing is known to be on.
        g_state = State();
        g_run = EventLog::runs();
    }
    // The same code again is no change. A switch from one non-empty code to another (E01 to E03)
    // ends the old span and begins the new one in this one call.
    if (span.code == code)
        return;
    if (!span.code.isEmpty())
        EventLog::note(end, span.code, seconds_since(span.since));
    span.code = code;
    span.since = log->now();
    if (!code.isEmpty())
        EventLog::note(begin, code);
}
} // namespace

void EventRecorder::reset()
{
    g_state = State();
}

// A curtain code clears the error span and sets the curtain span, so an error followed by code 6
// writes alarm_end and then curtain; code 0 ends both.
void EventRecorder::controller_error(int code)
{
    // The light curtain arrives as code 6 but is no fault of the press.
    const bool curtain = code == 6;
    change(g_state.error, code == 0 || curtain ? QString() : alarm_code(code), QStringLiteral("alarm"),
           QStringLiteral("alarm_end"));
    change(g_state.curtain, curtain ? alarm_code(code) : QString(), QStringLiteral("curtain"),
           QStringLiteral("curtain_end"));
}

// Only state 2 counts; any other state ends an emergency stop that is on.
void EventRecorder::controller_work_state(int state)
{
    change(g_state.estop, state == 2 ? QStringLiteral("estop") : QString(), QStringLiteral("estop"),
           QStringLiteral("estop_end"));
}

void EventRecorder::controller_silent(bool silent)
{
    change(g_state.silence, silent ? QStringLiteral("silence") : QString(), QStringLiteral("silence"),
           QStringLiteral("silence_end"));
}

void EventRecorder::controller_restart(const QString &why)
{
    EventLog::note(QStringLiteral("controller_restart"), why);
}

// The begin entry carries E05 as its code.
void EventRecorder::asleep(bool on)
{
    change(g_state.sleep, on ? QStringLiteral("E05") : QString(), QStringLiteral("sleep"), QStringLiteral("wake"));
}

// Only these three store keys give entries; the new value goes in the value field and the code
// stays empty.
void EventRecorder::setting_changed(const QString &key, const QString &value)
{
    if (key == QLatin1String("m_strMaterialSelName"))
        EventLog::note(QStringLiteral("material"), QString(), value);
    else if (key == QLatin1String("m_curUserName"))
        EventLog::note(QStringLiteral("user"), QString(), value);
    else if (key == QLatin1String("m_nLanguage"))
        EventLog::note(QStringLiteral("language"), QString(), value);
}
