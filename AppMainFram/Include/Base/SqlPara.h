#pragma once

#include <QObject>
#include <QString>

// The second store the UI sees as cpp_sql. Same text semantics as the global
// store, in a file of its own beside it.
class SqlPara : public QObject
{
    Q_OBJECT
public:
    static SqlPara *get_instance();

    Q_INVOKABLE void set_para(const QString &key, const QString &value);
    Q_INVOKABLE QString get_para(const QString &key);
    Q_INVOKABLE QString try_get_para(const QString &key, const QString &defaultValue);

private:
    explicit SqlPara(QObject *parent = nullptr) : QObject(parent) {}
    QString file() const;
};
