#include "PressDeck/CPP/Tools/acppmain.h"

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
} // namespace

int main(int argc, char *argv[])
{
    g_defaultHandler = qInstallMessageHandler(messageHandler);
    return ACppMain::run_application(argc, argv);
}
