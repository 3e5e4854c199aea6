#include "PressDeck.h"

#include <QDebug>

PressDeck::PressDeck(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent) {}

PressDeck::~PressDeck() = default;

void PressDeck::init() {}

void PressDeck::handle_cmd(QString cmd)
{
    Q_UNUSED(cmd)
}
