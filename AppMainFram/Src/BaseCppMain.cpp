#include "BaseCppMain.h"

#include "global_para.h"
#include "qml_tool.h"

#include <QDebug>
#include <QThread>

BaseCppMain::BaseCppMain(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent) {}

BaseCppMain::~BaseCppMain()
{
    release_all_memory();
    // Modules write their last values while they are torn down (the link marks
    // the port closed); no event loop runs the store's flush timer after this.
    GlobalPara::get_instance()->save();
}

void BaseCppMain::_create_keyring_obj()
{
    if (!m_tool)
        m_tool = new QmlTool(this);
}

void BaseCppMain::regist_module_sub(QThread *thread, BaseModule *module)
{
    if (!module)
        return;
    if (thread && module->thread() != thread)
        module->moveToThread(thread);
    m_modules.append(module);
}

void BaseCppMain::_start_thread()
{
    for (BaseModule *m : qAsConst(m_modules))
        m->init();
}

void BaseCppMain::release_all_memory()
{
    while (!m_modules.isEmpty()) {
        BaseModule *m = m_modules.takeLast();
        m->deinit();
        delete m;
    }
}
