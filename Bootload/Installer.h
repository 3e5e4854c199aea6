#pragma once

#include <QString>
#include <QStringList>

class UpdateFile;

// Installs a checked update into the program folder with a way back.
//
// Everything is prepared in <program>/.update/txn first (the new files, a copy of every
// file they replace, the list of files they add); only then is the transaction marked
// "applying" and each file renamed into place. A power cut while applying is undone by
// recover() at the next start; a finished transaction becomes .update/previous, which
// rollback() restores. Config is never written, and no file is written through a link
// inside the program folder.
//
// A version just installed is on trial (.update/trial, written before the install counts
// as applied): the session records each of its starts there and rolls it back when it
// does not stay up. The Bootload that installs an update keeps a copy of itself in
// .update/recovery, so that a new Bootload that cannot run still leaves a way back.
class Installer
{
public:
    explicit Installer(const QString &programDir);

    // Finishes or undoes a transaction a power cut left behind. What it did, one line
    // per step; empty when there was nothing to do. False when it could not (kept for
    // the next try).
    bool recover(QStringList *done);
    // Copies the update file into the state folder; only this copy is checked and unpacked,
    // so what is installed are the bytes that were checked.
    bool receive(const QString &file, QString *copy, QString *error);
    void dropReceived();
    bool install(const UpdateFile &update, QStringList *done, QString *error);
    bool rollback(QStringList *done, QString *error);

    QString installedVersion() const;
    QString stateDir() const { return m_state; }
    // The first existing part of rel below the program folder that is a link, or empty.
    QString linkOnPath(const QString &rel) const;
    // Why the update cannot be installed here without writing through a link, or empty.
    QString blockedBy(const UpdateFile &update) const;

private:
    bool restore(const QString &txn, QString *error);
    bool commit(QString *error);
    QString path(const QString &rel) const { return m_dir + QLatin1Char('/') + rel; }

    QString m_dir;
    QString m_state;
    QString m_txn;
    QString m_previous;
    QString m_received;
};
