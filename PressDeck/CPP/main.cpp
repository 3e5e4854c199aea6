#include "PressDeck/CPP/Tools/acppmain.h"

#include <QApplication>
#include <QTextCodec>

int main(int argc, char *argv[])
{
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
