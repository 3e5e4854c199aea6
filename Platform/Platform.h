#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one door to the panel's hardware and operating system.
//
// A desktop build (the default) never runs a shell command or an external
// program: each command line is appended to <panel root>/commands.log and
// reported as succeeded. Every absolute panel path (/dev, /sys, /home/tpuser,
// /mnt) is resolved below the panel root, so a desktop run cannot touch the
// machine it runs on. Only a build with PRESSDECK_PANEL runs things for real.
class Platform
{
public:
    struct Result {
        int exitCode = 0;
        bool finished = true;   // false: timed out or failed to start
        QByteArray output;      // standard output and error, merged
    };

    static bool isPanel();

    // The panel's fixed files and folders. Every one is written here only.
    enum class PanelPath {
        Watchdog,          // hardware watchdog device
        SerialPort,        // the controller line
        DeviceDir,         // where serial ports are listed
        Buzzer,            // buzzer GPIO value
        BacklightParam,    // backlight driver: dimming value
        BacklightStart,    // backlight driver: apply
        UsbDisk,           // mount point of the USB disk
        UsbLanguage,       // language files on the USB disk
        ProjectDir,        // the build-time project directory
        ConfigDir,         // <project>/Config
        TechLibrary,       // <project>/Config/TechLibrary
        MainMaterial,      // <project>/Config/TechLibrary/MainMaterial: the users
        LanguageDir,       // <project>/Language
        UpdateProgram,     // <project>/Bootload
        FixMarker,         // written once the installation fix has run
        ClockDiagnostics,  // the last clock setting and the hardware clock's answer
        SlimConf,          // the login manager's configuration
        AlarmSound,        // played on "speeker"
        TelemetryConfig,   // <project>/Config/Telemetry.ini: broker settings, absent = off
        TelemetryQueue,    // <project>/Config/TelemetryQueue.ini: production events not yet sent
        EventLog,          // <project>/Config/Events: the event journal and its session mark
        BootId,            // the kernel's id of this boot
        WatchdogStatus,    // the watchdog driver's boot status: why the board last started
    };
    // The path as the panel names it (what its shell commands are written with).
    static QString panelPath(PanelPath which);
    // The same path on this machine: path(panelPath(which)).
    static QString path(PanelPath which);

    // Root folder that stands for "/" of the panel. Empty on the panel.
    static QString panelRoot();
    // Tests and tools point the sandbox elsewhere; ignored on the panel.
    static void setPanelRoot(const QString &root);

    // Absolute panel path -> path on this machine, "." and ".." collapsed; on the
    // desktop never a path outside the panel root (a relative path counts from "/").
    static QString path(const QString &panelPath);
    // Where path leads: made absolute, "." and ".." collapsed, every symbolic link
    // followed (a dangling one too); a part that does not exist yet is kept as
    // written. Empty when the links go round in circles.
    static QString resolved(const QString &path);
    // True when path lies below folder (or is folder, when orSame) both as written
    // (".." collapsed) and where it leads (links resolved): no way in or out through a link.
    static bool lies_in(const QString &path, const QString &folder, bool orSame = false);
    // The build-time project directory on this machine.
    static QString projectDir();
    // True when a file system is mounted at the folder which names (the USB disk):
    // a bare mount point is the panel's own flash. On the desktop: the folder exists.
    static bool mounted(PanelPath which);

    // C library system() on the panel; journaled on the desktop (returns 0).
    static int system(const QString &commandLine);
    // Program with separate arguments, waited for at most timeoutMs.
    static Result run(const QString &program, const QStringList &args, int timeoutMs = 30000);
    // A detached program; journaled on the desktop.
    static bool startDetached(const QString &program, const QStringList &args);

    static QString journalPath();
    // Appends one line to the command journal (desktop builds only).
    static void journal(const QString &line);

private:
    static QString joinCommand(const QString &program, const QStringList &args);
};
