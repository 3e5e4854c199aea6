/*
 * Runs the real panel back end so QML page tests have something to drive, and hands its objects to
 * the QML engine. start builds a TestPanel and a RecordingMain, waits until the start-up download
 * sits in the serial link's queue, then marks the controller as reporting. expose must come after
 * start, because it publishes m_main's objects and each module as context properties.
 * RecordingTool logs every command as target|command before passing it on, so tests can read back
 * what a page sent. The other helpers let QML tests seed temperature history and events, edit
 * files and keys, switch translations and list the bundled QML files, while PanelQuickSetup calls
 * start, expose and stop on one QmlPanel.
 */
#include "QmlPanel.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaMotion.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include "BaseParameter.h"
#include "Platform.h"
#include "PrintLog.h"
#include "QmlSignal.h"
#include "SqlPara.h"
#include "TestPanel.h"
#include "global_para.h"
#include "PressDeck/CPP/Tools/acppmain.h"
#include "EventLog/EventLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>

// Stored as target|command, so sent() can filter by target with a prefix match.
void RecordingTool::send_cmd(const QString &target, const QString &command)
{
    m_sent << target + QLatin1Char('|') + command;
    QmlTool::send_cmd(target, command);
}

// Commands a page sends one turn of the event loop later count as sent as soon
// as that page is made.
void RecordingTool::deliver_later_ones() const
{
    // Delivers queued method calls already posted to this object, so commands a page invokes
    // asynchronously reach send_cmd before m_sent is read or cleared; const_cast is needed because
    // sendPostedEvents takes a non-const receiver.
    QCoreApplication::sendPostedEvents(const_cast<RecordingTool *>(this), QEvent::MetaCall);
}

void RecordingTool::clear_sent()
{
    // Flushing first drops commands posted before the clear along with it, so they don't show up
    // in the next check.
    deliver_later_ones();
    m_sent.clear();
}

QStringList RecordingTool::sent(const QString &target) const
{
    deliver_later_ones();
    QStringList out;
    // For target pump, the entry pump|on yields on; the bar in the prefix keeps pump2|on from
    // matching.
    const QString prefix = target + QLatin1Char('|');
    for (const QString &s : m_sent) {
        if (s.startsWith(prefix))
            out << s.mid(prefix.size());
    }
    return out;
}

QmlPanel::QmlPanel(QObject *parent) : QObject(parent) {}

QmlPanel::~QmlPanel()
{
    // stop nulls each pointer it deletes, so a repeat call after an explicit stop deletes nothing.
    stop();
}

void QmlPanel::start()
{
    // A second call keeps the panel that is already running.
    if (m_main)
        return;
    m_panel = new TestPanel;
    // The 10 ms flush delay is set before any module is created.
    GlobalPara::get_instance()->set_flush_delay(10);
    m_main = new RecordingMain;
    // The keyring object comes before create_all_obj, and the threads start only after every
    // object exists.
    m_main->_create_keyring_obj();
    m_main->tool()->set_auto_answer(1);
    m_main->open_event_log();
    m_main->create_all_obj();
    m_main->_start_thread();
    // The tool the pages see is this separate RecordingTool, owned by the panel, so commands sent
    // through cpp_tool are recorded.
    m_tool = new RecordingTool(this);
    m_tool->set_auto_answer(1);
    // Batches wait for the controller's settle time; the tests start once the
    // start-up download is in the buffer, so each sees its own lines at once.
    QElapsedTimer settle;
    settle.start();
    // Waits up to 10 s for the first queued lines, running events in 50 ms slices; each check can
    // itself wait up to 5 s for motion to go idle.
    while (link_lines().isEmpty() && settle.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // No controller answers here; the pages are tested as with one that reports.
    QmlSignal::get_instance()->set_controller_reported(true);
}

void QmlPanel::expose(QQmlEngine *engine)
{
    m_engine = engine;
    QQmlContext *ctx = engine->rootContext();
    // QML reaches the back end only through these names; each module is added under its own module
    // name, and this object is added as panel.
    ctx->setContextProperty(QStringLiteral("cpp_main"), m_main);
    ctx->setContextProperty(QStringLiteral("cpp_para"), GlobalPara::get_instance());
    ctx->setContextProperty(QStringLiteral("cpp_sql"), SqlPara::get_instance());
    ctx->setContextProperty(QStringLiteral("cpp_tool"), m_tool);
    ctx->setContextProperty(QStringLiteral("cpp_signal"), m_main->m_trans);
    ctx->setContextProperty(QStringLiteral("cpp_log"), m_main->m_log);
    ctx->setContextProperty(QStringLiteral("event_log"), m_main->events());
    for (BaseModule *m : m_main->modules())
        ctx->setContextProperty(m->module_name(), m);
    ctx->setContextProperty(QStringLiteral("panel"), this);
    // Lets QML imports resolve from the resource root.
    engine->addImportPath(QStringLiteral("qrc:///"));
}

void QmlPanel::stop()
{
    // Main is deleted before the panel it was started with; m_tool stays, since this object owns
    // it.
    delete m_main;
    m_main = nullptr;
    delete m_panel;
    m_panel = nullptr;
}

QString QmlPanel::root() const
{
    return m_panel ? m_panel->root() : QString();
}

QString QmlPanel::config_dir() const
{
    return m_panel ? m_panel->configDir() : QString();
}

QStringList QmlPanel::commands() const
{
    return m_panel ? m_panel->commands() : QStringList();
}

QStringList QmlPanel::link_lines() const
{
    // Machine control builds its lines after the link pause, on a timer: first
    // let it finish what it was given.
    if (auto *motion = qobject_cast<ZuzAvazaMotion *>(BaseModule::get_module(QStringLiteral("ZuzAvazaMotion"))))
        (void)QTest::qWaitFor([motion] { return motion->is_idle(); }, 5000);
    const auto *link = qobject_cast<ZuzAvazaSerial *>(BaseModule::get_module(QStringLiteral("ZuzAvazaSerial")));
    return link ? link->queued_lines() : QStringList();
}

void QmlPanel::add_temperature_samples(int measured, int set, int seconds) const
{
    auto *link = qobject_cast<ZuzAvazaSerial *>(BaseModule::get_module(QStringLiteral("ZuzAvazaSerial")));
    if (!link)
        return;
    // Adds one sample per second of history; a negative measured value records gaps instead, and a
    // seconds value of 0 or less adds nothing.
    for (int i = 0; i < seconds; ++i) {
        if (measured < 0)
            link->temperature_history().add_gap();
        else
            link->temperature_history().add(measured, set);
    }
}

void QmlPanel::add_event(const QString &kind, const QString &code, const QString &value, int secondsAgo) const
{
    EventLog *log = m_main ? m_main->events() : nullptr;
    if (!log)
        return;
    EventLog::Entry e;
    // Dated secondsAgo before now, with a fixed material and user.
    e.time = QDateTime::currentDateTime().addSecs(-secondsAgo);
    e.kind = kind;
    e.code = code;
    e.value = value;
    e.material = QStringLiteral("DTF");
    e.user = QStringLiteral("Guest");
    log->add(e);
}

void QmlPanel::add_events(int count) const
{
    // For count 3, the values 1, 2 and 3 are aged 2, 1 and 0 s, so the highest number is the
    // newest.
    for (int i = 1; i <= count; ++i)
        add_event(QStringLiteral("work_start"), QString(), QString::number(i), count - i);
}

void QmlPanel::clear_temperature_history() const
{
    if (auto *link = qobject_cast<ZuzAvazaSerial *>(BaseModule::get_module(QStringLiteral("ZuzAvazaSerial"))))
        link->temperature_history().clear();
}

void QmlPanel::set_controller_stale(bool stale) const
{
    QmlSignal::get_instance()->set_controller_stale(stale);
}

void QmlPanel::set_controller_reported(bool reported) const
{
    QmlSignal::get_instance()->set_controller_reported(reported);
}

void QmlPanel::clear_commands() const
{
    if (m_panel)
        m_panel->clearCommands();
}

QString QmlPanel::read_key(const QString &file, const QString &key, const QString &def) const
{
    return BaseParameter::read_key(file, key, def);
}

void QmlPanel::write_key(const QString &file, const QString &key, const QString &value) const
{
    BaseParameter::write_key(file, key, value);
}

bool QmlPanel::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool QmlPanel::write_file(const QString &path, const QString &content, int permissions) const
{
    // The parent directory is created first; if the file still can't be opened, nothing is written
    // and no permissions are set.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray data = content.toUtf8();
    const bool ok = f.write(data) == data.size();
    f.close();
    // chmod's octal bits: owner, group, others (QFile's own flags split the owner in two).
    QFileDevice::Permissions p;
    // bits[i] is the Qt flag for bit i of the octal mode, lowest first: 0644 sets bits 8, 7, 5 and
    // 2, which are owner read and write, group read and other read.
    const QFileDevice::Permission bits[] = {QFileDevice::ExeOther, QFileDevice::WriteOther, QFileDevice::ReadOther,
                                            QFileDevice::ExeGroup, QFileDevice::WriteGroup, QFileDevice::ReadGroup,
                                            QFileDevice::ExeOwner, QFileDevice::WriteOwner, QFileDevice::ReadOwner};
    for (int i = 0; i < 9; ++i) {
        if (permissions & (1 << i))
            p |= bits[i];
    }
    // Owner read and write are mirrored into the User flags.
    if (permissions & 0400)
        p |= QFileDevice::ReadUser;
    if (permissions & 0200)
        p |= QFileDevice::WriteUser;
    // Returns false when the write fell short or the permissions could not be set.
    return ok && f.setPermissions(p);
}

QString QmlPanel::read_file(const QString &path) const
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // A missing or unreadable file reads as an empty string.
    return QString::fromUtf8(f.readAll());
}

bool QmlPanel::make_dir(const QString &path) const
{
    return QDir().mkpath(path);
}

bool QmlPanel::make_link(const QString &target, const QString &link) const
{
    QDir().mkpath(QFileInfo(link).absolutePath());
    return QFile::link(target, link);
}

bool QmlPanel::remove_path(const QString &path) const
{
    const QFileInfo fi(path);
    // Nothing there is nothing to remove.
    if (!fi.exists() && !fi.isSymLink())
        return true;
    // A dangling link passes the check above because isSymLink is still true; a link to a
    // directory is removed as a link, and only a real directory is deleted with its contents.
    if (fi.isDir() && !fi.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QStringList QmlPanel::language_files() const
{
    QStringList out;
    const QDir dir(QString::fromUtf8(PRESSDECK_QM_DIR));
    // Only files matching Translate_*.qm, sorted by name and returned as full paths.
    for (const QString &name : dir.entryList(QStringList{QStringLiteral("Translate_*.qm")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

bool QmlPanel::use_language(const QString &qmFile)
{
    // The previous translator is uninstalled and deleted before a new one is made, so at most one
    // is active.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    bool ok = true;
    // An empty path leaves no translator, which returns the texts to their untranslated form; a
    // failed load still installs the translator and returns false.
    if (!qmFile.isEmpty()) {
        m_translator = new QTranslator(this);
        ok = m_translator->load(qmFile);
        QCoreApplication::installTranslator(m_translator);
    }
    // Retranslates only once an engine has been exposed.
    if (m_engine)
        m_engine->retranslate();
    return ok;
}

int QmlPanel::restarts() const
{
    return m_main ? m_main->restarts() : 0;
}

QStringList QmlPanel::qml_files() const
{
    return resource_qml_files();
}

QStringList QmlPanel::resource_qml_files()
{
    QStringList out;
    QDirIterator it(QStringLiteral(":/"), QStringList{QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QStringLiteral("qrc") + it.next();
    out.sort();
    return out;
}

void PanelQuickSetup::applicationAvailable()
{
    // The panel is started as soon as the application exists, before the engine is handed to
    // expose.
    m_panel = new QmlPanel(this);
    m_panel->start();
}

void PanelQuickSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_panel->expose(engine);
}

void PanelQuickSetup::cleanupTestCase()
{
    m_panel->stop();
}
