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
#include <unistd.h>

namespace {
QString g_root;
bool g_rootSet = false;

QMutex &journalMutex()
{
    static QMutex m;
    return m;
}

// Where a link points, made absolute; readlink(2) itself, as the Qt call for it
// moved to a symbol the panel's Qt 5.12 lacks.
QString link_target(const QString &link)
{
    QByteArray buf(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buf.data(), static_cast<size_t>(buf.size()));
    if (n <= 0 || n >= buf.size())
        return QString();
    QString t = QFile::decodeName(buf.left(static_cast<int>(n)));
    if (!t.startsWith(QLatin1Char('/')))
        t = QFileInfo(link).absolutePath() + QLatin1Char('/') + t;
    return QDir::cleanPath(t);
}

QString deriveRoot()
{
    const QByteArray env = qgetenv("PRESSDECK_PANEL_ROOT");
    if (!env.isEmpty())
        return QDir::cleanPath(QDir(QString::fromLocal8Bit(env)).absolutePath());
    // Installed tree: <root><project dir>/PressDeck
    QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                  : QDir::currentPath();
    appDir = QDir::cleanPath(appDir);
    const QString project = Platform::panelPath(Platform::PanelPath::ProjectDir);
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
    // Collapsed against "/" first: no number of ".." climbs above the root.
    QString clean = QDir::cleanPath(QLatin1Char('/') + panelPath);
    while (clean == QLatin1String("/..") || clean.startsWith(QLatin1String("/../")))
        clean = clean.mid(3);
    if (clean.isEmpty())
        clean = QStringLiteral("/");
    const QString root = panelRoot();
    if (root.isEmpty() || root == QLatin1String("/"))
        return QStringLiteral("/nonexistent-panel-root") + clean;   // never the real tree
    // A folder given with its trailing "/" keeps it: callers append names.
    const QString slash = panelPath.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    if (clean == root || clean.startsWith(root + QLatin1Char('/')))
        return clean + slash;   // already resolved
    return clean == QLatin1String("/") ? root + QLatin1Char('/') : root + clean + slash;
}

QString Platform::resolved(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString tail;   // the part that does not exist (yet)
    for (int links = 0; links < 40;) {
        const QFileInfo fi(p);
        if (fi.exists()) {
            const QString c = fi.canonicalFilePath();
            if (c.isEmpty())
                return QString();
            if (tail.isEmpty())
                return c;
            return c == QLatin1String("/") ? c + tail : c + QLatin1Char('/') + tail;
        }
        if (fi.isSymLink()) {
            // A dangling link: what is created through it lands where it points.
            p = link_target(p);
            if (p.isEmpty())
                return QString();
            ++links;
            continue;
        }
        const int cut = p.lastIndexOf(QLatin1Char('/'));
        if (cut < 0)
            return QString();
        const QString name = p.mid(cut + 1);
        tail = tail.isEmpty() ? name : name + QLatin1Char('/') + tail;
        p = cut == 0 ? QStringLiteral("/") : p.left(cut);
    }
    return QString();
}

bool Platform::lies_in(const QString &path, const QString &folder, bool orSame)
{
    auto below = [orSame](const QString &p, const QString &f) {
        if (p.isEmpty() || f.isEmpty())
            return false;
        if (p == f)
            return orSame;
        return p.startsWith(f == QLatin1String("/") ? f : f + QLatin1Char('/'));
    };
    const auto written = [](const QString &p) { return p.isEmpty() ? p : QDir::cleanPath(QFileInfo(p).absoluteFilePath()); };
    return below(written(path), written(folder)) && below(resolved(path), resolved(folder));
}

QString Platform::panelPath(PanelPath which)
{
    const QString project = QStringLiteral(PRESSDECK_PROJECT_DIR);
    switch (which) {
    case PanelPath::Watchdog: return QStringLiteral("/dev/watchdog");
    case PanelPath::SerialPort: return QStringLiteral("/dev/ttyS3");
    case PanelPath::DeviceDir: return QStringLiteral("/dev");
    case PanelPath::Buzzer: return QStringLiteral("/sys/class/gpio/gpio362/value");
    case PanelPath::BacklightParam: return QStringLiteral("/sys/kernel/debug/dispdbg/param");
    case PanelPath::BacklightStart: return QStringLiteral("/sys/kernel/debug/dispdbg/start");
    case PanelPath::UsbDisk: return QStringLiteral("/mnt/disk");
    case PanelPath::UsbLanguage: return QStringLiteral("/mnt/disk/Language");
    case PanelPath::ProjectDir: return project;
    case PanelPath::ConfigDir: return project + QStringLiteral("/Config");
    case PanelPath::TechLibrary: return project + QStringLiteral("/Config/TechLibrary");
    case PanelPath::MainMaterial: return project + QStringLiteral("/Config/TechLibrary/MainMaterial");
    case PanelPath::LanguageDir: return project + QStringLiteral("/Language");
    case PanelPath::UpdateProgram: return project + QStringLiteral("/Bootload");
    case PanelPath::FixMarker: return QStringLiteral("/home/tpuser/fixNoAudioOutput.txt");
    case PanelPath::ClockDiagnostics: return QStringLiteral("/home/tpuser/qmo_test.txt");
    case PanelPath::SlimConf: return QStringLiteral("/etc/slim.conf");
    case PanelPath::AlarmSound: return QStringLiteral("/home/tpuser/Music/44.wav");
    case PanelPath::TelemetryConfig: return project + QStringLiteral("/Config/Telemetry.ini");
    case PanelPath::TelemetryQueue: return project + QStringLiteral("/Config/TelemetryQueue.ini");
    case PanelPath::EventLog: return project + QStringLiteral("/Config/Events");
    case PanelPath::BootId: return QStringLiteral("/proc/sys/kernel/random/boot_id");
    case PanelPath::WatchdogStatus: return QStringLiteral("/sys/class/watchdog/watchdog0/bootstatus");
    }
    return QString();
}

QString Platform::path(PanelPath which)
{
    return path(panelPath(which));
}

QString Platform::projectDir()
{
    return path(PanelPath::ProjectDir);
}

bool Platform::mounted(PanelPath which)
{
    const QString dir = path(which);
    if (!QFileInfo(dir).isDir())
        return false;
    if (!isPanel())
        return true;
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    // "device mount-point type options ..."; a space in a mount point is written "\040".
    const QByteArray point = QDir::cleanPath(dir).replace(QLatin1Char(' '), QStringLiteral("\\040")).toLocal8Bit();
    while (!mounts.atEnd()) {
        const QByteArray line = mounts.readLine();
        const int from = line.indexOf(' ') + 1;
        const int to = from > 0 ? line.indexOf(' ', from) : -1;
        if (to > from && line.mid(from, to - from) == point)
            return true;
    }
    return false;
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
