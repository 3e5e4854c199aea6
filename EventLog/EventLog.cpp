/*
 * Keeps an event journal as a CSV file of one line per entry, with a session file recording
 * whether the program stopped cleanly. open loads the journal, drops damaged lines and entries
 * that are over the count or too old, and rewrites the file when anything was dropped. It then
 * reads the last session to say how the previous run ended, marks the session "running" and
 * becomes the global log that note() writes to. add keeps each entry in memory, queues its line
 * and starts a single-shot timer. flush then appends the queued lines with a data sync, or
 * rewrites the whole file once it has grown past its slack. close flushes, marks the session
 * "clean" and unregisters the log. The page methods read the in-memory entries through a
 * per-filter index cached against a revision counter.
 */
#include "EventLog.h"

#include "Platform.h"
#include "atomic_file.h"
#include "csv_text.h"
#include "global_para.h"
#include "split_text.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <map>
#include <unistd.h>

namespace {
// The log note() writes to. It is set by open and cleared by close or the destructor of that same
// log.
EventLog *g_log = nullptr;
// Counts the opens in this process. It is never reset.
quint64 g_runs = 0;

const char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
const int kFields = 6;

// Reads at most 4096 bytes, trimmed. It gives an empty string when the file cannot be opened.
QString read_text(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(4096)).trimmed();
}

QString boot_id()
{
    return read_text(Platform::path(Platform::PanelPath::BootId));
}

// The watchdog driver's boot status carries WDIOF_CARDRESET when it reset the board.
bool watchdog_reset()
{
    const QString text = read_text(Platform::path(Platform::PanelPath::WatchdogStatus));
    bool ok = false;
    // Base 0 accepts decimal or "0x"-prefixed text.
    const int flags = text.toInt(&ok, 0);
    return ok && (flags & 0x0020);
}
} // namespace

// m_now is the clock that add, trim and alarm_counts read.
EventLog::EventLog(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_now([] { return QDateTime::currentDateTime(); })
{
    // A single-shot timer, so several adds within the delay are written together by one flush.
    m_flush = new QTimer(this);
    m_flush->setSingleShot(true);
    m_flush->setInterval(kFlushDelayMs);
    connect(m_flush, &QTimer::timeout, this, &EventLog::flush);
}

void EventLog::set_flush_delay(int ms)
{
    m_flush->setInterval(ms);
}

EventLog::~EventLog()
{
    // Closing marks the session "clean", so destroying an open log counts as a clean stop on the
    // next open.
    if (m_open)
        close();
    if (g_log == this)
        g_log = nullptr;
}

EventLog *EventLog::instance()
{
    return g_log;
}

quint64 EventLog::runs()
{
    return g_runs;
}

QString EventLog::panel_folder()
{
    return Platform::path(Platform::PanelPath::EventLog);
}

// Does nothing until some log is open. The material and user come from the global store, and the
// user defaults to "Guest".
void EventLog::note(const QString &kind, const QString &code, const QString &value)
{
    if (!g_log)
        return;
    GlobalPara *p = GlobalPara::get_instance();
    Entry e;
    e.kind = kind;
    e.code = code;
    e.value = value;
    e.material = p->try_get_para(QStringLiteral("m_strMaterialSelName"), QString());
    e.user = p->try_get_para(QStringLiteral("m_curUserName"), QStringLiteral("Guest"));
    g_log->add(e);
}

// Writes at once, for events after which the program may not get the chance to flush.
void EventLog::note_now(const QString &kind, const QString &code, const QString &value)
{
    note(kind, code, value);
    if (g_log)
        g_log->flush();
}

QString EventLog::journal_file() const
{
    return m_folder + QStringLiteral("/Events.csv");
}

QString EventLog::session_file() const
{
    return m_folder + QStringLiteral("/EventSession.txt");
}

// Decides from the session file's first two lines. "clean" gives clean, and anything other than
// "running" (including a missing file) gives first. For "running", the same boot id or a watchdog
// reset gives crash, because the process died while the board kept running. A different boot id
// gives power_cut.
QString EventLog::stop_kind(const QString &sessionText, const QString &bootId, bool watchdogReset)
{
    const QStringList lines = split_text(sessionText, QLatin1Char('\n'));
    const QString state = lines.value(0).trimmed();
    if (state == QLatin1String("clean"))
        return QStringLiteral("clean");
    if (state != QLatin1String("running"))
        return QStringLiteral("first");
    if (lines.value(1).trimmed() == bootId || watchdogReset)
        return QStringLiteral("crash");
    return QStringLiteral("power_cut");
}

QString EventLog::open()
{
    QDir().mkpath(m_folder);
    m_entries.clear();
    m_pending.clear();
    m_fileLines = 0;
    bool damaged = false;
    QFile f(journal_file());
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray data = f.readAll();
        f.close();
        // A power cut in the middle of an append leaves a last line without its end.
        damaged = !data.isEmpty() && !data.endsWith('\n');
        // The header line is skipped only as the first line. Lines that do not parse mark the file
        // damaged instead of stopping the read.
        const QStringList lines = split_text(QString::fromUtf8(data), QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString &l = lines.at(i);
            if (l.isEmpty() || (i == 0 && l == header()))
                continue;
            Entry e;
            if (parse(l, &e)) {
                keep(e);
                m_entries.push_back(e);
                ++m_fileLines;
            } else {
                damaged = true;
            }
        }
    }
    // m_fileLines is not lowered by trim. If size() drops below read, the file holds entries
    // memory no longer has, and it is rewritten.
    const int read = m_fileLines;
    trim();
    if (damaged || size() < read) {
        if (damaged)
            qDebug() << "event log: damaged lines dropped from" << journal_file();
        compact();
    }

    // The previous run's state must be read before write_session overwrites it with "running".
    const QString previous = stop_kind(read_text(session_file()), boot_id(), watchdog_reset());
    write_session(QStringLiteral("running"));
    m_open = true;
    g_log = this;
    ++g_runs;
    // The start entry records how the last run ended, with this build's version as its value.
    note(QStringLiteral("start"), previous, QStringLiteral(PRESSDECK_VERSION));
    return previous;
}

void EventLog::close()
{
    m_flush->stop();
    flush();
    write_session(QStringLiteral("clean"));
    m_open = false;
    if (g_log == this)
        g_log = nullptr;
}

void EventLog::add(const Entry &entry)
{
    Entry e = entry;
    // An entry without a time is stamped from m_now.
    if (!e.time.isValid())
        e.time = m_now();
    // Whole seconds, as written: what is shown now is what is read back later.
    e.time = QDateTime::fromString(e.time.toString(QLatin1String(kTimeFormat)), QLatin1String(kTimeFormat));
    keep(e);
    m_entries.push_back(e);
    m_pending << line(e);
    trim();
    // Bumping the revision makes index() rebuild on its next call.
    ++m_revision;
    if (!m_flush->isActive())
        m_flush->start();
    emit changed();
    QJsonObject o;
    // The time is sent as ISO text with its UTC offset.
    o.insert(QStringLiteral("time"), e.time.toOffsetFromUtc(e.time.offsetFromUtc()).toString(Qt::ISODate));
    o.insert(QStringLiteral("kind"), e.kind);
    o.insert(QStringLiteral("code"), e.code);
    o.insert(QStringLiteral("value"), e.value);
    o.insert(QStringLiteral("material"), e.material);
    o.insert(QStringLiteral("user"), e.user);
    emit added(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void EventLog::flush()
{
    // Stops the timer, so a direct call also cancels the pending timed one.
    m_flush->stop();
    if (m_pending.isEmpty())
        return;
    // When the file would grow past kMaxEntries + kCompactSlack lines, the whole file is rewritten
    // from m_entries instead. That already holds the queued entries, so nothing queued is lost.
    if (m_fileLines + m_pending.size() > kMaxEntries + kCompactSlack) {
        compact();
        return;
    }
    // The header is written only when the file is empty or missing, and nothing has been counted
    // as written to it.
    QString text = m_fileLines == 0 && !QFileInfo(journal_file()).size() ? header() + QLatin1Char('\n') : QString();
    text += m_pending.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (append(text)) {
        m_fileLines += m_pending.size();
        m_pending.clear();
    } else {
        qDebug() << "event log: cannot append to" << journal_file();
        // Kept: the next entry tries again.
    }
}

bool EventLog::append(const QString &text)
{
    QDir().mkpath(m_folder);
    QFile f(journal_file());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = text.toUtf8();
    // fdatasync puts the bytes on disk before the lines are counted as written.
    const bool ok = f.write(bytes) == bytes.size() && f.flush() && ::fdatasync(f.handle()) == 0;
    ++m_writes;
    return ok;
}

// Writes a temporary file and has AtomicFile::replace put it in place. A cut during the rewrite
// leaves either the old file or the new one.
void EventLog::compact()
{
    QDir().mkpath(m_folder);
    const bool ok = AtomicFile::replace(journal_file(), [this](const QString &tmp) {
        QFile f(tmp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QString text = header() + QLatin1Char('\n');
        for (const Entry &e : m_entries)
            text += line(e) + QLatin1Char('\n');
        const QByteArray bytes = text.toUtf8();
        return f.write(bytes) == bytes.size() && f.flush();
    });
    ++m_writes;
    if (ok) {
        // After a rewrite the file holds exactly the in-memory entries, and nothing is queued.
        m_fileLines = size();
        m_pending.clear();
    } else {
        qDebug() << "event log: cannot rewrite" << journal_file();
    }
}

void EventLog::keep(Entry &e)
{
    // at and group are the values trim, index and alarm_counts compare, kept so they are not
    // recomputed for each entry.
    e.at = e.time.toMSecsSinceEpoch();
    const QString c = category(e.kind);
    e.group = c == QLatin1String("alarms") ? 1 : c == QLatin1String("work") ? 2 : 0;
}

void EventLog::trim()
{
    // The count limit applies first, then the age limit. Both pop from the front, which works
    // because entries are kept oldest first.
    while (size() > kMaxEntries)
        m_entries.pop_front();
    const qint64 oldest = m_now().addDays(-kMaxDays).toMSecsSinceEpoch();
    while (!m_entries.empty() && m_entries.front().at < oldest)
        m_entries.pop_front();
}

bool EventLog::write_session(const QString &state)
{
    QDir().mkpath(m_folder);
    // The boot id is stored beside the state, so stop_kind can tell a crash in the same boot from
    // a power cut.
    const QString text = state + QLatin1Char('\n') + boot_id() + QLatin1Char('\n');
    ++m_writes;
    return AtomicFile::replace(session_file(), [&text](const QString &tmp) {
        QFile f(tmp);
        const QByteArray bytes = text.toUtf8();
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
    });
}

// ---------------------------------------------------------------- format

QString EventLog::header()
{
    return QStringLiteral("time,kind,code,value,material,user");
}

QString EventLog::csv_field(const QString &text, bool guard)
{
    return csv_cell(text, guard);
}

QString EventLog::line(const Entry &e)
{
    // One entry is one line: a line break inside a name would cut it in two.
    auto field = [](QString t) {
        // Line breaks become spaces, so an entry always stays one line and open can split the file
        // by '\n'.
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        return csv_field(t);
    };
    return QStringList{e.time.toString(QLatin1String(kTimeFormat)), field(e.kind), field(e.code), field(e.value),
                       field(e.material), field(e.user)}
        .join(QLatin1Char(','));
}

// A quote opens a quoted field only as a field's first character. A doubled quote inside a quoted
// field is one quote. `a,"b""c",d` gives a, b"c, d. Text after a closing quote or an unclosed
// quote sets *ok false.
QStringList EventLog::csv_fields(const QString &line, bool *ok)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    bool wasQuoted = false;
    *ok = true;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == QLatin1Char('"') && cur.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            out << cur;
            cur.clear();
            wasQuoted = false;
        } else if (wasQuoted) {
            *ok = false;   // text after a closing quote
            return out;
        } else {
            cur += c;
        }
    }
    if (quoted)
        *ok = false;
    out << cur;
    return out;
}

bool EventLog::parse(const QString &text, Entry *entry)
{
    bool ok = false;
    const QStringList f = csv_fields(text, &ok);
    // A line must have exactly six fields, a valid time and a non-empty kind.
    if (!ok || f.size() != kFields)
        return false;
    const QDateTime t = QDateTime::fromString(f.at(0), QLatin1String(kTimeFormat));
    if (!t.isValid() || f.at(1).isEmpty())
        return false;
    *entry = Entry{t, f.at(1), f.at(2), f.at(3), f.at(4), f.at(5)};
    return true;
}

// ---------------------------------------------------------------- the page

QString EventLog::category(const QString &kind)
{
    static const QStringList alarms{"alarm", "alarm_end", "estop", "estop_end", "curtain", "curtain_end",
                                    "silence", "silence_end", "controller_restart"};
    static const QStringList work{"work_start", "work_stop", "sleep", "wake", "material", "user"};
    if (alarms.contains(kind))
        return QStringLiteral("alarms");
    if (work.contains(kind))
        return QStringLiteral("work");
    return QStringLiteral("system");
}

const QVector<int> &EventLog::index(const QString &filter)
{
    // The cache is reused only for the same filter at the same revision. Any add invalidates it.
    if (filter == m_indexFilter && m_indexRevision == m_revision)
        return m_index;
    m_index.clear();
    m_index.reserve(size());
    // "alarms" and "work" select their group. Any other filter shows every entry.
    const int group = filter == QLatin1String("alarms") ? 1 : filter == QLatin1String("work") ? 2 : -1;
    // Walks backwards, so row 0 is the newest entry.
    for (int i = size() - 1; i >= 0; --i) {
        if (group < 0 || m_entries[size_t(i)].group == group)
            m_index << i;
    }
    m_indexFilter = filter;
    m_indexRevision = m_revision;
    return m_index;
}

int EventLog::count(const QString &filter)
{
    return index(filter).size();
}

QVariantMap EventLog::row(const QString &filter, int i)
{
    const QVector<int> &idx = index(filter);
    if (i < 0 || i >= idx.size())
        return QVariantMap();
    const Entry &e = m_entries[size_t(idx.at(i))];
    return QVariantMap{{QStringLiteral("time"), e.time.toString(QLatin1String(kTimeFormat))},
                       {QStringLiteral("kind"), e.kind},
                       {QStringLiteral("code"), e.code},
                       {QStringLiteral("value"), e.value},
                       {QStringLiteral("material"), e.material},
                       {QStringLiteral("user"), e.user}};
}

QVariantList EventLog::alarm_counts(int days)
{
    const qint64 since = m_now().addDays(-days).toMSecsSinceEpoch();
    std::map<QString, int> counts;
    // Walks from the newest entry and stops at the first one older than the window, relying on
    // entries being in time order.
    for (auto it = m_entries.rbegin(); it != m_entries.rend() && it->at >= since; ++it) {
        if (it->group != 1)
            continue;
        // An alarm counts under its code. An estop, curtain or silence counts under its kind. The
        // _end kinds and controller_restart are not counted.
        if (it->kind == QLatin1String("alarm"))
            ++counts[it->code];
        else if (it->kind == QLatin1String("estop") || it->kind == QLatin1String("curtain")
                 || it->kind == QLatin1String("silence"))
            ++counts[it->kind];
    }
    QVector<QPair<int, QString>> sorted;
    // The count is negated, so sorting the pairs puts the highest count first and orders ties by
    // name. {E1:3, estop:5} gives estop 5, then E1 3.
    for (const auto &c : counts)
        sorted << qMakePair(-c.second, c.first);
    std::sort(sorted.begin(), sorted.end());
    QVariantList out;
    for (const auto &c : sorted)
        out << QVariantMap{{QStringLiteral("code"), c.second}, {QStringLiteral("count"), -c.first}};
    return out;
}

QByteArray EventLog::export_csv(const QStringList &head) const
{
    QStringList h;
    for (const QString &t : head)
        h << csv_field(t);
    // Uses the caller's column titles and CRLF line ends. The value fields are written with the
    // guard set.
    QString text = h.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const Entry &e : m_entries) {
        text += QStringList{e.time.toString(QLatin1String(kTimeFormat)), csv_field(e.kind, true),
                            csv_field(e.code, true), csv_field(e.value, true), csv_field(e.material, true),
                            csv_field(e.user, true)}
                    .join(QLatin1Char(','))
            + QStringLiteral("\r\n");
    }
    // Prefixes the UTF-8 byte order mark.
    return "\xEF\xBB\xBF" + text.toUtf8();
}
