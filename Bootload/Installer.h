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
// rollback() restores. Config is never written.
class Installer
{
public:
    explicit Installer(const QString &programDir);

    // Finishes or undoes a transaction a power cut left behind. What it did, one line
    // per step; empty when there was nothing to do. False when it could not (kept for
    // the next try).
    bool recover(QStringList *done);
    bool install(const UpdateFile &update, QStringList *done, QString *error);
    bool rollback(QStringList *done, QString *error);

    QString installedVersion() const;
    QString stateDir() const { return m_state; }

private:
    bool restore(const QString &txn, QString *error);
    bool commit(QString *error);
    QString path(const QString &rel) const { return m_dir + QLatin1Char('/') + rel; }

    QString m_dir;
    QString m_state;
    QString m_txn;
    QString m_previous;
};
