// Creates and overwrites own materials in a child process and kills it with
// SIGKILL at a random moment, again and again; then reads every material file
// back. Prints the number of kills, of material files and of incomplete ones.
#include "ParamMge/CPP/Interface/ParamMge.h"

#include "Platform.h"
#include "global_para.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {
QString selfFolder(const QString &root)
{
    return root + Platform::panelPath(Platform::PanelPath::MainMaterial) + QStringLiteral("/Guest/SelfMaterial");
}

int runWriter(const QString &root)
{
    // The module's debug line per material would flood the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Platform::setPanelRoot(root);
    GlobalPara::get_instance()->set_para_path(root + QStringLiteral("/store/"));
    ParamMge m;
    m.set_app_dir(root + QStringLiteral("/no-app"));
    std::printf("ready\n");
    std::fflush(stdout);
    // Fresh names, so that most kills fall into the creation of a new file.
    const QString prefix = QStringLiteral("M%1_").arg(QCoreApplication::applicationPid());
    for (int i = 0;; ++i)
        m.add_new_selfmaterial(selfFolder(root), prefix + QString::number(i));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--writer"))
        return runWriter(args[2]);
    int kills = 200;
    const int k = args.indexOf(QStringLiteral("--kills"));
    if (k > 0 && k + 1 < args.size())
        kills = args[k + 1].toInt();

    QTemporaryDir root;
    if (!ParamMge::install_factory_tree(root.path() + Platform::panelPath(Platform::PanelPath::ConfigDir))) {
        std::printf("could not lay out the configuration tree\n");
        return 1;
    }
    for (int i = 0; i < kills; ++i) {
        QProcess p;
        p.start(app.applicationFilePath(), {QStringLiteral("--writer"), root.path()});
        if (!p.waitForReadyRead(10000)) {
            std::printf("writer did not start\n");
            return 1;
        }
        QThread::usleep(QRandomGenerator::global()->bounded(1000, 40000));
        p.kill();
        p.waitForFinished(5000);
    }
    const QStringList files = QDir(selfFolder(root.path())).entryList({QStringLiteral("*.ini")}, QDir::Files);
    int incomplete = 0;
    for (const QString &f : files) {
        QSettings s(selfFolder(root.path()) + QLatin1Char('/') + f, QSettings::IniFormat);
        if (s.allKeys().size() < 17)
            ++incomplete;
    }
    std::printf("kills: %d, own material files: %d, incomplete: %d\n", kills, static_cast<int>(files.size()), incomplete);
    return incomplete == 0 ? 0 : 2;
}
