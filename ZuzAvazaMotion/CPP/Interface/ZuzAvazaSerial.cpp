#include "ZuzAvazaSerial.h"

#include <QDebug>
#include <QRegularExpression>

QString ZuzAvazaSerial::DataSendList[ZuzAvazaSerial::kSlots];
double ZuzAvazaSerial::m_dQueueLen = 0;
int ZuzAvazaSerial::m_nSendIndex = 0;
int ZuzAvazaSerial::m_nRunFlag = 0;
double ZuzAvazaSerial::m_dAckCount = 0;

ZuzAvazaSerial::ZuzAvazaSerial(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent) {}

ZuzAvazaSerial::~ZuzAvazaSerial() = default;

int ZuzAvazaSerial::check_value(const QByteArray &text)
{
    int x = 0;
    for (char c : text)
        x ^= static_cast<unsigned char>(c);
    return x;
}

QString ZuzAvazaSerial::frame_line(const QString &raw)
{
    QString s = raw;
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s + QLatin1Char('*') + QString::number(check_value(s.toLocal8Bit())) + QLatin1Char('\n');
}

QStringList ZuzAvazaSerial::get_portnamelist() { return {}; }
int ZuzAvazaSerial::OpenSerial() { return -1; }
void ZuzAvazaSerial::CloseSerial() {}
void ZuzAvazaSerial::DataSend(const QString &) {}
void ZuzAvazaSerial::StartSetTimer() {}
void ZuzAvazaSerial::enqueue_batch(const QStringList &) {}
void ZuzAvazaSerial::init() {}
void ZuzAvazaSerial::handle_cmd(QString) {}
