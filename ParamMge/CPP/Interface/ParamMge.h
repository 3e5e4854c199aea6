#pragma once

#include "BaseModule.h"

class ParamMge : public BaseModule
{
    Q_OBJECT
public:
    explicit ParamMge(const QString &name = QStringLiteral("param_mge"), QObject *parent = nullptr);
    ~ParamMge() override;

public slots:
    void init() override;
    void handle_cmd(QString cmd) override;
};
