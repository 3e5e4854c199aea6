#include "BaseModule.h"

#include "BaseParameter.h"
#include "PrintLog.h"
#include "QmlSignal.h"
#include "global_para.h"
#include "split_text.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

namespace {
// Latest module of a name wins; it is removed again when destroyed.
QHash<QString, BaseModule *> &bus()
{
    static QHash<QString, BaseModule *> modules;
    return modules;
}
}

BaseModule::BaseModule(const QString &name, const QString &hint, QObject *parent)
    : QObject(parent), m_name(name), m_hint(hint)
{
    setObjectName(name);
    m_trans = QmlSignal::get_instance();
    m_log = new PrintLog(this);
    bus().insert(name, this);
}

BaseModule::~BaseModule()
{
    auto it = bus().find(m_name);
    if (it != bus().end() && it.value() == this)
        bus().erase(it);
}

BaseModule *BaseModule::get_module(const QString &name)
{
    return bus().value(name, nullptr);
}

QStringList BaseModule::split_cmd(const QString &command)
{
    return split_text(command, QStringLiteral("##"));
}

QString BaseModule::untagged(const QStringList &fields)
{
    return fields.mid(1).join(QStringLiteral("##"));
}

void BaseModule::refuse_command(const QStringList &fields)
{
    qDebug().noquote() << "refused command, wrong number of arguments:" << fields.join(QStringLiteral("##"));
}

void BaseModule::show_message(const QString &info)
{
    set_ini_para(QStringLiteral("m_strMessageInfo"), info);
    set_ini_para(QStringLiteral("m_strMessageCmd"), QString());
    emit m_trans->qml_test(QString());
}

void BaseModule::ask_question(const QString &title, const QString &info, const QString &cmd, const QString &cmdTo)
{
    set_ini_para(QStringLiteral("m_strMessageTitle"), title);
    set_ini_para(QStringLiteral("m_strMessageInfo"), info);
    set_ini_para(QStringLiteral("m_strMessageCmd"), cmd);
    set_ini_para(QStringLiteral("m_strMessageCmdTo"), cmdTo);
    emit m_trans->qml_test(QStringLiteral("?"));
}

bool BaseModule::bus_send(const QString &target, const QString &command)
{
    BaseModule *m = get_module(target);
    if (!m)
        return false;
    if (m->thread() == QThread::currentThread())
        m->handle_cmd(command);
    else
        QMetaObject::invokeMethod(m, "handle_cmd", Qt::QueuedConnection, Q_ARG(QString, command));
    return true;
}

void BaseModule::send_cmd(const QString &target, const QString &command)
{
    bus_send(target, command);
}

void BaseModule::set_ini_para(const QString &key, const QString &value, const QString &group)
{
    GlobalPara::get_instance()->set_para(key, value, group);
}

QString BaseModule::get_ini_para(const QString &key)
{
    return GlobalPara::get_instance()->get_para(key);
}

QString BaseModule::try_get_ini_para(const QString &key, const QString &defaultValue)
{
    return GlobalPara::get_instance()->try_get_para(key, defaultValue);
}

void BaseModule::save_ini_para()
{
    GlobalPara::get_instance()->save();
}

static QString localFile(const QString &name)
{
    return QDir(GlobalPara::get_instance()->para_path()).filePath(QStringLiteral("Local_%1.ini").arg(name));
}

void BaseModule::set_local_para(const QString &key, const QString &value)
{
    BaseParameter::write_key(localFile(m_name), key, value);
}

QString BaseModule::get_local_para(const QString &key)
{
    return try_get_local_para(key, QString());
}

QString BaseModule::try_get_local_para(const QString &key, const QString &defaultValue)
{
    return BaseParameter::read_key(localFile(m_name), key, defaultValue);
}

void BaseModule::set_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                  const QString &key, const QString &value)
{
    BaseParameter::set_path_fp_para(path, folder, file, key, value);
}

QString BaseModule::try_get_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                         const QString &key, const QString &defaultValue)
{
    return BaseParameter::try_get_path_fp_para(path, folder, file, key, defaultValue);
}

void BaseModule::Msleep(int ms)
{
    GlobalPara::get_instance()->msleep(ms);
}
