// pressdeck_factory <project dir>
// Creates the factory configuration tree below <project dir>/Config: the technology
// library with the built-in user and its presets, and the production folder.
// Only what is missing is created, so a reinstall keeps the operator's data.
#include "ParamMge/CPP/Interface/ParamMge.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 || args[1].isEmpty()) {
        std::fprintf(stderr, "usage: pressdeck_factory <project dir>\n");
        return 2;
    }
    const QString config = QDir(args[1]).absoluteFilePath(QStringLiteral("Config"));
    if (!ParamMge::install_factory_tree(config)) {
        std::fprintf(stderr, "pressdeck_factory: could not lay out %s\n", qPrintable(config));
        return 1;
    }
    std::printf("pressdeck_factory: configuration tree ready in %s\n", qPrintable(config));
    return 0;
}
