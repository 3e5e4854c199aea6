#include "PressDeck.h"

#include "EventLog/EventLog.h"
#include "Platform.h"
#include "QmlSignal.h"
#include "atomic_file.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <exception>

#include <cstdio>
#include <fcntl.h>
#include <linux/watchdog.h>
#include <sys/ioctl.h>
#include <unistd.h>

#ifndef PRESSDECK_SUDO_PASSWORD
#define PRESSDECK_SUDO_PASSWORD ""
#endif

namespace {
using Where = Platform::PanelPath;
const char kMotion[] = "ZuzAvazaMotion";

const int kWatchdogTimeoutS = 10;
const int kFeedMs = 1000;
const int kProgressMs = 100;
const int kClickMs = 15;
// Lowest brightness kept: a fifth of the backlight stays readable in a lit
// workshop, so the slider can always be found again. 0 left the screen black.
const int kBrightFloor = 40;
const int kBrightMax = 200;
const int kClickWait = -1;   // in the buzzer's queue: the click's length
// The hardware clock answers in well under a second; a hung sudo must not
// hold the GUI thread near the watchdog's 10 s.
const int kClockReadMs = 3000;


// An argument the handler reads: absent or empty counts as missing.
bool has_arg(const QStringList &f, int i)
{
    return f.size() > i && !f.at(i).isEmpty();
}

bool widgets_available()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

void sync_file(QFile &file)
{
    file.flush();
    if (file.handle() >= 0)
        ::fsync(file.handle());
}
} // namespace

PressDeck::PressDeck(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent) {}

PressDeck::~PressDeck()
{
    // The descriptor stays open on purpose: a program that ends without
    // closedog() leaves the watchdog to reset the board.
    if (m_wdtTimer)
        m_wdtTimer->stop();
    if (m_progressTimer)
        m_progressTimer->stop();
}

bool PressDeck::is_machine_time_text(const QString &text)
{
    // ASCII digits only, anchored at the very end (no trailing line feed):
    // the text ends up inside a shell command.
    static const QRegularExpression re(QStringLiteral(
        "\\A[0-9]{1,4}-[0-9]{1,4}-[0-9]{1,4} [0-9]{1,4}:[0-9]{1,4}:[0-9]{1,4}\\z"));
    return re.match(text).hasMatch();
}

bool PressDeck::read_bounded(const QString &text, int lo, int hi, int &value)
{
    bool ok = false;
    // A double holds any length of digits without overflow; it is bounded before any sum.
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(d))
        return false;
    value = d <= lo ? lo : d >= hi ? hi : static_cast<int>(d);
    return true;
}

// ---------------------------------------------------------------- start

void PressDeck::init()
{
    installation_fix();

    if (!m_progressTimer) {
        m_progressTimer = new QTimer(this);
        connect(m_progressTimer, &QTimer::timeout, this, &PressDeck::progress_step);
    }
    if (!m_wdtTimer) {
        m_wdtTimer = new QTimer(this);
        connect(m_wdtTimer, &QTimer::timeout, this, &PressDeck::feed_watchdog);
    }

    set_ini_para(QStringLiteral("test_watchdog_timeout"), QStringLiteral("0"));
    if (m_wdt_fd == -1)
        open_watchdog();
    set_ini_para(QStringLiteral("test_watchdog_return"), QString::number(m_wdt_fd));

    Platform::system(QStringLiteral("echo 0 > %1").arg(Platform::path(Where::Buzzer)));

    set_ini_para(QStringLiteral("m_nUserType"), QStringLiteral("0"));
    set_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("4"));
    set_ini_para(QStringLiteral("m_nRunSide"), QStringLiteral("0"));
    set_ini_para(QStringLiteral("m_nNeedSetPara"), QStringLiteral("1"));
    set_ini_para(QStringLiteral("m_nNeedCheckDoubleExe"), QStringLiteral("1"));
    set_ini_para(QStringLiteral("m_sUpdFile"), QStringLiteral("KestrelK9Max"));

    // A stored value that is no number must not leave the screen dark.
    int bright = 100;
    read_bounded(try_get_ini_para(QStringLiteral("m_nBright"), QStringLiteral("100")), kBrightFloor, kBrightMax, bright);
    apply_brightness(bright);
}

void PressDeck::installation_fix()
{
    const QString watchdogOwner = QStringLiteral("sudo chown tpuser %1").arg(Platform::path(Where::Watchdog));
    const QString markerPath = Platform::path(Where::FixMarker);
    const QFileInfo marker(markerPath);
    if (marker.exists() && marker.isFile()) {
        const int rc = Platform::system(watchdogOwner);
        if (rc != 0)
            qDebug().noquote() << "命令启动失败，退出码：" << rc;
        return;
    }

    QFile file(markerPath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "文件创建失败:" << file.errorString();
        return;
    }
    file.close();

    const QStringList commands{
        QStringLiteral("gpasswd -a tpuser pulse-access"),
        QStringLiteral("sudo sed -i  \"s/root/tpuser/\" %1").arg(Platform::path(Where::SlimConf)),
        watchdogOwner,
        QStringLiteral("sudo reboot"),
    };
    for (const QString &command : commands) {
        const int rc = Platform::system(command);
        if (rc != 0)
            qDebug().noquote() << "命令启动失败，退出码：" << rc;
    }
}

// ---------------------------------------------------------------- watchdog

void PressDeck::open_watchdog()
{
    const QByteArray device = QFile::encodeName(Platform::path(Where::Watchdog));
    // Close-on-exec: shell commands and detached programs must not inherit
    // the device and keep it open after we have closed it.
    m_wdt_fd = ::open(device.constData(), O_WRONLY | O_CLOEXEC);
    if (m_wdt_fd == -1) {
        qDebug().noquote() << Platform::panelPath(Where::Watchdog) + QStringLiteral("fail to open !");
        return;
    }
    qDebug().noquote() << Platform::panelPath(Where::Watchdog) + QStringLiteral(" is opened!");

    int timeout = kWatchdogTimeoutS;
    ::ioctl(m_wdt_fd, WDIOC_SETTIMEOUT, &timeout);
    // What the device reports; a device that answers nothing reports 0.
    int reported = 0;
    ::ioctl(m_wdt_fd, WDIOC_GETTIMEOUT, &reported);
    qDebug("The timeout was is %d seconds", reported);
    set_ini_para(QStringLiteral("test_watchdog_timeout"), QString::number(reported));

    m_wdtTimer->start(kFeedMs);
}

void PressDeck::feed_watchdog()
{
    if (m_wdt_fd == -1)
        return;
    const ssize_t n = ::write(m_wdt_fd, "\0", 1);
    Q_UNUSED(n)
}

void PressDeck::closedog()
{
    if (m_wdt_fd == -1)
        return;
    if (m_wdtTimer)
        m_wdtTimer->stop();
    const ssize_t n = ::write(m_wdt_fd, "V", 1);
    Q_UNUSED(n)
    const int rc = ::close(m_wdt_fd);
    m_wdt_fd = -1;
    qDebug() << "==>watchdog closed:" << rc;
}

// ---------------------------------------------------------------- routing

void PressDeck::handle_cmd(QString cmd)
{
    const QStringList f = split_cmd(cmd);
    // Other sender tags belong to modules this program does not have.
    if (f.value(0) == QLatin1String("Qml"))
        Qml_cmd(untagged(f));
}

void PressDeck::Qml_cmd(const QString &cmd)
{
    static const BusCommand<PressDeck> commands[] = {
        {"Bee", &PressDeck::cmd_bee, 1},
        {"SetBright", &PressDeck::cmd_set_bright, 1},
        {"SetVolume", &PressDeck::cmd_set_volume, 1},
        {"GetMachineTime", &PressDeck::cmd_get_machine_time},
        {"SetMachineTime", &PressDeck::cmd_set_machine_time, 1},
        {"SetShowTempl", &PressDeck::cmd_show_templ, 1},
        {"SetShowHumidy", &PressDeck::cmd_show_humidy, 1},
        {"update_sys", &PressDeck::cmd_update_sys},
        {"update_lang", &PressDeck::cmd_update_lang},
        {"update_Zemtor", &PressDeck::cmd_update_zemtor},
        {"openPDF", &PressDeck::cmd_open_pdf, 1},
        {"set_importPath", &PressDeck::cmd_set_import_path},
        {"set_UDiskPath", &PressDeck::cmd_set_udisk_path},
        {"start_takephoto_progress", &PressDeck::cmd_start_progress, 2},
        {"stop_takephoto_progress", &PressDeck::cmd_stop_progress},
        // Meant for a communication module this program does not contain.
        {"get_Zemtor", &PressDeck::cmd_ignored},
        {"sendfile", &PressDeck::cmd_ignored},
        {"createGcode", &PressDeck::cmd_ignored},
        {"saveGcodeAs", &PressDeck::cmd_ignored},
        {"Range", &PressDeck::cmd_ignored},
    };
    run_command(this, commands, split_cmd(cmd));
}

void PressDeck::cmd_ignored(const QStringList &f)
{
    Q_UNUSED(f)
}

// ---------------------------------------------------------------- buzzer, display, sound

void PressDeck::cmd_bee(const QStringList &f)
{
    if (try_get_ini_para(QStringLiteral("m_nEnableBtnBee"), QStringLiteral("0")).toInt() == 0)
        return;
    // An empty argument is a release like any other text.
    if (f.at(1) == QLatin1String("1"))
        buzz({1, kClickWait, 0});
    else
        buzz({0});
}

// The click's length runs on a timer; a release that comes in meanwhile
// waits behind it, so it never cuts the click short.
void PressDeck::buzz(const QList<int> &writes)
{
    if (!m_clickTimer) {
        m_clickTimer = new QTimer(this);
        m_clickTimer->setSingleShot(true);
        m_clickTimer->setTimerType(Qt::PreciseTimer);
        connect(m_clickTimer, &QTimer::timeout, this, &PressDeck::buzz_step);
    }
    m_buzzer << writes;
    buzz_step();
}

void PressDeck::buzz_step()
{
    while (!m_buzzer.isEmpty() && !m_clickTimer->isActive()) {
        const int v = m_buzzer.takeFirst();
        if (v == kClickWait)
            m_clickTimer->start(kClickMs);
        else
            Platform::system(QStringLiteral("echo %1 > %2").arg(v).arg(Platform::path(Where::Buzzer)));
    }
}

void PressDeck::cmd_set_bright(const QStringList &f)
{
    int value = 0;
    if (!has_arg(f, 1) || !read_bounded(f.at(1), kBrightFloor, kBrightMax, value)) {
        qDebug() << "SetBright refused, not a number:" << f.value(1);
        return;
    }
    apply_brightness(value);
}

void PressDeck::apply_brightness(int value)
{
    set_ini_para(QStringLiteral("m_nBright"), QString::number(value));
    const int param = 200 - value;   // the driver takes a dimming value
    Platform::system(QStringLiteral("echo %1 > %2").arg(param).arg(Platform::path(Where::BacklightParam)));
    qDebug().noquote() << "亮度:" << param;
    Platform::system(QStringLiteral("echo 1 > %1").arg(Platform::path(Where::BacklightStart)));
}

void PressDeck::cmd_set_volume(const QStringList &f)
{
    int volume = 0;
    if (!has_arg(f, 1) || !read_bounded(f.at(1), 0, 40, volume)) {
        qDebug() << "SetVolume refused, not a number:" << f.value(1);
        return;
    }
    // The mixer control is an attenuation; below 10 it distorts.
    int level = 40 - volume;
    if (level < 10)
        level = 10;
    set_ini_para(QStringLiteral("m_nVolume"), QString::number(volume));
    const QString command = QStringLiteral("amixer -D hw:audiocodec cset name='digital volume' %1").arg(level);
    Platform::system(command);
    qDebug().noquote() << command;
    qDebug().noquote() << try_get_ini_para(QStringLiteral("m_nVolume"), QString());
}

void PressDeck::cmd_show_templ(const QStringList &f)
{
    if (has_arg(f, 1))
        emit m_trans->update_showTempl(f.at(1).toInt());
}

void PressDeck::cmd_show_humidy(const QStringList &f)
{
    if (has_arg(f, 1))
        emit m_trans->update_showHumidy(f.at(1).toInt());
}

// ---------------------------------------------------------------- clock

void PressDeck::cmd_get_machine_time(const QStringList &f)
{
    Q_UNUSED(f)
    emit m_trans->update_MachineTime(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void PressDeck::cmd_set_machine_time(const QStringList &f)
{
    const QString when = f.value(1);
    if (!is_machine_time_text(when)) {
        qDebug() << "SetMachineTime refused, not a date and time:" << when;
        return;
    }
    try {
        Platform::system(QStringLiteral("sudo date -s '%1'").arg(when));

        const QString readClock =
            QStringLiteral("date -d \"$(echo '%1' | sudo -S hwclock --show 2>/dev/null)\" '+%Y-%m-%d %H:%M:%S' 2>/dev/null")
                .arg(QStringLiteral(PRESSDECK_SUDO_PASSWORD));
        const Platform::Result r = Platform::run(QStringLiteral("bash"), {QStringLiteral("-c"), readClock}, kClockReadMs);
        if (!r.finished)
            qDebug() << "hardware clock read did not finish";
        const QString hwclock = QString::fromLocal8Bit(r.output).trimmed();

        QFile file(Platform::path(Where::ClockDiagnostics));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return;
        file.write(when.toUtf8() + '\n');
        file.write(hwclock.toUtf8() + '\n');
        sync_file(file);
        file.close();
        QTimer::singleShot(50, this, [this] { show_message(tr("日期时间设置成功")); });
    } catch (const std::exception &e) {
        qDebug() << "SetMachineTime Failed:" << e.what();
    }
}

// ---------------------------------------------------------------- updates

void PressDeck::cmd_update_sys(const QStringList &f)
{
    Q_UNUSED(f)
    EventLog::note_now(QStringLiteral("update"), QStringLiteral("software"));
    // The update program takes as long as it takes: disarm first.
    closedog();
    const Platform::Result r = Platform::run(Platform::path(Where::UpdateProgram), {}, -1);
    qDebug() << "update program ended:" << r.exitCode;
}

void PressDeck::cmd_update_lang(const QStringList &f)
{
    Q_UNUSED(f)
    EventLog::note_now(QStringLiteral("update"), QStringLiteral("language"));
    const QString usbDir = Platform::path(Where::UsbLanguage);
    if (!QFileInfo(usbDir).isDir())
        return;
    const QString installedDir = Platform::path(Where::LanguageDir);

    bool failed = false;
    QString refused;
    const QStringList names =
        QDir(usbDir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : names) {
        qDebug().noquote() << name;
        const QString installed = installedDir + QLatin1Char('/') + name;
        if (!QFileInfo::exists(installed))
            continue;   // only languages already installed are replaced
        const QString source = usbDir + QLatin1Char('/') + name;
        // Only a plain file that lies on the stick: a link could hand over any file of the panel.
        const QFileInfo fi(source);
        if (fi.isSymLink() || !fi.isFile() || !Platform::lies_in(source, Platform::path(Where::UsbDisk))) {
            qDebug() << "language file refused, not a plain file on the USB disk:" << source;
            failed = true;
            refused = name;
            break;
        }
        // A failed copy never leaves the language without its file.
        if (!AtomicFile::replace_with_copy(installed, source)) {
            failed = true;
            break;
        }
    }

    const int rc = Platform::system(QStringLiteral("chmod 777 %1 -R").arg(installedDir));
    qDebug() << "chomd Language:" << rc;

    if (failed) {
        qDebug() << "update language error,please contact develop";
        show_message(refused.isEmpty() ? tr("语言包更新失败,请联系售后!")
                                        : tr("语言包更新失败,请联系售后!") + QLatin1Char('\n') + refused);
    } else {
        qDebug() << "update language success,please reboot";
        show_message(tr("语言包更新完成,请重新开机!"));
    }
}

void PressDeck::cmd_update_zemtor(const QStringList &f)
{
    Q_UNUSED(f)
    const QString path = try_get_ini_para(QStringLiteral("m_strUpdatePath"), QStringLiteral("D:/"));
    if (!QFileInfo::exists(path + QStringLiteral("/Zemtor.upd"))) {
        show_message(tr("Zemtor.upd升级程序不在") + path + tr("目录下"));
        return;
    }
    qDebug() << "update file found; no communication module takes it";
}

// ---------------------------------------------------------------- files and folders

void PressDeck::cmd_open_pdf(const QStringList &f)
{
    if (!has_arg(f, 1))
        return;
    // One program argument, never a shell line; an absolute path cannot be
    // mistaken for an option of the viewer. Documents come from the USB disk.
    const QString file = Platform::path(f.at(1));
    if (!Platform::lies_in(file, Platform::path(Where::UsbDisk))) {
        qDebug() << "openPDF refused, not on the USB disk:" << f.at(1);
        return;
    }
    qDebug() << "evince" << file;
    Platform::startDetached(QStringLiteral("evince"), {file});
}

void PressDeck::cmd_set_import_path(const QStringList &f)
{
    Q_UNUSED(f)
    choose_folder(QStringLiteral("m_strUpdatePath"));
}

void PressDeck::cmd_set_udisk_path(const QStringList &f)
{
    Q_UNUSED(f)
    choose_folder(QStringLiteral("m_strUDiskPath"));
}

void PressDeck::choose_folder(const QString &key)
{
    QString start = try_get_ini_para(key, QStringLiteral("D:\\"));
    if (start == QLatin1String("0"))
        start = QStringLiteral("D:\\");
    const QString title = tr("文件路径");

    QString chosen;
    if (m_folderChooser)
        chosen = m_folderChooser(title, start);
    else if (widgets_available())
        chosen = QFileDialog::getExistingDirectory(nullptr, title, start);
    if (chosen.isEmpty())
        chosen = start;

    set_ini_para(key, chosen);
    emit m_trans->qml_fresh_parameter();
}

// ---------------------------------------------------------------- progress ticker

void PressDeck::cmd_start_progress(const QStringList &f)
{
    if (!has_arg(f, 1) || !has_arg(f, 2))
        return;
    m_dProgress = f.at(1).toDouble();
    m_dProgressEnd = f.at(2).toDouble();
    m_nProgressKind = f.value(3).toInt();
    if (m_progressTimer)
        m_progressTimer->start(kProgressMs);
}

void PressDeck::cmd_stop_progress(const QStringList &f)
{
    Q_UNUSED(f)
    if (m_progressTimer)
        m_progressTimer->stop();
}

void PressDeck::progress_step()
{
    // Never past the end: the last step lands on it exactly.
    if (m_dProgress < m_dProgressEnd - 1e-9)
        m_dProgress = qMin(m_dProgress + 0.01, m_dProgressEnd);
    else
        m_dProgress = m_dProgressEnd;

    if (m_nProgressKind == 0)
        emit m_trans->update_file_trans_progress(m_dProgress);
    else if (m_nProgressKind == 1)
        emit m_trans->update_takephoto_trans_progress(m_dProgress);
}

// ---------------------------------------------------------------- direct calls

void PressDeck::exitSoft()
{
    const QString machType = try_get_ini_para(QStringLiteral("m_nMachType"), QString());
    Q_UNUSED(machType)
}

int PressDeck::show_question_productionDone(const QString &title, const QString &info)
{
    if (m_questionAnswer)
        return m_questionAnswer(title, info);
    if (!widgets_available())
        return 0;
    QMessageBox box(QMessageBox::Question, title, info);
    QPushButton *setQuantity = box.addButton(tr("设置产量"), QMessageBox::AcceptRole);
    QPushButton *leavePlan = box.addButton(tr("切换非产量模式"), QMessageBox::RejectRole);
    // Only a button really pressed counts: closing the window makes the box
    // report its reject button as clicked, which must not read as 2.
    QAbstractButton *pressed = nullptr;
    connect(&box, &QMessageBox::buttonClicked, &box, [&pressed](QAbstractButton *b) { pressed = b; });
    box.exec();
    if (pressed == static_cast<QAbstractButton *>(setQuantity))
        return 1;
    if (pressed == static_cast<QAbstractButton *>(leavePlan))
        return 2;
    return 0;
}

void PressDeck::call_motion(const char *method)
{
    BaseModule *motion = get_module(QString::fromLatin1(kMotion));
    if (!motion) {
        qDebug() << "no module" << kMotion << "for" << method;
        return;
    }
    if (!QMetaObject::invokeMethod(motion, method, Qt::DirectConnection))
        qDebug() << kMotion << "does not offer" << method;
}

void PressDeck::openSerial()
{
    call_motion("openSerial");
}

void PressDeck::closeSerial()
{
    call_motion("closeSerial");
}

void PressDeck::refreshPort()
{
    call_motion("refreshPort");
}
