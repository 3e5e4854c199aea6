#include "ZuzAvazaMotion.h"

#include <QDebug>

ZuzAvazaMotion::ZuzAvazaMotion(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent) {}

ZuzAvazaMotion::~ZuzAvazaMotion() = default;

void ZuzAvazaMotion::init() {}

void ZuzAvazaMotion::handle_cmd(QString cmd)
{
    Q_UNUSED(cmd)
}
