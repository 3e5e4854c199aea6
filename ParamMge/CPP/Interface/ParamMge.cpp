#include "ParamMge.h"

#include <QDebug>

ParamMge::ParamMge(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent) {}

ParamMge::~ParamMge() = default;

void ParamMge::init() {}

void ParamMge::handle_cmd(QString cmd)
{
    Q_UNUSED(cmd)
}
