#pragma once

#include "BaseModule.h"

#include <QStringList>

// Stands in for machine control on the bus and keeps what the link tells it.
class MotionStandIn : public BaseModule
{
public:
    MotionStandIn() : BaseModule(QStringLiteral("ZuzAvazaMotion")) {}
    void handle_cmd(QString cmd) override { commands << cmd; }
    QStringList commands;

    QStringList production() const
    {
        return commands.filter(QStringLiteral("ZuzAvazaSerial##UpdateProductionData##"));
    }
};
