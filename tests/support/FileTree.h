#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Every entry below dir (relative path -> content of a file, "<dir>" for a folder,
// the target of a link, which is not followed), for before/after comparisons.
inline QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi = it.fileInfo();
        QFile f(p);
        m.insert(QDir(dir).relativeFilePath(p),
                 fi.isSymLink() ? "-> " + fi.symLinkTarget().toUtf8()
                 : fi.isFile() && f.open(QIODevice::ReadOnly) ? f.readAll()
                                                             : QByteArray("<dir>"));
    }
    return m;
}
