#pragma once

#include "Platform.h"
#include "global_para.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A throw-away panel root with the global store inside it.
// Create one per test case (init()) to start from nothing.
class TestPanel
{
public:
    TestPanel()
    {
        Platform::setPanelRoot(m_dir.path());
        QDir().mkpath(configDir());
        GlobalPara *p = GlobalPara::get_instance();
        p->set_para_path(configDir());
        p->init_parameters(configDir());
    }
    // Pending store changes go out now, not into a folder that is gone.
    ~TestPanel() { GlobalPara::get_instance()->save(); }

    QString root() const { return m_dir.path(); }
    QString projectDir() const { return Platform::projectDir(); }
    QString configDir() const { return Platform::projectDir() + QStringLiteral("/Config/"); }

    // Lines journaled instead of run, in order.
    QStringList commands() const
    {
        QFile f(Platform::journalPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    void clearCommands() const { QFile::remove(Platform::journalPath()); }

    QString para(const QString &key, const QString &def = QString()) const
    {
        return GlobalPara::get_instance()->try_get_para(key, def);
    }
    void setPara(const QString &key, const QString &value) const
    {
        GlobalPara::get_instance()->set_para(key, value);
    }

private:
    QTemporaryDir m_dir;
};
