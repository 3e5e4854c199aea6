// Qt Quick Tests of the work screen against the real modules and a
// temporary panel root.
#include "PressDeck/CPP/Tools/acppmain.h"
#include "PrintLog.h"
#include "QmlSignal.h"
#include "SqlPara.h"
#include "TestPanel.h"
#include "WorkTestKit.h"
#include "global_para.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class WorkSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        m_panel = new TestPanel;
        GlobalPara::get_instance()->set_flush_delay(10);
        m_main = new ACppMain;
        m_main->_create_keyring_obj();
        m_main->create_all_obj();
        m_main->_start_thread();
        m_tool = new RecordingTool(this);
        m_kit = new WorkTestKit(this);
    }

    // The context of the program (see ACppMain::_init_window), with cpp_tool
    // keeping a log of the commands.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *ctx = engine->rootContext();
        ctx->setContextProperty(QStringLiteral("cpp_main"), m_main);
        ctx->setContextProperty(QStringLiteral("cpp_para"), GlobalPara::get_instance());
        ctx->setContextProperty(QStringLiteral("cpp_sql"), SqlPara::get_instance());
        ctx->setContextProperty(QStringLiteral("cpp_tool"), m_tool);
        ctx->setContextProperty(QStringLiteral("cpp_signal"), m_main->m_trans);
        ctx->setContextProperty(QStringLiteral("cpp_log"), m_main->m_log);
        for (BaseModule *m : m_main->modules())
            ctx->setContextProperty(m->module_name(), m);
        ctx->setContextProperty(QStringLiteral("work_kit"), m_kit);
        engine->addImportPath(QStringLiteral("qrc:///"));
    }

    void cleanupTestCase()
    {
        delete m_main;
        m_main = nullptr;
        delete m_panel;
        m_panel = nullptr;
    }

private:
    TestPanel *m_panel = nullptr;
    ACppMain *m_main = nullptr;
    RecordingTool *m_tool = nullptr;
    WorkTestKit *m_kit = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_work, WorkSetup)

#include "tst_qml_work.moc"
