#include "PressDeck/CPP/Tools/acppmain.h"

#include "Platform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QString>

namespace {
QtMessageHandler g_defaultHandler = nullptr;

// Qt 5.15 warns about the "onX:" handlers in Connections, the only form the
// panel's Qt 5.12 understands; that warning says nothing about this program.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg && msg.contains(QLatin1String("Implicitly defined onFoo properties in Connections are deprecated")))
        return;
    g_defaultHandler(type, context, msg);
}
// Said once, as soon as the application object exists (the panel root is found
// from where the program lives): the failures to open the watchdog and other
// panel devices that follow are expected on a development machine.
void announceDesktopRun()
{
    if (Platform::isPanel())
        return;
    qInfo().noquote() << "Desktop run: the panel's devices are simulated under the panel root"
                      << Platform::panelRoot() << "(no watchdog; the serial port is the press simulator's"
                      << "when it runs); shell commands are written to" << Platform::journalPath()
                      << "instead of being run.";
}
Q_COREAPP_STARTUP_FUNCTION(announceDesktopRun)
} // namespace

int main(int argc, char *argv[])
{
    g_defaultHandler = qInstallMessageHandler(messageHandler);
    return ACppMain::run_application(argc, argv);
}
