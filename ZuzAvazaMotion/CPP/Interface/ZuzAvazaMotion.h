#pragma once

#include "BaseModule.h"

class ZuzAvazaMotion : public BaseModule
{
    Q_OBJECT
public:
    explicit ZuzAvazaMotion(const QString &name = QStringLiteral("ZuzAvazaMotion"), QObject *parent = nullptr);
    ~ZuzAvazaMotion() override;

public slots:
    void init() override;
    void handle_cmd(QString cmd) override;
};
