// presssim: the press controller's side of the serial line, on a pseudo-terminal.

#include "ControlChannel.h"
#include "PressSimServer.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void printUsage()
{
    printf("Usage:\n"
           "  presssim --root <panel root> [--cmd \"<command>\"]...\n"
           "      simulate the press on <root>/dev/ttyS3; control socket <root>/presssim.ctl,\n"
           "      transcript of received lines <root>/presssim.log\n"
           "  presssim --root <panel root> --send \"<command>\"\n"
           "      send a control command to the running simulator and print its reply\n"
           "The root defaults to $PRESSDECK_PANEL_ROOT.\n\n%s\n",
           qPrintable(PressSimServer::helpText()));
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    QString root = qEnvironmentVariable("PRESSDECK_PANEL_ROOT");
    QString send;
    bool sending = false;
    QStringList commands;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            printUsage();
            return 0;
        } else if (a == QLatin1String("--root") && hasValue) {
            root = args.at(++i);
        } else if (a == QLatin1String("--send") && hasValue) {
            send = args.at(++i);
            sending = true;
        } else if (a == QLatin1String("--cmd") && hasValue) {
            commands << args.at(++i);
        } else {
            fprintf(stderr, "presssim: unexpected argument \"%s\" (see --help)\n", qPrintable(a));
            return 2;
        }
    }
    if (root.isEmpty()) {
        fprintf(stderr, "presssim: no panel root (--root or PRESSDECK_PANEL_ROOT)\n");
        return 2;
    }

    if (sending) {
        QByteArray reply;
        QString error;
        if (!ControlChannel::send(root, send, &reply, &error)) {
            fprintf(stderr, "presssim: %s\n", qPrintable(error));
            return 1;
        }
        fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
        return reply.startsWith("error:") ? 1 : 0;
    }

    if (!PressSimServer::installSignalHandlers()) {
        fprintf(stderr, "presssim: cannot install signal handlers\n");
        return 1;
    }
    PressSimServer server(root);
    QString error;
    if (!server.startUp(&error)) {
        fprintf(stderr, "presssim: %s\n", qPrintable(error));
        server.shutdown();
        return 1;
    }
    for (const QString &c : commands)
        printf("%s: %s\n", qPrintable(c), qPrintable(server.execute(c)));
    fflush(stdout);
    const int rc = app.exec();
    server.shutdown();
    return rc;
}
