// Bootload: the update program the panel's software update runs.
//
//   Bootload                       install the update file from the USB disk
//   Bootload --file <update>       install the named update file
//   Bootload --check <update>      only check a file
//   Bootload --recover             finish or undo an update a power cut interrupted
//   Bootload --rollback            go back to the version kept by the last update
//   Bootload --make <out> --from <dir> --version <v> [--target-name <t>] [--needs-qt <v>]
//                                  pack an update
//   Bootload --target              print the target this program accepts
// --root <dir> puts every panel path below <dir>; a desktop build needs it (or
// PRESSDECK_PANEL_ROOT) and never touches this machine's own folders.
//
// Exit status: 0 done, 1 no update file, 2 file refused (nothing changed),
// 3 install failed (previous version in place), 4 usage or state error.
#include "FileSync.h"
#include "Installer.h"
#include "Steps.h"
#include "UpdateFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <fcntl.h>
#include <gnu/libc-version.h>
#include <unistd.h>

namespace {
const QString kProgramDir = QStringLiteral("/home/tpuser/Public/Zemtor");
const QString kUsbDisk = QStringLiteral("/mnt/disk");
const QString kDefaultUpdateName = QStringLiteral("KestrelK9Max");

enum Exit { Done = 0, NoFile = 1, Refused = 2, Failed = 3, Usage = 4 };

// Says what happened on standard output, in the program folder's Bootload.log and,
// for whoever brought the stick, in Bootload-report.txt on the disk.
class Report
{
public:
    void line(const QString &text)
    {
        const QString stamped = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss "))
                                + text;
        std::printf("Bootload: %s\n", qPrintable(text));
        std::fflush(stdout);
        m_lines << stamped;
    }
    void lines(const QStringList &texts)
    {
        for (const QString &t : texts)
            line(t);
    }
    void saveTo(const QString &file) const
    {
        if (m_lines.isEmpty() || !QFileInfo(QFileInfo(file).absolutePath()).isDir())
            return;
        // Never through a link: it could lead anywhere the panel's account may write.
        const int fd = ::open(QFile::encodeName(file).constData(),
                              O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        const QByteArray text = (m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        for (qint64 at = 0; at < text.size();) {
            const ssize_t n = ::write(fd, text.constData() + at, size_t(text.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        ::fsync(fd);
        ::close(fd);
    }

private:
    QStringList m_lines;
};

// The file the software update looks for: m_sUpdFile of the global store. Read as
// plain text so that nothing in the configuration tree is ever written.
QString updateFileName(const QString &programDir)
{
    QFile f(programDir + QStringLiteral("/Config/GlobalPara.ini"));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bool general = false;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.startsWith(QLatin1Char('[')))
                general = line == QLatin1String("[General]");
            else if (general && line.startsWith(QLatin1String("m_sUpdFile="))) {
                QString v = line.mid(11).trimmed();
                if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                    v = v.mid(1, v.size() - 2);
                if (!v.isEmpty() && !v.contains(QLatin1Char('/')))
                    return v;
            }
        }
    }
    return kDefaultUpdateName;
}

QString takeValue(QStringList &args, const QString &option)
{
    const int i = args.indexOf(option);
    if (i < 0 || i + 1 >= args.size())
        return QString();
    const QString v = args.at(i + 1);
    args.removeAt(i + 1);
    args.removeAt(i);
    return v;
}

bool takeFlag(QStringList &args, const QString &option)
{
    return args.removeAll(option) > 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const QString target = QStringLiteral(PRESSDECK_UPDATE_TARGET);

    if (takeFlag(args, QStringLiteral("--target"))) {
        std::printf("%s\n", qPrintable(target));
        return Done;
    }
    if (args.contains(QStringLiteral("--make"))) {
        const QString out = takeValue(args, QStringLiteral("--make"));
        const QString from = takeValue(args, QStringLiteral("--from"));
        const QString version = takeValue(args, QStringLiteral("--version"));
        const QString makeTarget = takeValue(args, QStringLiteral("--target-name"));
        const QString needsQt = takeValue(args, QStringLiteral("--needs-qt"));
        if (out.isEmpty() || from.isEmpty() || version.isEmpty() || !args.isEmpty()) {
            std::fprintf(stderr, "usage: Bootload --make <out> --from <dir> --version <v> [--target-name <t>] [--needs-qt <v>]\n");
            return Usage;
        }
        QString error;
        if (!UpdateFile::make(from, out, makeTarget.isEmpty() ? target : makeTarget, version, needsQt, &error)) {
            std::fprintf(stderr, "Bootload: %s\n", qPrintable(error));
            return Failed;
        }
        std::printf("Bootload: wrote %s (version %s)\n", qPrintable(out), qPrintable(version));
        return Done;
    }

    QString root = takeValue(args, QStringLiteral("--root"));
#ifndef PRESSDECK_PANEL
    if (root.isEmpty())
        root = qEnvironmentVariable("PRESSDECK_PANEL_ROOT");
    if (root.isEmpty() || QDir::cleanPath(QDir(root).absolutePath()) == QLatin1String("/")) {
        std::fprintf(stderr, "Bootload: a desktop build needs a panel root (--root or PRESSDECK_PANEL_ROOT)\n");
        return Usage;
    }
#endif
    root = root.isEmpty() ? QString() : QDir::cleanPath(QDir(root).absolutePath());
    const QString programDir = root + kProgramDir;
    const QString disk = root + kUsbDisk;

    const QString checkFile = takeValue(args, QStringLiteral("--check"));
    const bool recoverOnly = takeFlag(args, QStringLiteral("--recover"));
    const bool rollback = takeFlag(args, QStringLiteral("--rollback"));
    QString file = takeValue(args, QStringLiteral("--file"));
    if (!args.isEmpty()) {
        std::fprintf(stderr, "Bootload: unknown arguments: %s\n", qPrintable(args.join(QLatin1Char(' '))));
        return Usage;
    }

    // What this panel runs the update's binaries with.
    const QString glibc = QString::fromLatin1(gnu_get_libc_version());
    const QString qt = QString::fromLatin1(qVersion());

    if (!checkFile.isEmpty()) {
        UpdateFile update;
        if (!update.load(checkFile, target)) {
            std::printf("Bootload: %s: %s\n", qPrintable(checkFile), qPrintable(update.error()));
            return Refused;
        }
        const QString unmet = update.unmetNeed(glibc, qt);
        if (!unmet.isEmpty()) {
            std::printf("Bootload: %s: %s\n", qPrintable(checkFile), qPrintable(unmet));
            return Refused;
        }
        std::printf("Bootload: %s: version %s for %s, %d files, intact\n", qPrintable(checkFile),
                    qPrintable(update.version()), qPrintable(target), update.entries().size());
        return Done;
    }
    if (!QFileInfo(programDir).isDir()) {
        std::fprintf(stderr, "Bootload: no program folder %s\n", qPrintable(programDir));
        return Usage;
    }

    Installer installer(programDir);
    if (!installer.linkOnPath(QStringLiteral(".update")).isEmpty()) {
        std::fprintf(stderr, "Bootload: %s is a link; nothing done\n", qPrintable(installer.stateDir()));
        return Usage;
    }
    Report report;
    QStringList done;
    QString error;
    int status = Done;
    const bool recovered = installer.recover(&done);
    report.lines(done);
    done.clear();

    if (!recovered) {
        status = Failed;
    } else if (rollback) {
        if (installer.rollback(&done, &error))
            report.lines(done);
        else {
            report.line(QStringLiteral("rollback not possible: %1").arg(error));
            status = Failed;
        }
    } else if (!recoverOnly) {
        // The program quits after running this: whatever happens, the session starts it again.
        QDir().mkpath(installer.stateDir());
        FileSync::writeFile(installer.stateDir() + QStringLiteral("/restart"), QByteArray());

        if (file.isEmpty())
            file = disk + QLatin1Char('/') + updateFileName(programDir);
        UpdateFile update;
        UpdateFile received;
        QString copy;
        report.line(QStringLiteral("version in use %1, update file %2").arg(installer.installedVersion()).arg(file));
        if (!QFileInfo(file).isFile()) {
            report.line(QStringLiteral("no update file; nothing changed"));
            status = NoFile;
        } else if (!update.load(file, target)) {
            report.line(QStringLiteral("update refused: %1; nothing changed").arg(update.error()));
            status = Refused;
        } else if (Steps::reached("checked"), !installer.receive(file, &copy, &error)) {
            report.line(QStringLiteral("update refused: %1; nothing changed").arg(error));
            status = Refused;
        } else if (!received.load(copy, target) || received.digest() != update.digest()) {
            // The stick gave other bytes the second time: neither read can be trusted.
            report.line(QStringLiteral("update refused: the file read differently twice (a faulty disk, or "
                                       "the file changed while it was read); nothing changed"));
            status = Refused;
        } else if (!received.unmetNeed(glibc, qt).isEmpty()) {
            report.line(QStringLiteral("update refused: %1; nothing changed").arg(received.unmetNeed(glibc, qt)));
            status = Refused;
        } else if (!installer.blockedBy(received).isEmpty()) {
            report.line(QStringLiteral("update refused: %1; nothing changed").arg(installer.blockedBy(received)));
            status = Refused;
        } else if (!installer.install(received, &done, &error)) {
            report.lines(done);
            report.line(QStringLiteral("update failed: %1").arg(error));
            status = Failed;
        } else {
            report.lines(done);
        }
        installer.dropReceived();
    }
    report.saveTo(programDir + QStringLiteral("/Bootload.log"));
    if (!recoverOnly)
        report.saveTo(disk + QStringLiteral("/Bootload-report.txt"));
    return status;
}
