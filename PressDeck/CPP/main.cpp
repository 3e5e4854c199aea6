#include "PressDeck/CPP/Tools/acppmain.h"

#include <QApplication>
#include <QTextCodec>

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
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{type} %{file}:%{line} %{function}: %{message}"));

    QApplication app(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
    QCoreApplication::setOrganizationName(QStringLiteral("Some organization"));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    ACppMain::prepare_application();

    int code = 0;
    {
        ACppMain cppMain;
        cppMain.init_all();
        code = app.exec();
    }
    return code;
}
