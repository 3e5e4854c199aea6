#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

// Writes of INI files through QSettings that never wait on a lock a dead writer left.
//
// QSettings guards a write of "X.ini" with the lock file "X.ini.lock" (and
// "X.ini.lock.rmlock" while it clears a stale one) and waits until it can take it.
// A writer killed between creating the lock and writing its process id into it
// leaves an empty lock, and a restart may reuse the dead writer's process id; Qt
// calls neither stale before it is 30 s old, so the write would hold the GUI
// thread that long. A running holder keeps an flock() on its lock file and the
// kernel drops it when the holder dies, so "no flock and no other living holder"
// identifies a leftover at once.
namespace IniFile {

// Removes lockFile when no running process holds it: nobody has an flock() on it and
// it is empty or unreadable, names a process that no longer runs, names this process
// (an id reused from an earlier run) or an id now running another program. A lock of
// another living copy of the named program is left to QSettings. True when removed.
bool remove_stale_lock(const QString &lockFile);

// The stale lock files of the INI file fileName.
void release_stale_locks(const QString &fileName);

// QSettings::sync() after clearing stale locks; true when the file was written.
bool sync(QSettings &settings);

// Start-up: removes what interrupted writes left below dir (its sub-folders too when
// recursive): stale lock files and the temporary files of atomic replaces. Returns
// the paths removed.
QStringList remove_leftovers(const QString &dir, bool recursive);

// One "key=value" line of an INI file as it stands: section, key and value
// trimmed, nothing decoded.
struct PlainEntry {
    QString section;   // empty before the first section header
    QString key;
    QString value;
};

// The lines of an INI file that came from outside (a stick, a file the
// operator edits), read as plain text: no value is decoded, so "@Variant(...)",
// escapes, quotes, commas and ";" reach the caller as they are. Lines that are
// empty or start with ";" or "#" are skipped. False for text no INI file holds:
// not UTF-8, control characters other than tab, a line neither header nor key=value.
bool read_plain(const QByteArray &bytes, QList<PlainEntry> *entries);

} // namespace IniFile
