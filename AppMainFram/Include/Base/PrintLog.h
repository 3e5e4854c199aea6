#pragma once

#include <QObject>
#include <QString>

// The framework log: a few start-up lines go to a file beside the configuration,
// and to the log views of the UI through the signals.
class PrintLog : public QObject
{
    Q_OBJECT
public:
    explicit PrintLog(QObject *parent = nullptr);

    Q_INVOKABLE void vlog(const QString &text);
    Q_INVOKABLE void dlog(const QString &text);
    Q_INVOKABLE void wlog(const QString &text);
    Q_INVOKABLE void elog(const QString &text);
    Q_INVOKABLE QString get_time() const;

    static QString log_file();

signals:
    void qml_vlog(QString text);
    void qml_dlog(QString text);
    void qml_wlog(QString text);
    void qml_elog(QString text);
    void qml_fresh_parameter();

private:
    void append(const QString &level, const QString &text);
};
