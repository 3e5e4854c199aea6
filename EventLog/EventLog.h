#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <deque>
#include <functional>

class QTimer;

// What happened at this press, and when: a journal of events kept in a CSV text
// file, newest last. Appends are gathered for a few seconds and written in one go
// (one write and one flush to disk), so normal work costs a few writes an hour and
// a crash or power cut loses at most the entries of those few seconds. Bounded:
// the newest kMaxEntries entries of the last kMaxDays days; the file is rewritten
// (atomically) only when it holds kCompactSlack lines more than that.
class EventLog : public QObject
{
    Q_OBJECT
    // Grows by one with every entry: pages bind to it to refresh.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    struct Entry {
        QDateTime time;
        QString kind;       // "alarm", "alarm_end", "estop", ... (stable words, written as they are)
        QString code;       // alarm code "E01", previous stop kind, ...
        QString value;      // duration in seconds, new name, version ...
        QString material;
        QString user;
        // Set as the entry is kept, so a page over 10,000 entries compares numbers:
        qint64 at = 0;      // time in ms since the epoch
        int group = 0;      // 0 system, 1 alarms, 2 work
    };

    static const int kMaxEntries = 10000;
    static const int kMaxDays = 90;
    static const int kCompactSlack = 1000;
    static const int kFlushDelayMs = 5000;

    // folder holds "Events.csv" and the session marker "EventSession.txt".
    explicit EventLog(const QString &folder, QObject *parent = nullptr);
    ~EventLog() override;

    // The log of this program, nullptr when none is open (module tests).
    static EventLog *instance();
    // Rises with every open: a new run of the log, whose hooks start from nothing known.
    static quint64 runs();
    // Adds an entry to the open log, if any, with the material and user in use.
    static void note(const QString &kind, const QString &code = QString(), const QString &value = QString());
    // The same, written at once: for what a reboot or power-off may follow.
    static void note_now(const QString &kind, const QString &code = QString(), const QString &value = QString());

    // Where the panel keeps it.
    static QString panel_folder();

    // Reads the journal, finds how the previous run ended, records the start with
    // it and marks this run as running. Returns the previous stop kind.
    QString open();
    // Writes what is pending and marks the run as ended cleanly.
    void close();
    bool is_open() const { return m_open; }

    void add(const Entry &entry);
    // Writes the pending entries now.
    void flush();
    int pending() const { return m_pending.size(); }
    // Delay between the first entry not yet written and the write (benchmarks shorten it).
    void set_flush_delay(int ms);

    // Oldest first.
    const std::deque<Entry> &entries() const { return m_entries; }
    int size() const { return int(m_entries.size()); }
    int revision() const { return m_revision; }

    QString journal_file() const;
    QString session_file() const;
    // Writes to disk so far: appends, compactions and session marks.
    int disk_writes() const { return m_writes; }

    // How the previous run ended: "clean", "crash", "power_cut", or "first" when
    // there was none. A run still marked as running ended without the program's say:
    // on the same boot of the system it crashed (or was killed); after a new boot the
    // watchdog's boot status tells a reset by the watchdog (the program hung or died
    // and stopped feeding it) from a power cut.
    static QString stop_kind(const QString &sessionText, const QString &bootId, bool watchdogReset);

    // --- the file format ---
    static QString header();
    static QString line(const Entry &entry);
    // False for a damaged line (cut short, wrong field count, no time).
    static bool parse(const QString &line, Entry *entry);
    static QStringList csv_fields(const QString &line, bool *ok);
    // A field quoted when needed; with guard, a text a spreadsheet would take as a
    // formula (=, +, -, @ first) is made plain text with a leading apostrophe.
    static QString csv_field(const QString &text, bool guard = false);

    // --- what the page shows (filter: "all", "alarms", "work") ---
    static QString category(const QString &kind);
    Q_INVOKABLE int count(const QString &filter);
    // Row index of the filter's entries, newest first: time, kind, code, value, material, user.
    Q_INVOKABLE QVariantMap row(const QString &filter, int index);
    // [{code, count}] of the alarms raised within the last days, most frequent first.
    Q_INVOKABLE QVariantList alarm_counts(int days = 7);

    // The log as a CSV document for the USB disk: byte-order mark, header, oldest first.
    QByteArray export_csv(const QStringList &header) const;

    // Tests and benchmarks set the clock.
    void set_clock(std::function<QDateTime()> now) { m_now = std::move(now); }
    QDateTime now() const { return m_now(); }

signals:
    void changed();
    // One entry, as JSON, for those who pass it on.
    void added(const QByteArray &json);

private:
    bool append(const QString &text);
    void compact();
    void trim();
    void keep(Entry &e);
    bool write_session(const QString &state);
    const QVector<int> &index(const QString &filter);

    QString m_folder;
    std::function<QDateTime()> m_now;
    std::deque<Entry> m_entries;
    QStringList m_pending;
    int m_fileLines = 0;      // entry lines in the file
    int m_writes = 0;
    int m_revision = 0;
    bool m_open = false;
    QTimer *m_flush = nullptr;
    // Filter -> entry positions, newest first; rebuilt when the revision moved.
    QString m_indexFilter;
    int m_indexRevision = -1;
    QVector<int> m_index;
};
