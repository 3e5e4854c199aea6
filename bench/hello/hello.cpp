// bench_hello: the reference for the panel's figures, a hello-world Qt Quick
// window of the panel's size with one text, built by the same build and
// measured the same way (bench/common/UiAgent.h). A tap on the window changes
// the text: the reference for the time from a tap to its frame.
//
// Usage: bench_hello [--settle MS] [--idle MS] [--stall MS]

#include "UiAgent.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral(
        "import QtQuick 2.12\n"
        "import QtQuick.Window 2.12\n"
        "Window {\n"
        "    width: 800; height: 480; visible: true\n"
        "    Text { id: t; objectName: \"hello\"; anchors.centerIn: parent; text: \"Hello, world\" }\n"
        "    MouseArea { anchors.fill: parent; onClicked: t.text = t.text === \"Hello\" ? \"Hello, world\" : \"Hello\" }\n"
        "}\n"));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    UiAgent::Agent agent(window);
    agent.shown = [] { return true; };
    auto *text = window->findChild<QQuickItem *>(QStringLiteral("hello"));
    const UiAgent::Options opts = UiAgent::options(app.arguments());
    agent.measureWhenShown(opts, [&](UiAgent::Agent &a) {
            for (int i = 0; i < 5; ++i) {
                const QString before = text->property("text").toString();
                const double ms = a.tap(QPointF(400, 240), [&] { return text->property("text").toString() != before; });
                UiAgent::say("tap 1 \"text\" " + QByteArray::number(ms, 'f', 2) + " -1 Text");
                UiAgent::pause(100);
            }
    });
    return app.exec();
}
