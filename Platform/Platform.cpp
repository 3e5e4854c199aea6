#include "Platform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

#include <cstdlib>

namespace {
QString g_root;
bool g_rootSet = false;

QMutex &journalMutex()
{
    static QMutex m;
    return m;
}

QString deriveRoot()
{
    const QByteArray env = qgetenv("PRESSDECK_PANEL_ROOT");
    if (!env.isEmpty())
        return QDir::cleanPath(QDir(QString::fromLocal8Bit(env)).absolutePath());
    // Installed tree: <root>/home/tpuser/Public/Zemtor/PressDeck
    QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                  : QDir::currentPath();
    appDir = QDir::cleanPath(appDir);
    const QString project = QStringLiteral(PRESSDECK_PROJECT_DIR);
    if (appDir.endsWith(project) && appDir.length() > project.length())
        return appDir.left(appDir.length() - project.length());
    return appDir + QStringLiteral("/panel-root");
}
} // namespace

bool Platform::isPanel()
{
#ifdef PRESSDECK_PANEL
    return true;
#else
    return false;
#endif
}

QString Platform::panelRoot()
{
    if (isPanel())
        return QString();
    if (!g_rootSet) {
        g_root = deriveRoot();
        g_rootSet = true;
    }
    return g_root;
}

void Platform::setPanelRoot(const QString &root)
{
    g_root = QDir::cleanPath(QDir(root).absolutePath());
    g_rootSet = true;
}

QString Platform::path(const QString &panelPath)
{
    if (isPanel() || panelPath.isEmpty())
        return panelPath;
    if (!panelPath.startsWith(QLatin1Char('/')))
        return panelPath;   // relative paths are not panel paths
    const QString root = panelRoot();
    if (root.isEmpty() || root == QLatin1String("/"))
        return QStringLiteral("/nonexistent-panel-root") + panelPath;   // never the real tree
    if (panelPath == root || panelPath.startsWith(root + QLatin1Char('/')))
        return panelPath;   // already resolved
    return root + panelPath;
}

QString Platform::projectDir()
{
    return path(QStringLiteral(PRESSDECK_PROJECT_DIR));
}

QString Platform::journalPath()
{
    return panelRoot() + QStringLiteral("/commands.log");
}

void Platform::journal(const QString &line)
{
    if (isPanel())
        return;
    QMutexLocker lock(&journalMutex());
    QDir().mkpath(panelRoot());
    QFile f(journalPath());
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QString oneLine = line;
        oneLine.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        f.write(oneLine.toUtf8() + '\n');
    }
}

QString Platform::joinCommand(const QString &program, const QStringList &args)
{
    QStringList parts{program};
    for (const QString &a : args)
        parts << (a.contains(QLatin1Char(' ')) || a.isEmpty() ? QLatin1Char('"') + a + QLatin1Char('"') : a);
    return parts.join(QLatin1Char(' '));
}

int Platform::system(const QString &commandLine)
{
    if (!isPanel()) {
        journal(commandLine);
        return 0;
    }
    return ::system(commandLine.toLocal8Bit().constData());
}

Platform::Result Platform::run(const QString &program, const QStringList &args, int timeoutMs)
{
    Result r;
    if (!isPanel()) {
        journal(joinCommand(program, args));
        return r;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(qMin(timeoutMs, 5000))) {
        r.finished = false;
        r.exitCode = -1;
        return r;
    }
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(1000);
    }
    r.output = p.readAll();
    r.exitCode = r.finished ? p.exitCode() : -1;
    return r;
}

bool Platform::startDetached(const QString &program, const QStringList &args)
{
    if (!isPanel()) {
        journal(joinCommand(program, args));
        return true;
    }
    return QProcess::startDetached(program, args);
}
