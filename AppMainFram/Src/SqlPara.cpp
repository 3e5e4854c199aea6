#include "SqlPara.h"

#include "BaseParameter.h"
#include "global_para.h"

#include <QDir>

SqlPara *SqlPara::get_instance()
{
    static SqlPara *instance = new SqlPara();
    return instance;
}

QString SqlPara::file() const
{
    return QDir(GlobalPara::get_instance()->para_path()).filePath(QStringLiteral("SqlPara.ini"));
}

void SqlPara::set_para(const QString &key, const QString &value)
{
    BaseParameter::write_key(file(), key, value);
}

QString SqlPara::get_para(const QString &key)
{
    return try_get_para(key, QString());
}

QString SqlPara::try_get_para(const QString &key, const QString &defaultValue)
{
    return BaseParameter::read_key(file(), key, defaultValue);
}
