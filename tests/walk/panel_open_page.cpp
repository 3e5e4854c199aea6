// Runs the panel exactly as PressDeck's main() does and, once the work screen
// is shown, shows the page $PRESSDECK_OPEN_PAGE (a qrc URL) through the main
// window's show_qml, as a tap on its tile would.

#include "PressDeck/CPP/Tools/acppmain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

namespace {

bool holdsWorkScreen(const QQuickItem *pageArea)
{
    for (const QQuickItem *i : pageArea->childItems())
        if (i->objectName() == QLatin1String("ZuzAvazaDesigner"))
            return true;
    return false;
}

class PageOpener : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QQuickWindow *>(watched);
        if (event->type() != QEvent::Show || !w)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        auto *poll = new QTimer(w);
        poll->setInterval(500);
        connect(poll, &QTimer::timeout, w, [w, poll] {
            // The work screen pauses inside its own start (the pause runs the event
            // loop): wait until it has stood still for a while.
            static int seen = 0;
            auto *pageArea = w->property("pageArea").value<QQuickItem *>();
            seen = pageArea && holdsWorkScreen(pageArea) ? seen + 1 : 0;
            if (seen < 4)
                return;
            const QString url = QString::fromUtf8(qgetenv("PRESSDECK_OPEN_PAGE"));
            QQmlExpression call(qmlContext(w), w, QStringLiteral("show_qml(\"%1\", m_root)").arg(url));
            call.evaluate();
            if (call.hasError()) {
                qWarning() << "cannot open" << url << call.error().toString() << "- trying again";
                seen = 0;
                return;
            }
            poll->stop();
        });
        poll->start();
        return false;
    }
};

void watchWindows()
{
    if (qEnvironmentVariableIsEmpty("PRESSDECK_OPEN_PAGE"))
        return;
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new PageOpener(app));
}

} // namespace

int main(int argc, char *argv[])
{
    qAddPreRoutine(watchWindows);
    return ACppMain::run_application(argc, argv);
}
