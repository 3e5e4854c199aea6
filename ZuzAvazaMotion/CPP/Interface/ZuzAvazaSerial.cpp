#include "ZuzAvazaSerial.h"

#include "EventLog/EventRecorder.h"
#include "Platform.h"
#include "PrintLog.h"
#include "QmlSignal.h"
#include "split_text.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include <cmath>

QString ZuzAvazaSerial::DataSendList[ZuzAvazaSerial::kSlots];
double ZuzAvazaSerial::m_dQueueLen = 0;
int ZuzAvazaSerial::m_nSendIndex = 0;
int ZuzAvazaSerial::m_nRunFlag = 0;
double ZuzAvazaSerial::m_dAckCount = 0;

namespace {
const int kOpenAttempts = 100;
const int kOpenWaitMs = 10;
const int kSettleMs = 30;
const int kHalfAnswerMs = 200;   // longest wait for the "k" of an answer split after its "i"
const int kSetpointMisses = 3;   // reports in a row with a foreign set point before a new download
const int kResyncGapMs = 10000;  // a controller that keeps another set point is not flooded
const int kReconnectMs = 1000;
const int kReadBufferSize = 300;
const int kFieldsPerReport = 15;
const QString kPoll = QStringLiteral("$?\n");
}

ZuzAvazaSerial::ZuzAvazaSerial(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent)
{
    // One link per program: the class-wide queue starts empty with it.
    m_dQueueLen = 0;
    m_nSendIndex = 0;
    m_nRunFlag = 0;
    m_dAckCount = 0;

    m_pSettleTimer = new QTimer(this);
    m_pSettleTimer->setSingleShot(true);
    m_pSettleTimer->setInterval(kSettleMs);
    connect(m_pSettleTimer, &QTimer::timeout, this, [this] { on_settled(); });
    m_pReconnectTimer = new QTimer(this);
    m_pReconnectTimer->setSingleShot(true);
    m_pReconnectTimer->setInterval(kReconnectMs);
    connect(m_pReconnectTimer, &QTimer::timeout, this, [this] { on_reconnect(); });
    m_pWatchTimer = new QTimer(this);
    m_pWatchTimer->setInterval(kReconnectMs);
    connect(m_pWatchTimer, &QTimer::timeout, this, [this] { on_watch(); });
    m_pOpenTimer = new QTimer(this);
    m_pOpenTimer->setSingleShot(true);
    m_pOpenTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pOpenTimer, &QTimer::timeout, this, [this] { open_step(); });
    m_pStaleTimer = new QTimer(this);
    m_pStaleTimer->setSingleShot(true);
    m_pStaleTimer->setTimerType(Qt::PreciseTimer);   // a coarse timer may run out 5 % early
    m_pHistoryTimer = new QTimer(this);
    m_pHistoryTimer->setInterval(1000);
    connect(m_pHistoryTimer, &QTimer::timeout, this, [this] { sample_history(); });
    m_pHistoryTimer->start();
    connect(m_pStaleTimer, &QTimer::timeout, this, [this] {
        if (expects_answers())
            set_stale(true, QStringLiteral("no valid status report"));
    });

    m_log->vlog(QStringLiteral("参数管理ZuzAvazaSerial注册完成"));
    m_trans = QmlSignal::get_instance();
    if (!serial)
        serial = new QSerialPort(this);
    m_bIsSerialOpen = false;
    emit m_trans->update_tportstate(0);
    m_trans->set_controller_stale(false);
    m_trans->set_controller_reported(false);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
}

ZuzAvazaSerial::~ZuzAvazaSerial()
{
    if (serial)
        serial->disconnect(this);
    m_pOpenTimer->stop();
    m_pReconnectTimer->stop();
    m_pWatchTimer->stop();
    m_pStaleTimer->stop();
    m_trans->set_controller_stale(false);
    if (m_bIsSerialOpen && serial) {
        serial->clear(QSerialPort::AllDirections);
        serial->close();
    }
    m_nRunFlag = 0;
    set_ini_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("0"));
    delete m_pSendTimer;
    m_pSendTimer = nullptr;
    delete m_pPollTimer;
    m_pPollTimer = nullptr;
}

// ---------------------------------------------------------------- wire format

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
    return s + QLatin1Char('*') + QString::number(check_value(s.toLatin1())) + QLatin1Char('\n');
}

bool ZuzAvazaSerial::parse_status(const QString &received, QVector<QPair<int, int>> *fields)
{
    fields->clear();
    const QStringList pieces = split_text(received, QLatin1Char('\n'));
    if (pieces.size() < 2)
        return false;
    // Only the last complete line counts; earlier ones are stale already.
    const QStringList parts = split_text(pieces.at(pieces.size() - 2), QStringLiteral("##"));
    if (parts.isEmpty() || parts.size() % kFieldsPerReport != 0)
        return false;
    // Reports carry no check value: one damaged field makes the whole report suspect.
    static const QRegularExpression field(QStringLiteral("^\\$([0-9]{1,9})=(-?[0-9]{1,9})$"));
    QVector<QPair<int, int>> out;
    for (const QString &f : parts) {
        const QRegularExpressionMatch m = field.match(f);
        if (!m.hasMatch())
            return false;
        out.append(qMakePair(m.captured(1).toInt(), m.captured(2).toInt()));
    }
    *fields = out;
    return true;
}

int ZuzAvazaSerial::pressure_psi(int raw)
{
    return static_cast<int>(std::ceil(static_cast<float>(raw) * 70.0f / 100.0f));
}

bool ZuzAvazaSerial::is_run_control(const QString &line)
{
    return line.startsWith(QLatin1Char('M'));
}

// ---------------------------------------------------------------- module

void ZuzAvazaSerial::init()
{
    m_nProductionCount = try_get_ini_para(QStringLiteral("m_nProductionCount"), QStringLiteral("0")).toInt();
    m_nTareValue = try_get_ini_para(QStringLiteral("m_nTareValue"), QStringLiteral("8407686")).toInt();
    m_dADCratio = try_get_ini_para(QStringLiteral("m_dADCratio"), QStringLiteral("0.000113392")).toDouble();
}

void ZuzAvazaSerial::handle_cmd(QString cmd)
{
    const QStringList parts = split_cmd(cmd);
    if (parts.first() == QLatin1String("Qml"))
        Qml_cmd(untagged(parts));
}

void ZuzAvazaSerial::Qml_cmd(const QString &cmd)
{
    // "clearsize", "update_show_send", the file transfer words and the rest: nothing to do.
    static const BusCommand<ZuzAvazaSerial> commands[] = {
        {"OpenSerial",
         [](ZuzAvazaSerial *s, const QStringList &) {
             if (s->serial)
                 s->start_open();
         }},
        {"CloseSerial",
         [](ZuzAvazaSerial *s, const QStringList &) {
             if (s->serial)
                 s->CloseSerial();
         }},
        // The text goes out as it came, "##" inside it included, but as one line at most:
        // a line break or NUL inside would hand the controller lines nobody framed.
        {"DataSend",
         [](ZuzAvazaSerial *s, const QStringList &f) {
             const QString text = untagged(f);
             const QString body = text.endsWith(QLatin1Char('\n')) ? text.left(text.size() - 1) : text;
             if (body.contains(QLatin1Char('\n')) || body.contains(QLatin1Char('\r')) || body.contains(QChar(0))) {
                 qDebug().noquote() << "DataSend refused, more than one line:" << text.toUtf8().toPercentEncoding();
                 return;
             }
             s->DataSend(text);
         },
         1},
        {"update_UIValue",
         [](ZuzAvazaSerial *s, const QStringList &) {
             emit s->m_trans->update_cur_act_temperature(s->m_nActTemperature);
             emit s->m_trans->update_zuzavaza_ambienttemp(s->m_nAmbientTemperature);
             emit s->m_trans->update_zuzavaza_humidity(s->m_nHumidity);
         }},
        {"fresh_parameter", [](ZuzAvazaSerial *s, const QStringList &) { emit s->m_trans->qml_fresh_parameter(); }},
    };
    run_command(this, commands, split_cmd(cmd));
}

// ---------------------------------------------------------------- port

QString ZuzAvazaSerial::port_location() const
{
    return Platform::path(Platform::PanelPath::SerialPort);
}

QVector<ZuzAvazaSerial::PortEntry> ZuzAvazaSerial::system_ports() const
{
    QVector<PortEntry> ports;
    if (Platform::isPanel()) {
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            ports.append({info.portName(), info.systemLocation()});
        return ports;
    }
    // Desktop: only the sandbox's device folder, never this machine's ports.
    const QDir dev(Platform::path(Platform::PanelPath::DeviceDir));
    const QStringList names = dev.entryList({QStringLiteral("tty*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString &n : names)
        ports.append({n, dev.absoluteFilePath(n)});
    return ports;
}

QStringList ZuzAvazaSerial::get_portnamelist()
{
    QStringList names;
    for (const PortEntry &p : system_ports()) {
        QSerialPort probe;
        probe.setPortName(p.location);
        if (probe.open(QIODevice::ReadWrite)) {
            names << p.name;
            qDebug() << "串口号：" << p.name;
            probe.close();
        }
    }
    return names;
}

void ZuzAvazaSerial::connect_port()
{
    // Once per port object: a reopen must not add a second handler.
    if (m_bPortConnected)
        return;
    m_bPortConnected = true;
    connect(serial, &QSerialPort::readyRead, this, [this] { on_ready_read(); });
    connect(serial, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { on_port_error(static_cast<int>(e)); });
}

int ZuzAvazaSerial::OpenSerial()
{
    struct OpeningGuard {
        bool &flag;
        explicit OpeningGuard(bool &f) : flag(f) { flag = true; }
        ~OpeningGuard() { flag = false; }
    } guard(m_bOpening);

    prepare_open();
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        QThread::msleep(kOpenWaitMs);   // bounded: at most a second in all
        if (attempt_open())
            return open_succeeded();
    }
    return open_failed();
}

void ZuzAvazaSerial::start_open()
{
    prepare_open();
    m_bOpening = true;
    m_nOpenAttempt = 0;
    m_pOpenTimer->start(kOpenWaitMs);
}

void ZuzAvazaSerial::open_step()
{
    if (attempt_open()) {
        m_bOpening = false;
        open_succeeded();
    } else if (++m_nOpenAttempt < kOpenAttempts) {
        m_pOpenTimer->start(kOpenWaitMs);
    } else {
        m_bOpening = false;
        open_failed();
    }
}

void ZuzAvazaSerial::prepare_open()
{
    m_pOpenTimer->stop();
    m_pReconnectTimer->stop();
    m_pWatchTimer->stop();
    m_pSettleTimer->stop();
    m_bStepDue = false;

    if (serial && serial->isOpen()) {
        serial->clear(QSerialPort::AllDirections);
        serial->close();
    }
    if (m_pSendTimer) {
        m_pSendTimer->stop();
        m_pSendTimer->deleteLater();
        m_pSendTimer = nullptr;
    }
    if (m_pPollTimer) {
        m_pPollTimer->stop();
        m_pPollTimer->deleteLater();
        m_pPollTimer = nullptr;
    }
    if (!serial)
        serial = new QSerialPort(this);

    const QVector<PortEntry> ports = system_ports();
    set_ini_para(QStringLiteral("m_nSerialTotalNum"), QString::number(ports.size()));
    for (int i = 0; i < ports.size(); ++i) {
        const QString key = QStringLiteral("m_sPortName_%1").arg(i);
        set_ini_para(key, ports.at(i).name);
        qDebug() << key << ports.at(i).name;
    }

    serial->setPortName(port_location());
    serial->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    serial->setParity(QSerialPort::NoParity);
    serial->setDataBits(QSerialPort::Data8);
    switch (try_get_ini_para(QStringLiteral("m_nStopBit"), QStringLiteral("0")).toInt() + 1) {
    case 2: serial->setStopBits(QSerialPort::TwoStop); break;
    case 3: serial->setStopBits(QSerialPort::OneAndHalfStop); break;
    default: serial->setStopBits(QSerialPort::OneStop); break;
    }
    serial->setFlowControl(QSerialPort::NoFlowControl);
    try_get_ini_para(QStringLiteral("m_nDataBit"), QStringLiteral("0"));
}

bool ZuzAvazaSerial::attempt_open()
{
    if (serial->open(QIODevice::ReadWrite))
        return true;
    qDebug() << "打开失败:" << serial->errorString();
    switch (serial->error()) {
    case QSerialPort::PermissionError:
        qDebug() << "权限错误，尝试修复权限...";
        Platform::run(QStringLiteral("sudo"),
                      {QStringLiteral("chmod"), QStringLiteral("666"), Platform::panelPath(Platform::PanelPath::SerialPort)}, 30000);
        break;
    case QSerialPort::DeviceNotFoundError:
        qDebug() << "设备不存在，检查硬件连接...";
        break;
    default:
        break;
    }
    return false;
}

int ZuzAvazaSerial::open_failed()
{
    qDebug() << "串口打开失败！";
    set_ini_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("0"));
    set_ini_para(QStringLiteral("m_nCardConnectStd"), QStringLiteral("0"));
    emit m_trans->update_tportstate(0);
    m_bIsSerialOpen = false;
    drop_run_control();
    set_stale(true, QStringLiteral("port cannot be opened"));
    // A missing device is looked for once a second (a cheap existence check)
    // so the link comes back by itself when the controller reappears.
    if (!QFileInfo::exists(port_location()))
        m_pWatchTimer->start();
    return -1;
}

int ZuzAvazaSerial::open_succeeded()
{
    qDebug() << "串口打开成功！";
    // Whatever was at the other end may have restarted meanwhile.
    if (m_bOpenedOnce) {
        EventRecorder::controller_restart(QStringLiteral("line_reopened"));
        QMetaObject::invokeMethod(this, [this] { ask_resync(QStringLiteral("the line was reopened")); },
                                  Qt::QueuedConnection);
    }
    m_bOpenedOnce = true;
    emit m_trans->update_tportstate(1);
    set_ini_para(QStringLiteral("m_nCardConnectStd"), QStringLiteral("1"));
    set_ini_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("1"));
    serial->clearError();
    serial->clear(QSerialPort::AllDirections);
    m_bIsSerialOpen = true;
    // What was written before is gone with the old line, and so are its answers.
    forget_answers();
    m_silence.invalidate();
    connect_port();
    serial->setReadBufferSize(kReadBufferSize);
    if (!m_pSendTimer) {
        m_pSendTimer = new QTimer(this);
        connect(m_pSendTimer, &QTimer::timeout, this, &ZuzAvazaSerial::SendStep);
    }
    if (!m_pPollTimer) {
        m_pPollTimer = new QTimer(this);
        connect(m_pPollTimer, &QTimer::timeout, this, &ZuzAvazaSerial::PollStep);
    }
    // A reopen carries on with what the link was doing, even after failed attempts
    // in between: an unfinished batch is resent from its pending line, or the poll goes on.
    if (m_nRunFlag == 1)
        m_pSendTimer->start(m_nSendPeriod);
    else if (m_bPolling)
        m_pPollTimer->start(m_nPollPeriod);
    arm_stale_clock();
    return 0;
}

void ZuzAvazaSerial::close_port()
{
    m_pSettleTimer->stop();
    m_bStepDue = false;
    if (serial) {
        QMutexLocker lock(&m_ComMutex);
        if (m_bIsSerialOpen) {
            serial->clear(QSerialPort::AllDirections);
            serial->close();
        }
    }
    m_bIsSerialOpen = false;
    emit m_trans->update_tportstate(0);
    drop_run_control();
}

void ZuzAvazaSerial::CloseSerial()
{
    // Closed on purpose: no reopen behind the caller's back.
    if (m_pOpenTimer->isActive()) {
        m_pOpenTimer->stop();
        m_bOpening = false;
    }
    m_pReconnectTimer->stop();
    m_pWatchTimer->stop();
    m_pStaleTimer->stop();   // nobody expects answers from a port closed on purpose
    close_port();
}

void ZuzAvazaSerial::on_port_error(int error)
{
    if (m_bOpening)
        return;   // failed attempts of the open loop are handled there
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::ReadError:   // a hung-up pty: read() returns 0 again and again
        device_gone();
        break;
    default:
        break;
    }
}

void ZuzAvazaSerial::device_gone()
{
    if (m_bGonePending || !m_bIsSerialOpen)
        return;
    m_bGonePending = true;
    qDebug() << "Serial port error occurred, trying to reconnect...";
    // Closed outside the port's own notification; the reopen follows a second later.
    // The flag stays up through the close: the close itself may report the error again.
    QMetaObject::invokeMethod(this, [this] {
        if (m_bIsSerialOpen)
            close_port();
        m_bGonePending = false;
        if (!m_pReconnectTimer->isActive())
            m_pReconnectTimer->start();
    }, Qt::QueuedConnection);
}

void ZuzAvazaSerial::on_reconnect()
{
    start_open();
}

void ZuzAvazaSerial::on_watch()
{
    if (!QFileInfo::exists(port_location()))
        return;
    m_pWatchTimer->stop();
    start_open();
}

// ---------------------------------------------------------------- sending

bool ZuzAvazaSerial::DataSend(const QString &text)
{
    if (!serial || !m_bIsSerialOpen || !serial->isOpen())
        return false;
    // Queued in the port and written as the line takes it: a controller that
    // stops reading never blocks this thread.
    if (serial->write(text.toLocal8Bit()) < 0)
        return false;
    if (!m_silence.isValid())
        m_silence.start();
    return true;
}

bool ZuzAvazaSerial::line_down() const
{
    return !m_bIsSerialOpen || m_bGonePending || (m_silence.isValid() && m_silence.elapsed() >= m_nSilentMs);
}

void ZuzAvazaSerial::drop_run_control(QStringList dropped)
{
    // A command that moves the press must never reach it later on its own, when
    // nobody is waiting for it any more; parameter lines may go out late.
    if (is_run_control(m_strPendingCmd)) {
        dropped << m_strPendingCmd;
        m_strPendingCmd.clear();
    }
    int kept = m_nSendIndex;
    for (int i = m_nSendIndex; i < int(m_dQueueLen); ++i) {
        if (is_run_control(DataSendList[i]))
            dropped << DataSendList[i];
        else
            DataSendList[kept++] = DataSendList[i];
    }
    m_dQueueLen = kept;
    for (int i = m_heldLines.size() - 1; i >= 0; --i) {
        if (is_run_control(m_heldLines.at(i)))
            dropped << m_heldLines.takeAt(i);
    }
    if (dropped.isEmpty())
        return;
    qDebug() << "controller not connected, not sent:" << dropped;
    show_message(tr("控制板未连接，命令未发送"));
}

bool ZuzAvazaSerial::write_backlog() const
{
    return serial && m_bIsSerialOpen && serial->bytesToWrite() > 0;
}

void ZuzAvazaSerial::StartSetTimer()
{
    // The unacknowledged line of a running batch stays pending: it is resent, not skipped.
    // A running timer keeps its beat, so frequent batches cannot hold the steps off.
    if (m_pSendTimer && !m_pSendTimer->isActive())
        m_pSendTimer->start(m_nSendPeriod);
}

bool ZuzAvazaSerial::load_held()
{
    if (m_heldLines.isEmpty())
        return false;
    const int n = qMin(int(kSlots), m_heldLines.size());
    for (int k = 0; k < n; ++k)
        DataSendList[k] = m_heldLines.at(k);
    m_heldLines.erase(m_heldLines.begin(), m_heldLines.begin() + n);
    m_dQueueLen = n;
    m_nSendIndex = 0;
    return true;
}

void ZuzAvazaSerial::pause_poll()
{
    if (m_pPollTimer)
        m_pPollTimer->stop();
}

QStringList ZuzAvazaSerial::queued_lines() const
{
    QStringList lines;
    for (int i = 0; i < int(m_dQueueLen) && i < kSlots; ++i)
        lines << DataSendList[i];
    return lines;
}

QString ZuzAvazaSerial::buffer_slot(int index) const
{
    return index >= 0 && index < kSlots ? DataSendList[index] : QString();
}

void ZuzAvazaSerial::enqueue_batch(const QStringList &lines)
{
    pause_poll();
    QStringList batch = lines;
    if (line_down()) {
        QStringList dropped;
        for (int i = batch.size() - 1; i >= 0; --i) {
            if (is_run_control(batch.at(i)))
                dropped.prepend(batch.takeAt(i));
        }
        drop_run_control(dropped);
    }
    m_bPolling = false;
    m_nRunFlag = 1;
    const int queued = static_cast<int>(m_dQueueLen);
    if (!m_heldLines.isEmpty() || batch.size() > kSlots - queued) {
        // No room behind the running batch: it waits whole, in order, for the buffer to drain.
        qDebug() << "batch of" << batch.size() << "lines waits for room, queued" << queued;
        m_heldLines += batch;
        if (queued == 0)
            load_held();
    } else {
        for (int k = 0; k < batch.size(); ++k)
            DataSendList[queued + k] = batch.at(k);
        m_dQueueLen += batch.size();
    }
    m_dAckCount = 0;
    arm_stale_clock();
    StartSetTimer();
}

void ZuzAvazaSerial::SendStep()
{
    if (m_pSettleTimer->isActive() || answer_half_in()) {
        // A reply is still coming in; it may be the acknowledgement of the pending line.
        m_bStepDue = true;
        return;
    }
    m_bStepDue = false;
    if (line_down())
        drop_run_control();
    if (m_strPendingCmd.isEmpty()) {
        if (m_nSendIndex >= m_dQueueLen && !load_held()) {
            m_nRunFlag = 0;
            m_nSendIndex = 0;
            m_dQueueLen = 0;
            m_receiveData.clear();
            m_halfAnswer.invalidate();
            m_pSendTimer->stop();
            if (m_pPollTimer)
                m_pPollTimer->start(m_nPollPeriod);
            m_bPolling = true;
            qDebug() << "DataSendList.count=" << m_dQueueLen << "DataSendList.index=" << m_nSendIndex;
            return;
        }
        if (m_nOwed > 0) {
            // An answer now could still be for a copy of the line before: the next line
            // waits until those answers came, or until the line has been quiet long enough.
            if (m_lastAnswer.isValid() && m_lastAnswer.elapsed() < m_nQuietMs)
                return;
            qDebug() << "no answer for" << m_nQuietMs << "ms:" << m_nOwed << "answers to earlier copies taken as lost";
            m_nOwed = 0;
        }
        m_strPendingCmd = DataSendList[m_nSendIndex];
        m_nCopies = 0;
        qDebug() << "ReciveOk:待发送strSend：" << m_strPendingCmd;
        write_pending();
        ++m_nSendIndex;
    } else if (!write_backlog()) {
        // While the earlier copy still waits in the port, another one would only pile up.
        write_pending();
    }
}

void ZuzAvazaSerial::write_pending()
{
    // Only a copy handed to the port can be answered.
    if (DataSend(m_strPendingCmd))
        ++m_nCopies;
}

bool ZuzAvazaSerial::answer_half_in()
{
    if (!m_halfAnswer.isValid())
        return false;
    if (m_halfAnswer.elapsed() < kHalfAnswerMs)
        return true;
    // The rest never came: it was no answer.
    m_halfAnswer.invalidate();
    m_receiveData.clear();
    return false;
}

void ZuzAvazaSerial::forget_answers()
{
    m_nCopies = 0;
    m_nOwed = 0;
    m_lastAnswer.invalidate();
    m_halfAnswer.invalidate();
    m_receiveData.clear();
}

void ZuzAvazaSerial::PollStep()
{
    if (!write_backlog())
        DataSend(kPoll);
}

// ---------------------------------------------------------------- receiving

void ZuzAvazaSerial::on_ready_read()
{
    if (serial->bytesAvailable() == 0) {
        device_gone();   // notified with nothing to read: the far end hung up
        return;
    }
    // Let the rest of a report arrive without stopping the thread.
    if (!m_pSettleTimer->isActive())
        m_pSettleTimer->start();
}

void ZuzAvazaSerial::on_settled()
{
    if (!serial || !m_bIsSerialOpen) {
        m_bStepDue = false;
        return;
    }
    QByteArray chunk;
    while (serial->bytesAvailable() > 0)
        chunk += serial->readAll();
    if (!chunk.isEmpty())
        handle_received(chunk);
    // The send step that waited for this reply runs now, on what it says.
    if (m_bStepDue && m_pSendTimer && m_pSendTimer->isActive())
        SendStep();
    m_bStepDue = false;
}

void ZuzAvazaSerial::handle_received(const QByteArray &chunk)
{
    m_silence.invalidate();
    m_receiveData += QString::fromUtf8(chunk);
    if (m_nRunFlag == 1) {
        const int acks = m_receiveData.count(QLatin1String("ik"));
        // An answer split after its "i" is completed by the next read.
        const bool half = m_receiveData.endsWith(QLatin1Char('i'));
        m_receiveData = half ? QStringLiteral("i") : QString();
        if (half)
            m_halfAnswer.restart();
        else
            m_halfAnswer.invalidate();
        take_acknowledgements(acks);
        return;
    }
    if (m_nOwed > 0 && m_receiveData.contains(QLatin1String("ik"))) {
        // A late answer to the last batch, between batches: one less to wait for.
        --m_nOwed;
        m_lastAnswer.restart();
    }
    QVector<QPair<int, int>> fields;
    if (parse_status(m_receiveData, &fields)) {
        if (m_bStale)
            set_stale(false, QStringLiteral("valid status report"));
        m_trans->set_controller_reported(true);
        m_sinceReport.restart();
        note_life();
        m_bReportSinceSample = true;
        int count = -1;
        for (const auto &f : fields) {
            apply_status(f.first, f.second);
            if (f.first == 122)
                count = f.second;
        }
        m_nCountSeen = count;
    }
    m_receiveData.clear();
}

void ZuzAvazaSerial::take_acknowledgements(int acks)
{
    if (acks == 0)
        return;
    note_life();
    m_lastAnswer.restart();
    // One step per read, whatever the number of "ik" in it: a doubled answer comes
    // in the same read as the first, and must not count for a further copy.
    if (!m_strPendingCmd.isEmpty() && m_nCopies > 0 && m_nOwed == 0) {
        if (m_strPendingCmd.startsWith(QLatin1String("$100="))) {
            const QString value = m_strPendingCmd.mid(5).section(QLatin1Char('*'), 0, 0);
            m_dSetpointHeld = value.toDouble();
            m_nSetpointMisses = 0;
        }
        // The other copies of this line may still be answered, after it moved on.
        m_nOwed = m_nCopies - 1;
        m_nCopies = 0;
        m_strPendingCmd.clear();
        m_dAckCount += 1;
        return;
    }
    if (m_nOwed > 0) {
        --m_nOwed;
        return;
    }
    qDebug() << "answer with no copy waiting for one, ignored; pending:" << m_strPendingCmd;
}

void ZuzAvazaSerial::apply_status(int number, int value)
{
    switch (number) {
    case 99:
        m_nActTemperature = value;
        emit m_trans->update_cur_act_temperature(value);
        break;
    case 100:
        m_nDestTemperature = value;
        emit m_trans->update_cur_dest_temperature(value);
        check_setpoint(value);
        break;
    case 102:
        emit m_trans->update_cur_dest_time(value);
        break;
    case 103:
        emit m_trans->update_cur_act_heat_second(value);
        break;
    case 105:
        emit m_trans->update_zuzavaza_currentside(value);
        break;
    case 110:
        switch (value) {
        case 0:
            emit m_trans->update_zuzavaza_workui(false);
            emit m_trans->update_zuzavaza_ReadyForm(false);
            emit m_trans->update_zuzavaza_EmergencyForm(false);
            break;
        case 1:
            send_cmd(QStringLiteral("ZuzAvazaMotion"), QStringLiteral("ZuzAvazaSerial##ResetE05Count"));
            emit m_trans->update_zuzavaza_workui(true);
            emit m_trans->update_zuzavaza_EmergencyForm(false);
            break;
        case 2:
            emit m_trans->update_zuzavaza_EmergencyForm(true);
            break;
        case 5:
            emit m_trans->update_zuzavaza_ReadyForm(true);
            break;
        default:
            break;
        }
        m_nWorkStd = value;
        EventRecorder::controller_work_state(value);
        break;
    case 122:
        // One piece per change of the controller's count, whatever the jump. A new value
        // counts once the previous report carried it too: reports have no check value,
        // and a damaged digit must not press a phantom piece.
        if (value > 0 && value != m_nProductionCount && value == m_nCountSeen) {
            ++m_nProductionCount;
            send_cmd(QStringLiteral("ZuzAvazaMotion"),
                     QStringLiteral("ZuzAvazaSerial##UpdateProductionData##") + QString::number(m_nProductionCount));
        }
        emit m_trans->update_zuzavaza_workcount(value);
        break;
    case 123:
        if (try_get_ini_para(QStringLiteral("m_nUseProductionSet"), QStringLiteral("0")).toInt() == 1
            && m_nProductionDone == 0) {
            emit m_trans->update_zuzavaza_setprdcount(value);
            if (value >= try_get_ini_para(QStringLiteral("m_nProductionSet"), QStringLiteral("0")).toInt()) {
                set_ini_para(QStringLiteral("m_nProductionDone"), QStringLiteral("1"));
                emit m_trans->update_zuzavaza_SetPrdDoneForm(true);
                m_nProductionDone = 1;
            }
        }
        break;
    case 130:
        emit m_trans->update_zuzavaza_ErrorMsg(value);
        EventRecorder::controller_error(value);
        break;
    case 143:
        emit m_trans->update_zuzavaza_press(pressure_psi(value));
        break;
    case 144:
        emit sig_update_countdownID_L(value);
        break;
    case 145:
        emit sig_update_countdownID_R(value);
        break;
    default:
        break;
    }
}

void ZuzAvazaSerial::check_setpoint(int reported)
{
    // Tenths with a fraction on the wire may be held rounded either way.
    if (m_dSetpointHeld < 0 || std::fabs(reported - m_dSetpointHeld) < 1.0) {
        m_nSetpointMisses = 0;
        return;
    }
    if (++m_nSetpointMisses < kSetpointMisses)
        return;
    if (m_lastResync.isValid() && m_lastResync.elapsed() < kResyncGapMs)
        return;
    // A controller that lost its set point has restarted without the line noticing.
    EventRecorder::controller_restart(QStringLiteral("setpoint_lost"));
    ask_resync(QStringLiteral("the controller reports set point %1 instead of %2")
                   .arg(reported)
                   .arg(m_dSetpointHeld));
}

void ZuzAvazaSerial::ask_resync(const QString &why)
{
    resync_queued();
    send_cmd(QStringLiteral("ZuzAvazaMotion"), QStringLiteral("ZuzAvazaSerial##ResyncParameters##") + why);
}

// ---------------------------------------------------------------- controller silence

void ZuzAvazaSerial::arm_stale_clock()
{
    if (!m_sinceReport.isValid())
        m_sinceReport.start();
    if (!m_bStale && expects_answers() && !m_pStaleTimer->isActive())
        m_pStaleTimer->start(m_nStaleMs);
}

void ZuzAvazaSerial::note_life()
{
    if (expects_answers() && m_bIsSerialOpen)
        m_pStaleTimer->start(m_nStaleMs);
}

void ZuzAvazaSerial::sample_history()
{
    if (m_bReportSinceSample) {
        m_bReportSinceSample = false;
        m_history.add(m_nActTemperature, m_nDestTemperature);
        return;
    }
    // One sample every second whatever happens, so that age is time: a silent
    // controller leaves a gap; between reports (a batch being acknowledged) the
    // values the screen still shows as current carry on.
    if (m_bStale || !m_bIsSerialOpen) {
        m_history.add_gap();
        return;
    }
    const TemperatureHistory::Sample last = m_history.at(0);
    if (last.valid)
        m_history.add(last.measured, last.set);
}

void ZuzAvazaSerial::set_stale(bool stale, const QString &why)
{
    if (stale)
        m_pStaleTimer->stop();
    if (stale == m_bStale)
        return;
    m_bStale = stale;
    const qint64 silent = m_sinceReport.isValid() ? m_sinceReport.elapsed() : -1;
    if (stale)
        qDebug() << "controller not responding:" << why << "- line silent for" << silent << "ms";
    else
        qDebug() << "controller responding again:" << why << "- line was silent for" << silent << "ms";
    m_trans->set_controller_stale(stale);
    EventRecorder::controller_silent(stale);
}
