#pragma once

#include "BaseModule.h"

#include <QList>

class QQmlApplicationEngine;
class QThread;
class QmlTool;

// The application object's base: owns the registered modules and the tool object.
class BaseCppMain : public BaseModule
{
    Q_OBJECT
public:
    explicit BaseCppMain(const QString &name, QObject *parent = nullptr);
    ~BaseCppMain() override;

    // Creates the framework's own objects (the tool object exposed as cpp_tool).
    void _create_keyring_obj();
    // Takes ownership; the module runs with that thread (the GUI thread here).
    void regist_module_sub(QThread *thread, BaseModule *module);
    // Starts (init()) the registered modules in registration order.
    void _start_thread();
    // Ends (deinit()) and frees all modules, last registered first.
    void release_all_memory();

    QList<BaseModule *> modules() const { return m_modules; }
    QmlTool *tool() const { return m_tool; }

    QQmlApplicationEngine *m_engine = nullptr;

protected:
    QmlTool *m_tool = nullptr;
    QList<BaseModule *> m_modules;
};
