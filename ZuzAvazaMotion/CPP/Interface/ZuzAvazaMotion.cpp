/*
 * Turns command strings from the screens and from the serial link into parameter batches for the
 * press controller, and keeps production counts and dated records. handle_cmd puts each command on
 * one step list through run_exclusive; run_steps runs the steps in order and uses a single-shot
 * precise timer for the delays set by after, so a command's steps, including those it adds while
 * running, finish before the next command starts. Most handlers pause link polling through
 * link_pause, build "$n=v" lines and pass them to RunGcode, which frames them and queues them on
 * the link, holding batches back until the start-up download. Counted pieces update the global
 * store and a record file trimmed to 30 days.
 */
#include "ZuzAvazaMotion.h"

#include "EventLog/EventLog.h"
#include "EventLog/EventRecorder.h"
#include "Platform.h"
#include "QmlSignal.h"
#include "ZuzAvazaSerial.h"
#include "ini_file.h"
#include "split_text.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <utility>

namespace {
const char *const kProductionFolder = "Production";
const char *const kProductionFile = "ProductionCount.ini";
const char *const kRecordKeyFormat = "yyyy/MM/dd";
const int kMaxRecords = 30;
const int kLinkPauseMs = 50;

// "$<n>=<v>\n"
QString param(int number, const QString &value)
{
    // Example: param(141, "71") gives "$141=71\n"; the trailing newline is what RunGcode splits
    // batches on.
    return QLatin1Char('$') + QString::number(number) + QLatin1Char('=') + value + QLatin1Char('\n');
}

bool is_plain_int(const QString &s)
{
    // One optional sign, then at least one ASCII digit and nothing else: "-12" passes, while "",
    // "+", " 3" and "1e3" fail; the length is not limited.
    int i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i) {
        const ushort c = s.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool is_segment(int i)
{
    return i >= 0 && i <= 3;
}

// A segment index from an argument. Text that is no number reads 0; a number too
// large for an int is out of range, not segment 0.
bool segment_arg(const QString &text, int *index)
{
    bool ok = false;
    // toInt fails both on "abc" and on "99999999999"; only the second is all digits, so only it is
    // refused, while "abc" reads as segment 0.
    const int v = text.toInt(&ok);
    if (!ok && is_plain_int(text.trimmed()))
        return false;
    *index = ok ? v : 0;
    return is_segment(*index);
}
} // namespace

// Command words in the order they are tested.
// The handlers check their own arguments: a controller value must be a plain integer.
const BusCommand<ZuzAvazaMotion> ZuzAvazaMotion::kCommands[] = {
    {"set_para", &ZuzAvazaMotion::cmd_set_para},
    {"ini_para", &ZuzAvazaMotion::cmd_ini_para},
    {"set_temperature", &ZuzAvazaMotion::cmd_set_temperature},
    {"set_time", &ZuzAvazaMotion::cmd_set_time},
    {"set_press", &ZuzAvazaMotion::cmd_set_press},
    {"set_backimg", &ZuzAvazaMotion::cmd_set_backimg},
    {"set_FirstOnTemper", &ZuzAvazaMotion::cmd_set_FirstOnTemper},
    {"update_show_recv", &ZuzAvazaMotion::cmd_update_show_recv},
    {"OpenSerial", &ZuzAvazaMotion::cmd_OpenSerial},
    {"CloseSerial", &ZuzAvazaMotion::cmd_CloseSerial},
    {"autostart", &ZuzAvazaMotion::cmd_autostart},
    {"autostop", &ZuzAvazaMotion::cmd_autostop},
    {"clearcount", &ZuzAvazaMotion::cmd_clearcount},
    {"BreakReadPara", &ZuzAvazaMotion::cmd_BreakReadPara},
    {"ChangeMaterialPara", &ZuzAvazaMotion::cmd_ChangeMaterialPara},
    {"CalibPressure", &ZuzAvazaMotion::cmd_CalibPressure},
    {"speeker", &ZuzAvazaMotion::cmd_speeker},
    {"run_Bee", &ZuzAvazaMotion::cmd_run_Bee},
    {"E05", &ZuzAvazaMotion::cmd_E05},
    {"ResetE05Count", &ZuzAvazaMotion::cmd_ResetE05Count},
    {"CountBee", &ZuzAvazaMotion::cmd_CountBee},
    {"Grating", &ZuzAvazaMotion::cmd_Grating},
    {"infrared", &ZuzAvazaMotion::cmd_infrared},
    {"RunMode", &ZuzAvazaMotion::cmd_RunMode},
    {"Reset", &ZuzAvazaMotion::cmd_Reset},
    {"MoveRight", &ZuzAvazaMotion::cmd_MoveRight},
    {"setLR_Delay", &ZuzAvazaMotion::cmd_setLR_Delay},
    {"setWorkSpeed", &ZuzAvazaMotion::cmd_setWorkSpeed},
    {"set_production", &ZuzAvazaMotion::cmd_set_production},
    {"CalibMoveLength", &ZuzAvazaMotion::cmd_CalibMoveLength},
    {"ResetMotor", &ZuzAvazaMotion::cmd_ResetMotor},
    {"Update_DestTime", &ZuzAvazaMotion::cmd_Update_DestTime},
    {"Change_IndexL", &ZuzAvazaMotion::cmd_Change_IndexL},
    {"Change_IndexR", &ZuzAvazaMotion::cmd_Change_IndexR},
    {"Change_Separate", &ZuzAvazaMotion::cmd_Change_Separate},
    {"delete_counter", &ZuzAvazaMotion::cmd_delete_counter},
};

ZuzAvazaMotion::ZuzAvazaMotion(const QString &name, QObject *parent)
    : BaseModule(name, QStringLiteral("null"), parent),
      m_strTechPath(Platform::path(Platform::PanelPath::TechLibrary) + QLatin1Char('/')),
      m_now([] { return QDateTime::currentDateTime(); })
{
    // Each delay starts only when run_steps reaches that step, and the single-shot timer runs at
    // most one delay at a time.
    m_stepTimer = new QTimer(this);
    m_stepTimer->setSingleShot(true);
    // A pause lasts at least its length: a coarse timer may fire early.
    m_stepTimer->setTimerType(Qt::PreciseTimer);
    connect(m_stepTimer, &QTimer::timeout, this, &ZuzAvazaMotion::run_steps);
    // The panel's wired interface gets its fixed address; the outcome does not matter here.
    Platform::run(QStringLiteral("bash"),
                  {QStringLiteral("-c"), QStringLiteral("ifconfig eth0 192.168.0.11 netmask 255.255.255.0")}, 30000);
}

ZuzAvazaMotion::~ZuzAvazaMotion()
{
    // Set first so any after or run_exclusive called during teardown adds nothing and run_steps
    // stops its loop.
    m_bShutdown = true;
    m_steps.clear();
    m_stepTimer->stop();
    if (m_timerIniPara)
        m_timerIniPara->stop();
    if (m_timerE05) {
        m_timerE05->stop();
        // m_timerE05 has no parent, so it is deleted here by hand.
        delete m_timerE05;
        m_timerE05 = nullptr;
    }
    // A plain sleep: the module is being torn down (a restart does it from a screen's
    // handler), so nothing may run in between.
    if (m_nShutdownPauseMs > 0)
        QThread::msleep(unsigned(m_nShutdownPauseMs));
    delete m_pZuzAvazaSerial;
    m_pZuzAvazaSerial = nullptr;
}

void ZuzAvazaMotion::set_now_function(std::function<QDateTime()> now)
{
    // An empty function restores the system clock, so m_now can always be called.
    if (now)
        m_now = std::move(now);
    else
        m_now = [] { return QDateTime::currentDateTime(); };
}

QString ZuzAvazaMotion::real_text(double v)
{
    // No "-0" on the wire, whatever the toolkit's printf makes of a negative zero.
    if (v == 0.0)
        v = 0.0;
    // The comparison -0.0 == 0.0 holds, so the assignment above turns a negative zero into
    // positive zero. %g keeps six significant digits: 1805.5 prints as 1805.5 and 1234567 as
    // 1.23457e+06.
    return QString::asprintf("%g", v);
}

int ZuzAvazaMotion::press_value(int psi)
{
    // Scales by 100/70 and truncates toward zero within the int range: 50 gives 71.43, sent as 71;
    // -7 gives -10.
    const double v = double(psi) * 100.0 / 70.0;
    return int(std::max(double(INT_MIN), std::min(double(INT_MAX), std::trunc(v))));
}

// ---------------------------------------------------------------- start-up

void ZuzAvazaMotion::init()
{
    // A library beside the executable takes precedence over the platform path.
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/Config/TechLibrary");
    if (QDir(installed).exists())
        m_strTechPath = installed + QLatin1Char('/');

    // Stale locks would block the first record write; clear them before anything opens the file.
    check_lockfile(m_strTechPath + QLatin1String(kProductionFolder), QStringLiteral("ProductionCount"));
    IniFile::remove_leftovers(m_strTechPath + QLatin1String(kProductionFolder), false);
    create_productini();

    // m_pZuzAvazaSerial stays null until here, which is why every user of it checks it first.
    m_pZuzAvazaSerial = new ZuzAvazaSerial(QStringLiteral("ZuzAvazaSerial"));
    m_pZuzAvazaSerial->init();

    EnumPortName();
    // The wait before the port opens runs on a timer, while the screens load;
    // the link reports the outcome with update_tportstate.
    m_pZuzAvazaSerial->start_open();

    // Each tick runs timer_update_E05 as a step, counting towards sleep.
    m_timerE05 = new QTimer();
    connect(m_timerE05, &QTimer::timeout, this, &ZuzAvazaMotion::timer_update_E05);
    m_timerE05->start(m_nTimeLenE05);

    connect(m_pZuzAvazaSerial, &ZuzAvazaSerial::sig_update_countdownID_L, this, &ZuzAvazaMotion::update_countdownID_L);
    connect(m_pZuzAvazaSerial, &ZuzAvazaSerial::sig_update_countdownID_R, this, &ZuzAvazaMotion::update_countdownID_R);

    // A stored date that does not parse gives an invalid QDate, so the first counted piece after
    // start always begins a new day.
    m_curDate = QDate::fromString(try_get_ini_para(QStringLiteral("m_curDate"), QStringLiteral("0")),
                                  QStringLiteral("yyyy-MM-dd"));
    m_nTodayProduNum = key_int(QStringLiteral("m_nTodayProduNum"));

    // The controller needs time to settle before the full download; a timer, so the
    // first frame of the window does not wait for it.
    m_timerIniPara = new QTimer(this);
    m_timerIniPara->setSingleShot(true);
    // When the settle delay ends the download runs as one exclusive step. Its link_pause step is
    // inserted first and the after(0) behind it, so the full batch is queued while
    // m_bStartupDownload is true and the held batches go out only after it.
    connect(m_timerIniPara, &QTimer::timeout, this, [this] {
        m_bIniDue = true;
        run_exclusive([this] {
            m_bStartupDownload = true;
            Qml_cmd(QStringLiteral("ini_para"));
            after(0, [this] {
                m_bStartupDownload = false;
                m_bIniDue = false;
                release_held_batches();
            });
        });
    });
    m_timerIniPara->start(m_nIniParaDelay);

    // The light curtain reads "on" after every start; written now so the screens see it from the first frame.
    set_ini_para(QStringLiteral("m_nGratingOpen"), QStringLiteral("1"), QStringLiteral("General"));
}

// ---------------------------------------------------------------- routing

void ZuzAvazaMotion::run_exclusive(const std::function<void()> &job)
{
    if (m_bShutdown)
        return;
    // Appended behind all pending work and run at once when nothing is running or waiting.
    m_steps.append(Step{0, job});
    run_steps();
}

void ZuzAvazaMotion::after(int ms, const std::function<void()> &next)
{
    if (m_bShutdown)
        return;
    // Called from inside a running step, the new step goes just after the steps that step already
    // added and ahead of older queued work; m_nInsertAt is reset to 0 before each step, so steps A
    // then B added by one step run as A, B.
    if (m_bStepping) {
        m_steps.insert(m_nInsertAt++, Step{ms, next});
        return;
    }
    m_steps.append(Step{ms, next});
    run_steps();
}

void ZuzAvazaMotion::run_steps()
{
    // Re-entry is refused: a call from inside a step, or while a delay is timing, returns and the
    // running loop or the timer's timeout carries on.
    if (m_bStepping || m_stepTimer->isActive())
        return;
    m_bStepping = true;
    while (!m_steps.isEmpty() && !m_bShutdown) {
        Step &first = m_steps.first();
        // The delay is zeroed once started, so when the timeout calls run_steps again the same
        // step runs at once.
        if (first.delayMs > 0) {
            m_stepTimer->start(first.delayMs);
            first.delayMs = 0;
            break;
        }
        // Taken off the list before it runs, so steps it adds through after land at the front.
        const std::function<void()> fn = m_steps.takeFirst().fn;
        m_nInsertAt = 0;
        fn();
    }
    m_bStepping = false;
}

void ZuzAvazaMotion::handle_cmd(QString cmd)
{
    // Only logged: the command is queued behind the running one either way.
    if (!is_idle())
        qDebug().noquote() << "command waits for the running one:" << cmd;
    run_exclusive([this, cmd] {
        // The first field picks the route; the fields returned by untagged go to the chosen
        // handler.
        const QStringList f = split_cmd(cmd);
        const QString tag = f.value(0);
        if (tag == QLatin1String("Qml")) {
            Qml_cmd(untagged(f));
            if (f.value(1) == QLatin1String("autostop"))
                qDebug().noquote() << "qml-autostop" << cmd;
        } else if (tag == QLatin1String("ZuzAvazaSerial")) {
            ZuzAvazaSerial_cmd(untagged(f));
        } else if (tag == QLatin1String("ParamMge")) {
            // "updataParam" and "getParam" need nothing from this module.
        } else if (tag == QLatin1String("updataParam")) {
            GetParaFromFile();
        }
    });
}

QString ZuzAvazaMotion::GetParaFromFile()
{
    return QString();
}

void ZuzAvazaMotion::Qml_cmd(QString cmd)
{
    run_command(this, kCommands, split_cmd(cmd));
}

void ZuzAvazaMotion::ZuzAvazaSerial_cmd(QString cmd)
{
    // The commands the link itself sends, matched apart from the screens' table.
    static const BusCommand<ZuzAvazaMotion> commands[] = {
        {"UpdateProductionData", [](ZuzAvazaMotion *m, const QStringList &f) { m->count_production(f.at(1)); }, 1},
        {"ResetE05Count", &ZuzAvazaMotion::cmd_ResetE05Count},
        {"ResyncParameters", [](ZuzAvazaMotion *m, const QStringList &f) { m->resync_controller(f.at(1)); }, 1},
    };
    run_command(this, commands, split_cmd(cmd));
}

void ZuzAvazaMotion::resync_controller(const QString &why)
{
    // Before the settle time is over the start-up download is still to come.
    if (m_bIniDue || (m_timerIniPara && m_timerIniPara->isActive()))
        return;
    // The link is told before the download is queued.
    if (m_pZuzAvazaSerial)
        m_pZuzAvazaSerial->resync_queued();
    qDebug().noquote() << "controller out of step:" << why << "- material and settings downloaded again";
    // Runs within the current step, so the download's pause and batch are inserted ahead of
    // waiting commands; when m_nE05Std is 1, meaning sleep was sent, $135=1 goes out again after
    // it.
    Qml_cmd(QStringLiteral("ini_para"));
    // A restarted controller is awake; the panel still shows it asleep.
    if (m_nE05Std == 1)
        link_pause([this] { RunGcode(param(135, QStringLiteral("1"))); });
}

// ---------------------------------------------------------------- helpers

QString ZuzAvazaMotion::key_text(const QString &key)
{
    return try_get_ini_para(key, QStringLiteral("0"));
}

int ZuzAvazaMotion::key_int(const QString &key)
{
    bool ok = false;
    const int v = key_text(key).toInt(&ok);
    // A missing or non-numeric value reads 0, as does one too large for an int.
    return ok ? v : 0;
}

double ZuzAvazaMotion::key_real(const QString &key)
{
    bool ok = false;
    const double v = key_text(key).toDouble(&ok);
    // NaN and infinity read as 0.0, so no non-finite value reaches real_text.
    return ok && std::isfinite(v) ? v : 0.0;
}

bool ZuzAvazaMotion::separate()
{
    return key_int(QStringLiteral("m_nUseSeparateCounter")) == 1;
}

bool ZuzAvazaMotion::has_args(const QStringList &f, int n)
{
    // n is the index of the last needed field: has_args(f, 1) needs the word and one argument.
    if (f.size() > n)
        return true;
    qDebug().noquote() << f.value(0) << "is missing an argument, ignored:" << f.join(QStringLiteral("##"));
    return false;
}

// Arguments copied into a controller line must be plain integers: anything else
// could smuggle a second line or a foreign parameter to the controller.
bool ZuzAvazaMotion::plain_int_arg(const QStringList &f, int i, QString *out)
{
    if (!has_args(f, i))
        return false;
    // Blanks go, as they go from every controller line; a line break would start a
    // second line, so it stays and the argument is refused.
    static const QRegularExpression blanks(QStringLiteral("[^\\S\\n]"));
    // [^\S\n] matches white space other than a line break: " 1 2 " becomes "12", while "1\n2"
    // keeps its break and fails is_plain_int.
    QString v = f.at(i);
    v.remove(blanks);
    if (!is_plain_int(v)) {
        qDebug().noquote() << f.value(0) << "refuses an argument that is not an integer:" << f.at(i);
        return false;
    }
    *out = v;
    return true;
}

void ZuzAvazaMotion::link_pause(const std::function<void()> &then)
{
    // The link enters its batch state itself when the batch is loaded.
    after(0, [this, then] {
        // The poll pause is its own step; then kLinkPauseMs (50 ms) passes before then runs.
        if (m_pZuzAvazaSerial)
            m_pZuzAvazaSerial->pause_poll();
        after(kLinkPauseMs, then);
    });
}

QString ZuzAvazaMotion::temperature_line(double celsius)
{
    // A finite value whose tenths overflow is no temperature either: never "inf" on the wire.
    if (!std::isfinite(celsius * 10.0))
        celsius = 0.0;
    const QString value = real_text(celsius * 10.0);
    // Compare what goes on the wire, not a product with a rounding error.
    const double tenths = value.toDouble();
    const int actual = m_pZuzAvazaSerial ? m_pZuzAvazaSerial->actual_temperature() : 30;
    set_ini_para(QStringLiteral("m_nTempUp"), tenths >= actual ? QStringLiteral("1") : QStringLiteral("0"),
                 QStringLiteral("General"));
    return param(100, value);
}

QString ZuzAvazaMotion::station_block(bool full)
{
    // Without separate counters the right station repeats the left's values: $102 takes L1 and
    // $160 to $163 take L1 to L4.
    const bool sep = separate();
    QString b;
    const int l1 = key_int(QStringLiteral("m_nDestTimerL1"));
    b += param(101, real_text(l1));
    b += param(102, real_text(sep ? key_int(QStringLiteral("m_nDestTimerR1")) : l1));
    // Full blocks add both pressures ($141, $142) and both current segment indexes ($144, $145).
    if (full) {
        const int pl = key_int(sep ? QStringLiteral("m_nDestPressL") : QStringLiteral("m_nDestPress"));
        const int pr = key_int(sep ? QStringLiteral("m_nDestPressR") : QStringLiteral("m_nDestPress"));
        const int il = key_int(QStringLiteral("m_nCurCountIndexL"));
        b += param(141, QString::number(press_value(pl)));
        b += param(142, QString::number(press_value(pr)));
        b += param(144, QString::number(il));
        b += param(145, QString::number(sep ? key_int(QStringLiteral("m_nCurCountIndexR")) : il));
    }
    // Segments 1 to 4 map to parameters 150 to 153 on the left and 160 to 163 on the right.
    for (int i = 0; i < 4; ++i)
        b += param(150 + i, real_text(key_int(QStringLiteral("m_nDestTimerL%1").arg(i + 1))));
    const QChar right = sep ? QLatin1Char('R') : QLatin1Char('L');
    for (int i = 0; i < 4; ++i)
        b += param(160 + i, real_text(key_int(QStringLiteral("m_nDestTimer%1%2").arg(right).arg(i + 1))));
    return b;
}

void ZuzAvazaMotion::RunGcode(const QString &batch)
{
    // Every builder ends each line with "\n", so the part after the last one is dropped.
    QStringList parts = split_text(batch, QLatin1Char('\n'));
    parts.removeLast();
    static const QRegularExpression space(QStringLiteral("\\s"));
    QStringList lines;
    const int n = parts.size();
    for (int i = 0; i < n; ++i) {
        QString part = parts.at(i);
        // All white space inside a line is removed before framing; lines left empty are skipped.
        part.remove(space);
        if (part.isEmpty())
            continue;
        qDebug().noquote().nospace() << "tBufferGCodeList" << i << "/" << n << " " << part;
        lines << ZuzAvazaSerial::frame_line(part);
    }
    // Before init creates the link, batches are logged and discarded rather than held.
    if (!m_pZuzAvazaSerial) {
        qDebug() << "no controller link yet, batch dropped:" << lines;
        return;
    }
    // Until the controller has settled and the start-up download is queued, batches
    // wait here in order: the download goes first, nothing goes out before it.
    const bool settling = m_bIniDue || (m_timerIniPara && m_timerIniPara->isActive());
    if (settling && !m_bStartupDownload) {
        qDebug() << "batch waits for the start-up download:" << lines;
        m_heldBatches << lines;
        return;
    }
    // Once settled, held batches go first, so arrival order is kept behind the download.
    if (!settling)
        release_held_batches();
    m_pZuzAvazaSerial->enqueue_batch(lines);
}

void ZuzAvazaMotion::release_held_batches()
{
    // Held batches stay if there is no link.
    while (!m_heldBatches.isEmpty() && m_pZuzAvazaSerial)
        m_pZuzAvazaSerial->enqueue_batch(m_heldBatches.takeFirst());
}

// ---------------------------------------------------------------- full downloads

void ZuzAvazaMotion::cmd_set_para(const QStringList &)
{
    // Two waits: the poll pause from link_pause, then another kLinkPauseMs after the progress
    // reset before the batch is built.
    link_pause([this] {
        emit m_trans->update_file_trans_progress(0.0);
        after(kLinkPauseMs, [this] {
            // Values are read from the store when this step runs, not when the command arrives.
            QString b = temperature_line(key_real(QStringLiteral("m_nDestTemperature")));
            b += station_block(false);
            b += param(106, real_text(key_real(QStringLiteral("m_dTemperatureOffset"))));
            b += param(107, real_text(key_real(QStringLiteral("m_dTempPID_P"))));
            b += param(108, real_text(key_real(QStringLiteral("m_dTempPID_S"))));
            b += param(120, QString::number(key_int(QStringLiteral("m_nRunMode"))));
            RunGcode(b);
        });
    });
}

void ZuzAvazaMotion::cmd_ini_para(const QStringList &)
{
    link_pause([this] {
        emit m_trans->update_file_trans_progress(0.0);
        after(kLinkPauseMs, [this] {
            QString b = temperature_line(key_real(QStringLiteral("m_nDestTemperature")));
            // The same as set_para but with the full station block and infrared, speed and
            // left-right delay ($191, $192, $194).
            b += station_block(true);
            b += param(106, real_text(key_real(QStringLiteral("m_dTemperatureOffset"))));
            b += param(107, real_text(key_real(QStringLiteral("m_dTempPID_P"))));
            b += param(108, real_text(key_real(QStringLiteral("m_dTempPID_S"))));
            b += param(120, QString::number(key_int(QStringLiteral("m_nRunMode"))));
            b += param(191, QString::number(key_int(QStringLiteral("m_nInfraredOpen"))));
            b += param(192, QString::number(key_int(QStringLiteral("m_nSpeedRatio"))));
            b += param(194, QString::number(key_int(QStringLiteral("m_nLR_Delay"))));
            RunGcode(b);
        });
    });
}

void ZuzAvazaMotion::cmd_ChangeMaterialPara(const QStringList &f)
{
    if (!has_args(f, 1))
        return;
    bool ok = false;
    // An argument that is no number or not finite gives a set point of 0.
    double t = f.at(1).toDouble(&ok);
    if (!ok || !std::isfinite(t))
        t = 0.0;
    link_pause([this, t] {
        QString b = temperature_line(t);
        b += station_block(true);
        RunGcode(b);
    });
}

// ---------------------------------------------------------------- single parameters

void ZuzAvazaMotion::cmd_set_temperature(const QStringList &)
{
    link_pause([this] {
        QString b = temperature_line(key_real(QStringLiteral("m_nDestTemperature")));
        b += param(106, real_text(key_real(QStringLiteral("m_dTemperatureOffset"))));
        RunGcode(b);
    });
}

void ZuzAvazaMotion::cmd_set_press(const QStringList &)
{
    // separate() is read when the command arrives; the pressures are read when the step runs.
    const bool sep = separate();
    link_pause([this, sep] {
        const int pl = key_int(sep ? QStringLiteral("m_nDestPressL") : QStringLiteral("m_nDestPress"));
        const int pr = key_int(sep ? QStringLiteral("m_nDestPressR") : QStringLiteral("m_nDestPress"));
        RunGcode(param(141, QString::number(press_value(pl))) + param(142, QString::number(press_value(pr))));
    });
}

void ZuzAvazaMotion::cmd_CountBee(const QStringList &f)
{
    if (!has_args(f, 1))
        return;
    // Only the exact text "true" sends 1; anything else sends 0.
    const QString on = f.at(1) == QLatin1String("true") ? QStringLiteral("1") : QStringLiteral("0");
    link_pause([this, on] { RunGcode(param(111, on)); });
}

void ZuzAvazaMotion::send_text_param(const QStringList &f, int number, bool resetSleep)
{
    QString v;
    if (!plain_int_arg(f, 1, &v))
        return;
    // With resetSleep the sleep count is reset, and a wake batch is queued after this one if the
    // press sleeps.
    link_pause([this, number, v, resetSleep] {
        RunGcode(param(number, v));
        if (resetSleep)
            Qml_cmd(QStringLiteral("ResetE05Count"));
    });
}

void ZuzAvazaMotion::cmd_Grating(const QStringList &f)
{
    QString v;
    if (!plain_int_arg(f, 1, &v))
        return;
    // Writes to the buzzer path at once, outside the step list, before the batch is queued.
    Platform::system(QStringLiteral("echo 0 > %1").arg(Platform::panelPath(Platform::PanelPath::Buzzer)));
    link_pause([this, v] {
        RunGcode(param(193, v));
        Qml_cmd(QStringLiteral("ResetE05Count"));
    });
}

void ZuzAvazaMotion::cmd_infrared(const QStringList &f) { send_text_param(f, 191, false); }
void ZuzAvazaMotion::cmd_RunMode(const QStringList &f) { send_text_param(f, 120, true); }
void ZuzAvazaMotion::cmd_setLR_Delay(const QStringList &f) { send_text_param(f, 194, false); }
void ZuzAvazaMotion::cmd_setWorkSpeed(const QStringList &f) { send_text_param(f, 192, false); }

void ZuzAvazaMotion::cmd_set_production(const QStringList &f)
{
    QString v;
    if (!plain_int_arg(f, 1, &v))
        return;
    link_pause([this, v] {
        RunGcode(param(195, v));
        // The done state is cleared on the link and in the store after the new target is queued.
        if (m_pZuzAvazaSerial)
            m_pZuzAvazaSerial->clear_production_done();
        set_ini_para(QStringLiteral("m_nProductionDone"), QStringLiteral("0"), QStringLiteral("General"));
    });
}

// ---------------------------------------------------------------- run control

void ZuzAvazaMotion::run_mcode(const char *code)
{
    // A bare code line, followed by a sleep-count reset as every run command does.
    const QString line = QLatin1String(code) + QLatin1Char('\n');
    link_pause([this, line] {
        RunGcode(line);
        Qml_cmd(QStringLiteral("ResetE05Count"));
    });
}

void ZuzAvazaMotion::cmd_autostart(const QStringList &)
{
    // Work starts on the panel's values only: a controller that lost them gets them first.
    if (m_pZuzAvazaSerial && m_pZuzAvazaSerial->setpoint_disagrees())
        resync_controller(QStringLiteral("start asked while the controller reports another set point"));
    // The countdown shown is the stored time read now; the start is logged when the step runs.
    const int seconds = key_int(QStringLiteral("m_nDestTimer"));
    link_pause([this, seconds] {
        RunGcode(QStringLiteral("M190\n"));
        EventLog::note(QStringLiteral("work_start"));
        emit m_trans->update_cur_act_heat_second(seconds);
        Qml_cmd(QStringLiteral("ResetE05Count"));
    });
}

void ZuzAvazaMotion::cmd_autostop(const QStringList &)
{
    link_pause([this] {
        RunGcode(QStringLiteral("M200\n"));
        EventLog::note(QStringLiteral("work_stop"));
        emit m_trans->update_print_stopwork();
        Qml_cmd(QStringLiteral("ResetE05Count"));
    });
}

void ZuzAvazaMotion::cmd_Reset(const QStringList &) { run_mcode("M210"); }
void ZuzAvazaMotion::cmd_MoveRight(const QStringList &) { run_mcode("M211"); }
void ZuzAvazaMotion::cmd_CalibMoveLength(const QStringList &) { run_mcode("M999"); }
void ZuzAvazaMotion::cmd_ResetMotor(const QStringList &) { run_mcode("M777"); }

void ZuzAvazaMotion::cmd_run_Bee(const QStringList &)
{
    link_pause([this] { RunGcode(param(109, QStringLiteral("1"))); });
}

// ---------------------------------------------------------------- sleep timer

void ZuzAvazaMotion::timer_update_E05()
{
    run_exclusive([this] {
        // m_nTimeOutE05 counts ticks since the last reset. From kSleepTicks on each tick reports
        // code 5 and sends E05##1; since m_nE05Std is then 1, later calls only restart the link's
        // timer.
        if (m_nTimeOutE05 >= kSleepTicks) {
            emit m_trans->update_zuzavaza_ErrorMsg(5);
            Qml_cmd(QStringLiteral("E05##1"));
        } else {
            emit m_trans->update_zuzavaza_ErrorMsg(0);
        }
        ++m_nTimeOutE05;
    });
}

void ZuzAvazaMotion::cmd_E05(const QStringList &f)
{
    if (!has_args(f, 1))
        return;
    // A value that is no number reads 0, which wakes the press.
    const int v = f.at(1).toInt();
    link_pause([this, v] {
        if (v == 0) {
            m_nTimeOutE05 = 0;
            // Waking resends the set point, $102 from m_nDestTimer and the offset.
            QString b = temperature_line(key_real(QStringLiteral("m_nDestTemperature")));
            b += param(102, real_text(key_int(QStringLiteral("m_nDestTimer"))));
            b += param(106, real_text(key_real(QStringLiteral("m_dTemperatureOffset"))));
            qDebug().noquote() << b;
            RunGcode(b);
            m_nE05Std = 0;
            EventRecorder::asleep(false);
        } else if (m_nE05Std == 0) {
            const QString b = param(135, QStringLiteral("1"));
            qDebug().noquote() << b;
            RunGcode(b);
            m_nE05Std = 1;
            EventRecorder::asleep(true);
        } else if (m_pZuzAvazaSerial) {
            // Already asleep: nothing new, just let the link go back to polling.
            m_pZuzAvazaSerial->StartSetTimer();
        }
    });
}

void ZuzAvazaMotion::cmd_ResetE05Count(const QStringList &)
{
    // The count is reset on every call; the wake batch goes out only while m_nE05Std is 1.
    m_nTimeOutE05 = 0;
    if (m_nE05Std != 1)
        return;
    link_pause([this] {
        QString b = temperature_line(key_real(QStringLiteral("m_nDestTemperature")));
        if (separate()) {
            // Each station wakes with its own first-segment time, as the full downloads send them.
            b += param(101, real_text(key_int(QStringLiteral("m_nDestTimerL1"))));
            b += param(102, real_text(key_int(QStringLiteral("m_nDestTimerR1"))));
        } else {
            const QString t = real_text(key_int(QStringLiteral("m_nDestTimer")));
            b += param(101, t);
            b += param(102, t);
        }
        b += param(106, real_text(key_real(QStringLiteral("m_dTemperatureOffset"))));
        RunGcode(b);
        m_nE05Std = 0;
        EventRecorder::asleep(false);
    });
}

// ---------------------------------------------------------------- relays and link commands

void ZuzAvazaMotion::cmd_set_backimg(const QStringList &f)
{
    if (!has_args(f, 1))
        return;
    qDebug().noquote() << "backimg name:" << f.at(1);
    // Only relayed to the screens; nothing goes to the controller.
    emit m_trans->update_zuzavaza_Backimg(f.at(1));
}

void ZuzAvazaMotion::cmd_set_FirstOnTemper(const QStringList &)
{
    emit m_trans->update_zuzavaza_FirstOnTemper();
}

void ZuzAvazaMotion::cmd_update_show_recv(const QStringList &) {}

void ZuzAvazaMotion::cmd_speeker(const QStringList &)
{
    // The trailing & runs the sound in the background, so the step does not wait for it.
    Platform::system(QStringLiteral("aplay %1 &").arg(Platform::panelPath(Platform::PanelPath::AlarmSound)));
}

void ZuzAvazaMotion::cmd_OpenSerial(const QStringList &)
{
    // Queued as a step, so the open follows any close still waiting out its pause.
    if (m_pZuzAvazaSerial)
        after(0, [this] { m_pZuzAvazaSerial->start_open(); });
}

void ZuzAvazaMotion::cmd_CloseSerial(const QStringList &)
{
    CloseSerial();
}

void ZuzAvazaMotion::cmd_BreakReadPara(const QStringList &)
{
    if (m_pZuzAvazaSerial)
        m_pZuzAvazaSerial->pause_poll();
    // Commands behind it wait out the pause.
    after(200, [] {});
}

int ZuzAvazaMotion::OpenSerial()
{
    if (!m_pZuzAvazaSerial)
        return -1;
    if (m_bClosing) {
        // A close is waiting out its pause: the open follows it; the result
        // comes as update_tportstate.
        after(0, [this] {
            if (m_pZuzAvazaSerial)
                m_pZuzAvazaSerial->OpenSerial();
        });
        return -1;
    }
    // Otherwise the port opens at once, outside the step list, and the link's result is returned;
    // without a link the result is -1.
    return m_pZuzAvazaSerial->OpenSerial();
}

void ZuzAvazaMotion::CloseSerial()
{
    // A second close while the first one pauses adds nothing.
    if (m_bClosing)
        return;
    m_bClosing = true;
    // The close waits 500 ms in the step list; m_bClosing stays true until it has run, so an
    // OpenSerial in between is queued behind it.
    after(500, [this] {
        if (m_pZuzAvazaSerial)
            m_pZuzAvazaSerial->CloseSerial();
        m_bClosing = false;
        emit m_trans->update_tportstate(0);
        set_ini_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("0"), QStringLiteral("General"));
        set_ini_para(QStringLiteral("m_nCardConnectStd"), QStringLiteral("0"), QStringLiteral("General"));
    });
}

QVariantList ZuzAvazaMotion::temperature_history(int step) const
{
    return m_pZuzAvazaSerial ? m_pZuzAvazaSerial->temperature_history().points(step) : QVariantList();
}

void ZuzAvazaMotion::EnumPortName()
{
    const QStringList ports = m_pZuzAvazaSerial ? m_pZuzAvazaSerial->get_portnamelist() : QStringList();
    // The store gets the count and one key per port, m_sPortName_0 upward.
    set_ini_para(QStringLiteral("m_nSerialTotalNum"), QString::number(ports.size()), QStringLiteral("General"));
    for (int i = 0; i < ports.size(); ++i)
        set_ini_para(QStringLiteral("m_sPortName_%1").arg(i), ports.at(i), QStringLiteral("General"));
    emit m_trans->update_tportname(ports);
}

void ZuzAvazaMotion::cmd_CalibPressure(const QStringList &f)
{
    if (!has_args(f, 1))
        return;
    const int r = m_pZuzAvazaSerial ? m_pZuzAvazaSerial->pressure_reading() : 0;
    // Argument "0" takes the current reading as tare; any other argument takes it as the span for
    // the calibration weight.
    if (f.at(1) == QLatin1String("0")) {
        set_ini_para(QStringLiteral("m_nTareValue"), QString::number(r), QStringLiteral("General"));
        if (m_pZuzAvazaSerial)
            m_pZuzAvazaSerial->set_tare(r);
        return;
    }
    const int t = key_int(QStringLiteral("m_nTareValue"));
    if (r == t) {
        // A span equal to the tare has no slope; keep the ratio we have.
        qDebug() << "pressure span reading equals the tare, calibration ignored:" << r;
        return;
    }
    const double w = key_real(QStringLiteral("m_dCalibWeight"));
    // Example: weight 10, tare 200 and reading 1190 give (10 - 0.05) / 990, about 0.01005 per
    // count.
    const double ratio = (w - 0.05) / double(r - t);
    set_ini_para(QStringLiteral("m_dADCratio"), real_text(ratio), QStringLiteral("General"));
    if (m_pZuzAvazaSerial)
        m_pZuzAvazaSerial->set_adc_ratio(ratio);
}

// ---------------------------------------------------------------- time segments

void ZuzAvazaMotion::cmd_set_time(const QStringList &)
{
    const int il = key_int(QStringLiteral("m_nCurCountIndexL"));
    const int ir = key_int(QStringLiteral("m_nCurCountIndexR"));
    const bool sep = separate();
    // Segment indexes must be 0 to 3; with shared counters only the left index is used and sent to
    // both sides.
    const bool okL = is_segment(il);
    const bool okR = sep && is_segment(ir);
    if (!okL)
        qDebug() << "set_time: left segment out of range, not sent:" << il;
    if (sep && !okR)
        qDebug() << "set_time: right segment out of range, not sent:" << ir;
    if (!okL && !okR)
        return;
    link_pause([this, sep, okL, okR, il, ir] {
        QString b;
        if (sep) {
            if (okL)
                b += param(150 + il, real_text(key_int(QStringLiteral("m_nDestTimerL%1").arg(il + 1))));
            if (okR)
                b += param(160 + ir, real_text(key_int(QStringLiteral("m_nDestTimerR%1").arg(ir + 1))));
        } else {
            const QString v = real_text(key_int(QStringLiteral("m_nDestTimerL%1").arg(il + 1)));
            b += param(150 + il, v);
            b += param(160 + il, v);
        }
        RunGcode(b);
    });
}

void ZuzAvazaMotion::cmd_Update_DestTime(const QStringList &f)
{
    qDebug().noquote() << f.join(QStringLiteral("##"));
    // Needs type, index and time; with fewer fields nothing is sent.
    if (f.size() < 4)
        return;
    const QString type = f.at(1);
    int index = 0;
    // Delete types do not use the index, so an out-of-range index stops only Append and Update.
    const bool inRange = segment_arg(f.at(2), &index);
    // A time that is no number is sent as 0.
    const int time = f.at(3).toInt();
    const bool sep = separate();
    const bool usesIndex = type == QLatin1String("AppendL") || type == QLatin1String("AppendR")
                           || type == QLatin1String("UpdateL") || type == QLatin1String("UpdateR");
    if (usesIndex && !inRange) {
        qDebug() << "Update_DestTime: segment out of range, not sent:" << f.at(2);
        return;
    }
    link_pause([this, type, index, time, sep] {
        const QString t = QString::number(time);
        const QString i = QString::number(index);
        QString b;
        if (type == QLatin1String("AppendL")) {
            // Example: AppendL with index 2, time 30 and shared counters sends $144=2, $152=30,
            // $145=2 and $162=30.
            b += param(144, i) + param(150 + index, t);
            if (!sep)
                b += param(145, i) + param(160 + index, t);
        } else if (type == QLatin1String("AppendR")) {
            b += param(145, i) + param(160 + index, t);
        } else if (type == QLatin1String("DeleteL")) {
            // Delete resends all four stored times of the side, so the controller matches the
            // store after the removal.
            QStringList left;
            for (int k = 0; k < 4; ++k)
                left << real_text(key_int(QStringLiteral("m_nDestTimerL%1").arg(k + 1)));
            for (int k = 0; k < 4; ++k)
                b += param(150 + k, left.at(k));
            if (!sep)
                for (int k = 0; k < 4; ++k)
                    b += param(160 + k, left.at(k));
        } else if (type == QLatin1String("DeleteR")) {
            for (int k = 0; k < 4; ++k)
                b += param(160 + k, real_text(key_int(QStringLiteral("m_nDestTimerR%1").arg(k + 1))));
        } else if (type == QLatin1String("UpdateL")) {
            b += param(150 + index, t);
            if (!sep)
                b += param(160 + index, t);
        } else if (type == QLatin1String("UpdateR")) {
            b += param(160 + index, t);
        }
        RunGcode(b);
        qDebug().noquote() << b;
    });
}

void ZuzAvazaMotion::cmd_Change_IndexL(const QStringList &f)
{
    QString v;
    if (!plain_int_arg(f, 1, &v))
        return;
    int index = 0;
    if (!segment_arg(v, &index)) {
        qDebug() << "Change_IndexL: segment out of range, not sent:" << v;
        return;
    }
    const bool sep = separate();
    // v is sent as plain_int_arg cleaned it: " 2" goes out as "2".
    link_pause([this, sep, v] {
        QString b = param(144, v);
        if (!sep)
            b += param(145, v);
        RunGcode(b);
    });
}

void ZuzAvazaMotion::cmd_Change_IndexR(const QStringList &f)
{
    QString v;
    if (!plain_int_arg(f, 1, &v))
        return;
    int index = 0;
    if (!segment_arg(v, &index)) {
        qDebug() << "Change_IndexR: segment out of range, not sent:" << v;
        return;
    }
    link_pause([this, v] { RunGcode(param(145, v)); });
}

void ZuzAvazaMotion::cmd_Change_Separate(const QStringList &)
{
    const bool sep = separate();
    link_pause([this, sep] {
        const int pl = key_int(sep ? QStringLiteral("m_nDestPressL") : QStringLiteral("m_nDestPress"));
        const int pr = key_int(sep ? QStringLiteral("m_nDestPressR") : QStringLiteral("m_nDestPress"));
        QString b = param(141, QString::number(press_value(pl)));
        b += param(142, QString::number(press_value(pr)));
        // Switching counter mode resets both current segments to 0 and resends both pressures and
        // all eight times.
        b += param(144, QStringLiteral("0"));
        b += param(145, QStringLiteral("0"));
        for (int i = 0; i < 4; ++i)
            b += param(150 + i, real_text(key_int(QStringLiteral("m_nDestTimerL%1").arg(i + 1))));
        const QChar right = sep ? QLatin1Char('R') : QLatin1Char('L');
        for (int i = 0; i < 4; ++i)
            b += param(160 + i, real_text(key_int(QStringLiteral("m_nDestTimer%1%2").arg(right).arg(i + 1))));
        RunGcode(b);
    });
}

void ZuzAvazaMotion::cmd_delete_counter(const QStringList &f)
{
    if (f.size() < 3)
        return;
    // Only relays the two numbers; fields that are no number become 0.
    emit update_delete_counter(f.at(1).toInt(), f.at(2).toInt());
}

// ---------------------------------------------------------------- production

void ZuzAvazaMotion::count_production(const QString &n)
{
    set_ini_para(QStringLiteral("m_nProductionCount"), n, QStringLiteral("General"));
    // One reading of the clock, so the day and the record key cannot straddle midnight.
    const QDateTime now = m_now();
    const QDate today = now.date();
    // A new day, also the first piece after an invalid stored date, restarts the daily count at 0
    // before this piece adds 1.
    if (today != m_curDate) {
        m_nTodayProduNum = 0;
        set_ini_para(QStringLiteral("m_curDate"), today.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("General"));
        m_curDate = today;
    }
    ++m_nTodayProduNum;
    set_ini_para(QStringLiteral("m_nTodayProduNum"), QString::number(m_nTodayProduNum), QStringLiteral("General"));
    // A counted piece must survive a crash at once, and the totals go first: a crash
    // before the record is written is made good by the next piece's record.
    save_ini_para();

    // The folder belongs to the installed tree; without it no records are kept.
    const QString folder = m_strTechPath + QLatin1String(kProductionFolder);
    if (!QDir(folder).exists())
        return;
    // One record per day: the key is the date and the value is that day's count so far,
    // overwritten by each piece.
    set_path_fp_para(m_strTechPath, QLatin1String(kProductionFolder), QLatin1String(kProductionFile),
                     now.toString(QLatin1String(kRecordKeyFormat)), QString::number(m_nTodayProduNum));
    prune_records(folder + QLatin1Char('/') + QLatin1String(kProductionFile), now.date());
}

void ZuzAvazaMotion::prune_records(const QString &file, const QDate &written)
{
    QSettings s(file, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    QList<std::pair<QDate, QString>> dated;
    const QStringList keys = s.allKeys();
    for (const QString &k : keys) {
        const QDate d = QDate::fromString(k, QLatin1String(kRecordKeyFormat));
        // The record just written stays, even with the clock behind the others.
        if (d.isValid() && d != written)
            dated.append({d, k});
    }
    // Sorted oldest first, so the first excess entries are the ones removed.
    std::sort(dated.begin(), dated.end(),
              [](const std::pair<QDate, QString> &a, const std::pair<QDate, QString> &b) { return a.first < b.first; });
    // The written record counts towards the 30 if present but is never removed. Example: 31 dated
    // keys including today's give excess 1, and the oldest other date goes.
    const int total = dated.size() + (s.contains(written.toString(QLatin1String(kRecordKeyFormat))) ? 1 : 0);
    const int excess = total - kMaxRecords;
    if (excess > 0) {
        qDebug().noquote() << QStringLiteral("发现 %1 条记录，超过最大限制 %2 条，将删除最旧的 %3 条记录。")
                                  .arg(total)
                                  .arg(kMaxRecords)
                                  .arg(excess);
        for (int i = 0; i < excess; ++i) {
            s.remove(dated.at(i).second);
            qDebug().noquote() << "已删除旧记录:" << dated.at(i).second;
        }
    }
    IniFile::sync(s);
}

void ZuzAvazaMotion::cmd_clearcount(const QStringList &)
{
    // The poll pause goes out at once rather than as its own step, then the work waits
    // kLinkPauseMs.
    if (m_pZuzAvazaSerial)
        m_pZuzAvazaSerial->pause_poll();
    after(kLinkPauseMs, [this] {
        set_ini_para(QStringLiteral("m_nProductionCount"), QStringLiteral("0"), QStringLiteral("General"));
        m_nTodayProduNum = 0;
        if (m_pZuzAvazaSerial)
            m_pZuzAvazaSerial->set_production_count(0);
        set_ini_para(QStringLiteral("m_nTodayProduNum"), QStringLiteral("0"), QStringLiteral("General"));
        // The record file is deleted and created again empty, so the daily history starts over.
        delete_productini();
        create_productini();
        // $122=0 clears the controller's count after the store and the link have been reset.
        RunGcode(param(122, QStringLiteral("0")));
        emit m_trans->update_zuzavaza_workcount(0.0);
    });
}

void ZuzAvazaMotion::delete_productini()
{
    const QString folder = m_strTechPath + QLatin1String(kProductionFolder);
    QDir dir(folder);
    if (!dir.exists()) {
        qDebug().noquote() << "文件夹不存在:" << folder;
        return;
    }
    // The pattern is matched as written: "production..." files are not ours.
    const QStringList files =
        dir.entryList({QStringLiteral("Production*")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    // Sorted by name; ProductionCount.ini and any other file starting with "Production" match.
    for (const QString &name : files) {
        const QString path = dir.filePath(name);
        if (QFile::remove(path))
            qDebug().noquote() << "已删除文件:" << path;
    }
}

void ZuzAvazaMotion::create_productini()
{
    const QString file = m_strTechPath + QLatin1String(kProductionFolder) + QLatin1Char('/') + QLatin1String(kProductionFile);
    if (!QFileInfo::exists(file)) {
        QFile f(file);
        // An empty file is created only when none exists; a failed open is not reported.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.close();
    }
    // Every user of the panel reads and writes the tree.
    Platform::system(QStringLiteral("chmod 777 %1 -R").arg(Platform::panelPath(Platform::PanelPath::TechLibrary)));
}

void ZuzAvazaMotion::check_lockfile(const QString &sdirPath, const QString &sFilename)
{
    QDir dir(sdirPath);
    if (!dir.exists()) {
        qDebug().noquote() << "文件夹不存在:" << sdirPath;
        return;
    }
    int cleaned = 0;
    // Both the lock and its removal lock are checked under the given base name.
    const QStringList candidates{sFilename + QStringLiteral(".ini.lock"), sFilename + QStringLiteral(".ini.lock.rmlock")};
    for (const QString &name : candidates) {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        qDebug().noquote() << "发现锁文件:" << path;
        const QDateTime modified = info.lastModified();
        // Age and size are only logged: each lock file found is removed whatever its age.
        const qint64 age = modified.secsTo(QDateTime::currentDateTime());
        qDebug().noquote() << "  文件大小:" << info.size() << "字节";
        qDebug().noquote() << "  最后修改:" << modified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        qDebug().noquote() << "  存在时间:" << age << "秒";
        if (QFile::remove(path)) {
            qDebug().noquote() << "  已成功删除";
            ++cleaned;
        }
    }
    qDebug().noquote() << "锁文件清理完成，共清理" << cleaned << "个文件";
}
