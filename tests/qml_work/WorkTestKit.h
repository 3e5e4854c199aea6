#pragma once

#include "BaseParameter.h"
#include "Platform.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"
#include "qml_tool.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>

// cpp_tool as the screens see it, keeping a log of every command the UI puts
// on the bus. The command still goes to the real module.
class RecordingTool : public QmlTool
{
    Q_OBJECT
public:
    explicit RecordingTool(QObject *parent = nullptr) : QmlTool(parent) {}

    Q_INVOKABLE void send_cmd(const QString &target, const QString &command)
    {
        m_sent << target + QLatin1Char('|') + command;
        QmlTool::send_cmd(target, command);
    }

    // Commands sent to target, in order.
    Q_INVOKABLE QStringList sent(const QString &target) const
    {
        QStringList out;
        const QString prefix = target + QLatin1Char('|');
        for (const QString &s : m_sent) {
            if (s.startsWith(prefix))
                out << s.mid(prefix.size());
        }
        return out;
    }
    Q_INVOKABLE void clear_sent() { m_sent.clear(); }

private:
    QStringList m_sent;
};

// File and controller helpers for the QML tests.
class WorkTestKit : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QString root() const { return Platform::panelRoot(); }

    Q_INVOKABLE QString read_key(const QString &file, const QString &key, const QString &def) const
    {
        return BaseParameter::read_key(file, key, def);
    }
    Q_INVOKABLE void write_key(const QString &file, const QString &key, const QString &value) const
    {
        BaseParameter::write_key(file, key, value);
    }
    Q_INVOKABLE bool remove(const QString &path) const
    {
        return QFile::remove(path);
    }
    Q_INVOKABLE bool remove_dir(const QString &path) const
    {
        return QDir(path).removeRecursively();
    }

    // Controller lines queued by machine control (without check value and line feed).
    Q_INVOKABLE QStringList controller_lines() const
    {
        QStringList out;
        const int n = static_cast<int>(ZuzAvazaSerial::m_dQueueLen);
        for (int i = 0; i < n && i < ZuzAvazaSerial::kSlots; ++i)
            out << ZuzAvazaSerial::DataSendList[i].section(QLatin1Char('*'), 0, 0);
        return out;
    }
};
