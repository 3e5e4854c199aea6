#include "ZuzAvazaSerial.h"

#include <QDebug>

ZuzAvazaSerial::ZuzAvazaSerial(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent) {}

ZuzAvazaSerial::~ZuzAvazaSerial() = default;

void ZuzAvazaSerial::init() {}

void ZuzAvazaSerial::handle_cmd(QString cmd)
{
    Q_UNUSED(cmd)
}
