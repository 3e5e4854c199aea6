#pragma once

#include "BaseModule.h"

class ZuzAvazaSerial : public BaseModule
{
    Q_OBJECT
public:
    explicit ZuzAvazaSerial(const QString &name = QStringLiteral("ZuzAvazaSerial"), QObject *parent = nullptr);
    ~ZuzAvazaSerial() override;

public slots:
    void init() override;
    void handle_cmd(QString cmd) override;
};
