// Random taps, drags and material choices through the panel's real window, at
// random moments: during the start (the work screen being made, its material
// download, the start-up download) and during the downloads that follow each
// material choice. The panel runs as the program runs it, in a child process
// (this program with --panel), against the press simulator; it is started again
// and again for PRESSDECK_TAPS_SECONDS (default 60). Fails on a crash or on a
// QML warning about a destroyed object.

#include "PressSim/SimProcess.h"
#include "PressDeck/CPP/Tools/acppmain.h"
#include "ParamMge/CPP/Interface/ParamMge.h"
#include "Platform.h"
#include "global_para.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

const char kFault[] = "TAP FAULT: ";

// ---------------------------------------------------------------- the panel (child)

QtMessageHandler g_previous = nullptr;

void watchMessages(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && msg.contains(QLatin1String("destroyed"))) {
        std::fprintf(stderr, "%s%s\n", kFault, qPrintable(msg));
        std::fflush(stderr);
    }
    // As the program itself: Qt 5.15's note on the Qt 5.12 handler form says nothing here.
    if (msg.contains(QLatin1String("Implicitly defined onFoo properties")))
        return;
    if (type != QtDebugMsg && g_previous)
        g_previous(type, ctx, msg);
}

// Plays the operator: one action at a time, each from a timer, never from
// inside a wait of the panel.
class Operator : public QObject
{
public:
    Operator(QQuickWindow *w, int runMs) : QObject(w), m_window(w)
    {
        m_next.setSingleShot(true);
        connect(&m_next, &QTimer::timeout, this, [this] { act(); });
        m_next.start(0);
        QTimer::singleShot(runMs, this, [this] {
            std::fprintf(stderr, "TAP COUNT: %d %d\n", m_actions, m_choices);
            std::fflush(stderr);
            QCoreApplication::exit(0);
        });
    }

private:
    QQuickWindow *m_window;
    QTimer m_next;
    bool m_chose = false;   // a material was just chosen: its work screen is being made
    int m_actions = 0;
    int m_choices = 0;

    int rnd(int lo, int hi) { return QRandomGenerator::global()->bounded(lo, hi); }

    // Along the item tree: a view's delegates are not QObject children.
    static void collect(QQuickItem *item, const QString &prefix, QList<QQuickItem *> &out)
    {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (item->objectName().startsWith(prefix) && item->width() > 0)
            out << item;
        const QList<QQuickItem *> kids = item->childItems();
        for (QQuickItem *k : kids)
            collect(k, prefix, out);
    }

    QList<QQuickItem *> items(const QString &prefix) const
    {
        QList<QQuickItem *> out;
        collect(m_window->contentItem(), prefix, out);
        // Only what lies inside the window can be tapped.
        const QRectF window(0, 0, m_window->width(), m_window->height());
        QList<QQuickItem *> inside;
        for (QQuickItem *i : out)
            if (window.contains(i->mapToScene(QPointF(i->width() / 2, i->height() / 2))))
                inside << i;
        return inside;
    }

    void tapOn(QQuickItem *i)
    {
        tapAt(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
    }

    // Posted like input from the window system: handled whenever the GUI thread
    // next takes events, in the main loop or in any wait that runs it.
    void post(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF local(p);
        QCoreApplication::postEvent(m_window, new QMouseEvent(type, local, local, QPointF(m_window->mapToGlobal(p)), button,
                                                              buttons, Qt::NoModifier));
    }

    void tapAt(QPoint p)
    {
        post(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        post(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }

    void drag()
    {
        const int y = rnd(100, 380);
        int x = rnd(100, 700);
        const int step = rnd(0, 2) ? 60 : -60;
        post(QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
        for (int k = 0; k < 5; ++k) {
            x += step;
            post(QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::LeftButton);
        }
        post(QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
    }

    bool tapFirst(const QStringList &names)
    {
        for (const QString &n : names) {
            const QList<QQuickItem *> found = items(n);
            if (!found.isEmpty()) {
                tapOn(found.at(rnd(0, found.size())));
                return true;
            }
        }
        return false;
    }

    void openApplicationPage()
    {
        // The operator swipes to the presets; the page opens where the store says.
        GlobalPara::get_instance()->set_para(QStringLiteral("m_nTabBarIndex"), QStringLiteral("0"));
        tapFirst({QStringLiteral("applicationKey")});
    }

    void act()
    {
        static const QStringList kWayBack{QStringLiteral("returnKey"), QStringLiteral("key_return"),
                                          QStringLiteral("button_cancel"), QStringLiteral("button_ok")};
        static const QStringList kNamed{QStringLiteral("applicationKey"), QStringLiteral("temperaturePanel"),
                                        QStringLiteral("pressureCommon"), QStringLiteral("productionTile"),
                                        QStringLiteral("counterMirror"), QStringLiteral("tile_"),
                                        QStringLiteral("returnKey"), QStringLiteral("key_return")};
        const int pick = rnd(0, 100);
        if (m_chose) {
            // Leave the screen of the material just chosen while it is being made.
            m_chose = false;
            openApplicationPage();
        } else if (pick < 40) {
            const QList<QQuickItem *> presets = items(QStringLiteral("preset_"));
            if (!presets.isEmpty()) {
                tapOn(presets.at(rnd(0, presets.size())));
                m_chose = true;
                ++m_choices;
            } else if (!items(QStringLiteral("applicationKey")).isEmpty()) {
                openApplicationPage();
            } else {
                tapFirst(kWayBack);
            }
        } else if (pick < 60) {
            tapFirst({kNamed.at(rnd(0, kNamed.size()))});
        } else if (pick < 75) {
            tapAt(QPoint(rnd(0, 800), rnd(0, 480)));
        } else if (pick < 85) {
            drag();
        } else {
            tapFirst(kWayBack);
        }
        ++m_actions;
        m_next.start(m_chose ? rnd(2, 60) : rnd(0, 80));
    }
};

int g_runMs = 5000;

class ShowWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *w = qobject_cast<QQuickWindow *>(watched)) {
                QCoreApplication::instance()->removeEventFilter(this);
                new Operator(w, g_runMs);
            }
        }
        return false;
    }
};

void watchWindows()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new ShowWatcher(app));
}

int runPanel(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--for") == 0)
            g_runMs = std::atoi(argv[i + 1]);
    g_previous = qInstallMessageHandler(watchMessages);
    qAddPreRoutine(watchWindows);
    return ACppMain::run_application(argc, argv);
}

} // namespace

// ---------------------------------------------------------------- the test

class TstRandomTaps : public QObject
{
    Q_OBJECT
private slots:
    void random_taps_during_start_and_downloads();
};

void TstRandomTaps::random_taps_during_start_and_downloads()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString project = root.path() + Platform::panelPath(Platform::PanelPath::ProjectDir);
    QVERIFY(ParamMge::install_factory_tree(project + QStringLiteral("/Config")));
    SimProcess sim(root.path());
    QVERIFY(sim.start());

    const int seconds = qEnvironmentVariableIsSet("PRESSDECK_TAPS_SECONDS")
                            ? qEnvironmentVariableIntValue("PRESSDECK_TAPS_SECONDS") : 60;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PRESSDECK_PANEL_ROOT"), root.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));

    QElapsedTimer clock;
    clock.start();
    int starts = 0;
    int actions = 0;
    int choices = 0;
    while (clock.elapsed() < seconds * 1000) {
        const int runMs = QRandomGenerator::global()->bounded(2000, 8000);
        QProcess panel;
        panel.setProcessEnvironment(env);
        panel.setProcessChannelMode(QProcess::SeparateChannels);
        panel.setStandardOutputFile(QProcess::nullDevice());
        panel.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--panel"), QStringLiteral("--for"), QString::number(runMs)});
        QVERIFY(panel.waitForStarted());
        ++starts;
        const bool ended = panel.waitForFinished(runMs + 30000);
        if (!ended)
            panel.kill();
        panel.waitForFinished();
        const QString err = QString::fromLocal8Bit(panel.readAllStandardError());
        QStringList faults;
        for (const QString &l : err.split(QLatin1Char('\n'))) {
            if (l.startsWith(QLatin1String(kFault)))
                faults << l;
            if (l.startsWith(QLatin1String("TAP COUNT: "))) {
                const QStringList n = l.mid(11).split(QLatin1Char(' '));
                actions += n.value(0).toInt();
                choices += n.value(1).toInt();
            }
        }
        QVERIFY2(ended, "the panel hung");
        QVERIFY2(panel.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("the panel crashed on start %1:\n%2\n...%3")
                                .arg(starts)
                                .arg(faults.join(QLatin1Char('\n')))
                                .arg(err.right(1500))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(panel.exitCode(), 0);
    }
    qInfo() << starts << "starts," << actions << "taps and drags," << choices << "material choices in"
            << clock.elapsed() / 1000 << "s";
    QVERIFY(choices > 0);
}

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--panel") == 0)
            return runPanel(argc, argv);
    QCoreApplication app(argc, argv);
    TstRandomTaps t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_random_taps.moc"
