#include "acppmain.h"

#include "BaseCppMain.h"
#include "Platform.h"
#include "PrintLog.h"
#include "QmlSignal.h"
#include "SqlPara.h"
#include "global_para.h"
#include "qml_tool.h"

#include "ParamMge/CPP/Interface/ParamMge.h"
#include "PressDeck/CPP/Interface/PressDeck.h"
#include "EventLog/EventLog.h"
#include "EventLog/EventRecorder.h"
#include "Telemetry/Telemetry.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaMotion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QThread>
#include <QTextCodec>
#include <QTranslator>

namespace {
const char *const kTranslations[] = {"Translate_CN.qm", "Translate_EN.qm", "Translate_DE.qm", "Translate_FR.qm",
                                     "Translate_ES.qm", "Translate_PT.qm", "Translate_PO.qm"};
}

ACppMain::ACppMain(QObject *parent) : BaseCppMain(QStringLiteral("cpp_main"), parent)
{
    m_engine = new QQmlApplicationEngine();
    qDebug().noquote() << "ACppMain Construct --- ID" << module_name();
}

ACppMain::~ACppMain()
{
    qDebug() << "ACppMain Release";
    // Telemetry listens to the modules: it goes first, saying "offline" on its way.
    delete m_telemetry;
    m_telemetry = nullptr;
    // The UI goes before the modules it refers to.
    delete m_engine;
    m_engine = nullptr;
    // Last: what the modules record on their way out is still written, then the run is marked clean.
    delete m_events;
    m_events = nullptr;
}

QString ACppMain::translation_file(const QString &languageValue)
{
    bool ok = false;
    const int n = languageValue.toInt(&ok);
    if (!ok || n < 0 || n > 6)
        return QString::fromLatin1(kTranslations[0]);
    return QString::fromLatin1(kTranslations[n]);
}

QString ACppMain::language_folder(const QString &appDir)
{
    if (QDir(appDir + QStringLiteral("/Language")).exists())
        return appDir + QStringLiteral("/Language/");
    return QStringLiteral("%1/Language/").arg(Platform::projectDir());
}

QString ACppMain::font_folder(const QString &appDir)
{
    if (QDir(appDir + QStringLiteral("/Fonts")).exists())
        return appDir + QStringLiteral("/Fonts/");
    return QStringLiteral("%1/QML/Fonts/").arg(Platform::projectDir());
}

void ACppMain::prepare_application()
{
    GlobalPara *para = GlobalPara::get_instance();
    const QString paraPath = QStringLiteral("%1/Config/").arg(Platform::projectDir());
    para->set_para_path(paraPath);
    para->init_parameters(paraPath);

    const QString appDir = QCoreApplication::applicationDirPath();
    const QString langFile = language_folder(appDir) + translation_file(para->try_get_para(QStringLiteral("m_nLanguage"), QStringLiteral("0")));
    auto *translator = new QTranslator(QCoreApplication::instance());
    // A missing file leaves the source texts.
    translator->load(langFile);
    QCoreApplication::installTranslator(translator);

    const int id = QFontDatabase::addApplicationFont(font_folder(appDir) + QStringLiteral("SourceHanSansCN-Regular.ttf"));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            QFont font(families.first());
            font.setPointSize(10);
            QGuiApplication::setFont(font);
        }
    } else {
        qDebug() << "application font not found, keeping the default font";
    }
}

template <class T> void ACppMain::regist_module(const QString &id)
{
    T *module = id == QLatin1String("default") ? new T() : new T(id);
    regist_module_sub(QThread::currentThread(), module);
}

void ACppMain::init_all()
{
    _create_keyring_obj();
    // Before the modules start, so that their first events find it.
    open_event_log();
    create_all_obj();
    _start_thread();
    // Off unless its file switches it on; then it only listens to the started modules.
    m_telemetry = Telemetry::start_if_enabled(this);
    _init_window();
}

void ACppMain::open_event_log()
{
    if (m_events)
        return;
    m_events = new EventLog(EventLog::panel_folder());
    m_events->open();
    connect(GlobalPara::get_instance(), &GlobalPara::para_changed, m_events, &EventRecorder::setting_changed);
}

void ACppMain::create_all_obj()
{
    regist_module<PressDeck>(QStringLiteral("default"));
    regist_module<ParamMge>(QStringLiteral("default"));
    regist_module<ZuzAvazaMotion>(QStringLiteral("default"));
}

void ACppMain::_init_window()
{
    QQmlContext *ctx = m_engine->rootContext();
    ctx->setContextProperty(QStringLiteral("cpp_main"), this);
    ctx->setContextProperty(QStringLiteral("cpp_para"), GlobalPara::get_instance());
    ctx->setContextProperty(QStringLiteral("cpp_sql"), SqlPara::get_instance());
    ctx->setContextProperty(QStringLiteral("cpp_tool"), m_tool);
    ctx->setContextProperty(QStringLiteral("cpp_signal"), m_trans);
    ctx->setContextProperty(QStringLiteral("cpp_log"), m_log);
    ctx->setContextProperty(QStringLiteral("event_log"), m_events);
    for (BaseModule *m : qAsConst(m_modules))
        ctx->setContextProperty(m->module_name(), m);
    m_engine->addImportPath(QStringLiteral("qrc:///"));
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
}

void ACppMain::reloadSoft()
{
    delete m_telemetry;
    m_telemetry = nullptr;
    release_all_memory();
    set_ini_para(QStringLiteral("m_nNeedCheckDoubleExe"), QStringLiteral("0"), QStringLiteral("General"));
    save_ini_para();
    // Marked ended before the new copy starts and reads the mark.
    if (m_events)
        m_events->close();
    if (kept_by_session()) {
        // A detached copy would run unwatched, and the keeper would take exit 0 as the end.
        QCoreApplication::exit(kRestartExit);
        return;
    }
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList args = QCoreApplication::arguments().mid(1);
    QCoreApplication::exit(0);
    // Through the platform layer like every other program started: a desktop build journals it.
    Platform::startDetached(program, args);
}

bool ACppMain::kept_by_session()
{
    return !qEnvironmentVariableIsEmpty("PRESSDECK_KEEPER");
}

int ACppMain::run_application(int &argc, char *argv[])
{
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{type} %{file}:%{line} %{function}: %{message}"));

    QApplication app(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
    QCoreApplication::setOrganizationName(QStringLiteral("Some organization"));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    prepare_application();

    int code = 0;
    {
        ACppMain cppMain;
        cppMain.init_all();
        code = app.exec();
    }
    return code;
}
