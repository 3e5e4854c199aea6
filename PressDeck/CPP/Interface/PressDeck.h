#pragma once

#include "BaseModule.h"

class PressDeck : public BaseModule
{
    Q_OBJECT
public:
    explicit PressDeck(const QString &name = QStringLiteral("pressdeck"), QObject *parent = nullptr);
    ~PressDeck() override;

public slots:
    void init() override;
    void handle_cmd(QString cmd) override;
};
