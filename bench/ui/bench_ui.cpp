// bench_ui: what the panel's screen costs, each figure against a hello-world
// Qt Quick window (bench_hello) built by the same build and measured in the
// same run, on the same platform:
//
//   1. process start (fork, exec) to the first frame of the work screen;
//   2. resident memory with the work screen shown and the link polling the
//      press simulator (on its pty);
//   3. CPU while idle and polling;
//   4. the longest GUI-thread stall while polling (1 ms timer probe);
//   5. a status report written on the line to the signal the screen listens to
//      (against the bare pty: written to readable);
//   6. a real tap (mouse press and release on the window) to the first frame
//      of the page, dialog or keyboard it opens, for every page reached by a tap.
//
// The measured processes are bench_hello and this program again with --panel
// (the panel's own start-up, as main() runs it, plus the frame hooks).
//
// With --page URL (a qrc URL of a page) only the panel runs: resident memory,
// CPU, frames and canvas paints a second with the work screen, then the same
// once that page is shown in its place (the temperature history, for one).
//
// Usage: bench_ui --root <installed panel root> [--runs N] [--settle MS]
//                 [--idle MS] [--stall MS] [--rounds N] [--only TEXT]
//                 [--hello PATH] [--presssim PATH]
//        bench_ui --root <installed panel root> --page URL [--settle MS] [--idle MS]
// (--rounds: visits of each route, default 2; --only: the routes whose name holds TEXT)
// Prints a table (markdown) of figures; nothing is judged. Tap cells read
// "first visit / second visit" in ms from the press to the frame; for text
// buttons, which act only once their 300 ms double-tap window has closed, the
// time from that click to the frame follows in brackets, and the ratio is taken
// on it.

#include "UiAgent.h"

#include "PressSim/SimProcess.h"
#include "PressDeck/CPP/Tools/acppmain.h"
#include "Platform.h"
#include "TestPanel.h"
#include "PtyPeer.h"

#include "BaseModule.h"
#include "QmlSignal.h"
#include "global_para.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSocketNotifier>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using UiAgent::say;

// ---------------------------------------------------------------- the panel (child)

const char *const kDir = "qrc:/ZuzAvaza_new/";

// A tap on an item (a path of object names below the current page) of a page
// (shown through the page function first unless empty: the page the last tap opened).
struct Route {
    const char *name;
    const char *from;    // below qrc:/ZuzAvaza_new/, or "" for where the last tap led
    const char *setup;   // "key=value;..." of the global store, set before the page is shown
    const char *tap;     // object names, '/' between levels
    int pauseMs = 0;     // a deliberate pause of the page before it shows what the tap opens
};

const char *const kWork = "ZuzAvazaDesigner.qml";
const char *const kApp = "Design/Application/ApplicationDesigner.qml";
const char *const kSet = "Design/Application/Setting/";

const Route kRoutes[] = {
    {"work: application key", kWork, "", "applicationKey"},
    {"work: production tile", kWork, "", "productionTile"},
    {"production: return", "", "", "returnKey"},
    {"work: temperature panel", kWork, "", "temperaturePanel"},
    {"temperature pad: return", "", "", "key_return"},
    {"work: time", kWork, "m_nUseSeparateCounter=0", "counterMirror"},
    {"time pad: return", "", "", "key_return"},
    {"work: time (separate, right)", kWork, "m_nUseSeparateCounter=1", "counterR"},
    {"work: pressure (separate, left)", kWork, "", "pressureL"},
    {"work: pressure", kWork, "m_nUseSeparateCounter=0", "pressureCommon"},
    {"work: own material tile", kWork, "m_strMaterialSelNameIndex=8;m_strMaterialSelName=Mine", "materialTile"},
    {"application: preset DTF", kApp, "m_strMaterialSelNameIndex=1;m_strMaterialSelName=DTF;m_nTabBarIndex=0",
     "preset_DTF/tileButton"},
    {"application: add material", kApp, "m_nTabBarIndex=1", "tile_custom"},
    {"application: instructions", kApp, "m_nTabBarIndex=1", "tile_instruction"},
    {"application: about machine", kApp, "m_nTabBarIndex=1", "tile_about_machine"},
    {"application: users", kApp, "m_nTabBarIndex=1", "tile_user_information"},
    {"application: settings", kApp, "m_nTabBarIndex=1", "tile_setting"},
    {"application: after-sales", kApp, "m_nTabBarIndex=1", "tile_contact_us"},
    {"application: USB disk", kApp, "m_nTabBarIndex=1", "tile_USB_flash"},
    {"settings: machine", "Design/Application/Setting/Setting.qml", "", "entry_machine"},
    {"machine: light curtain", "", "", "entry_grating"},
    {"machine: infrared", "Design/Application/Setting/amachineset.qml", "", "entry_infrared"},
    {"machine: head speed", "Design/Application/Setting/amachineset.qml", "", "entry_speed"},
    {"machine: move delay", "Design/Application/Setting/amachineset.qml", "", "entry_delay"},
    {"machine: return", "Design/Application/Setting/amachineset.qml", "", "returnKey"},
    {"settings: language", "Design/Application/Setting/Setting.qml", "", "entry_language"},
    {"settings: parameters", "Design/Application/Setting/Setting.qml", "", "entry_parameters"},
    {"settings: wallpaper", "Design/Application/Setting/Setting.qml", "", "entry_wallpaper"},
    {"settings: brightness", "Design/Application/Setting/Setting.qml", "", "entry_brightness"},
    {"settings: production", "Design/Application/Setting/Setting.qml", "", "entry_production"},
    {"production settings: quantity", "", "", "setQuantity"},
    {"settings: beep", "Design/Application/Setting/Setting.qml", "", "entry_beep"},
    {"settings: factory reset", "Design/Application/Setting/Setting.qml", "", "entry_factoryReset"},
    {"settings: return", "Design/Application/Setting/Setting.qml", "", "returnKey"},
    {"about: production date", "Design/Application/AboutMachine/AboutMachine.qml", "", "productdate"},
    {"about: version", "Design/Application/AboutMachine/AboutMachine.qml", "", "version"},
    {"about: questions", "Design/Application/AboutMachine/AboutMachine.qml", "", "question"},
    {"about: date and time", "Design/Application/AboutMachine/AboutMachine.qml", "", "machinetime"},
    {"about: event history", "Design/Application/AboutMachine/AboutMachine.qml", "", "eventHistory"},
    {"users: Guest", "Design/Application/UserInformation/UserInformation.qml", "", "user_Guest"},
    {"users: add user", "Design/Application/UserInformation/UserInformation.qml", "", "addUser"},
    {"users: return", "Design/Application/UserInformation/UserInformation.qml", "", "returnKey"},
    {"USB: update software (less its 100 ms pause)", "Design/Application/UsbView/UsbView.qml", "", "updateSoftware", 100},
    {"USB: update languages (less its 100 ms pause)", "Design/Application/UsbView/UsbView.qml", "", "updateLanguage", 100},
    {"new material: temperature", "Design/Application/SelfMaterial/TemperatureSet.qml", "", "key_confirm"},
    {"new material: time", "", "", "key_confirm"},
};

QQuickItem *findItem(QQuickItem *in, const QString &name)
{
    const QList<QQuickItem *> kids = in->childItems();
    for (QQuickItem *k : kids)
        if (k->objectName() == name && k->isVisible())
            return k;
    for (QQuickItem *k : kids) {
        if (!k->isVisible())
            continue;
        if (QQuickItem *f = findItem(k, name))
            return f;
    }
    return nullptr;
}

// Text buttons act 300 ms after a tap, once no second tap can follow: the time
// of their click signal, to tell that wait from the page's own time.
class ClickStamp : public QObject
{
    Q_OBJECT
public:
    qint64 ns = 0;
    int hits = 0;
    QObject *area = nullptr;   // with a tap window: its tap count
public slots:
    void hit()
    {
        ns = UiAgent::bootNs();
        ++hits;
    }
    // The tap window has closed: its count goes back to 0 just before the click
    // signal, whose handlers may draw frames themselves (the work screen's start
    // pause does), so the stamp is taken here, ahead of them.
    void countChanged()
    {
        if (area && area->property("tapCount").toInt() == 0)
            hit();
    }
};

QObject *tapWindowArea(QQuickItem *item, QPointF scenePos)
{
    if (!item->isVisible() || !item->contains(item->mapFromScene(scenePos)))
        return nullptr;
    const QList<QQuickItem *> kids = item->childItems();
    for (int i = kids.size() - 1; i >= 0; --i)
        if (QObject *a = tapWindowArea(kids.at(i), scenePos))
            return a;
    return item->metaObject()->indexOfProperty("tapCount") >= 0 ? item : nullptr;
}

// Scrolls the list or grid that holds item so that item is in sight, as an
// operator would before tapping it; true if it had to move.
bool bringIntoView(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->metaObject()->indexOfProperty("flickableDirection") < 0)
            continue;
        const QPointF c = item->mapToItem(p, QPointF(item->width() / 2, item->height() / 2));
        if (c.y() >= 0 && c.y() <= p->height())
            return false;
        const double origin = p->property("originY").toDouble();
        const double top = origin + std::max(0.0, p->property("contentHeight").toDouble() - p->height());
        const double y = p->property("contentY").toDouble() + c.y() - p->height() / 2;
        p->setProperty("contentY", std::min(top, std::max(origin, y)));
        return true;
    }
    return false;
}

QQuickItem *layer(QQuickWindow *w, const char *name)
{
    return w->property(name).value<QQuickItem *>();
}

QQuickItem *currentPage(QQuickWindow *w)
{
    const QList<QQuickItem *> kids = layer(w, "pageArea")->childItems();
    for (int i = kids.size() - 1; i >= 0; --i)
        if (kids.at(i)->isVisible())
            return kids.at(i);
    return nullptr;
}

QList<QQuickItem *> layerItems(QQuickWindow *w)
{
    QList<QQuickItem *> all;
    for (const char *l : {"pageArea", "dialogArea", "replaceArea"})
        all += layer(w, l)->childItems();
    for (const char *k : {"moveKeyBoard", "funcKeyBoard"}) {
        QQuickItem *kb = layer(w, k);
        if (kb && kb->isVisible())
            all << kb;
    }
    return all;
}

QString describe(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("-");
    QQmlContext *c = QQmlEngine::contextForObject(item);
    const QString file = c ? c->baseUrl().fileName() : QString();
    return file.isEmpty() ? item->objectName() : file;
}

void showPage(QQuickWindow *w, const QString &url)
{
    QMetaObject::invokeMethod(w, "clear_childs", Q_ARG(QVariant, QVariant::fromValue<QObject *>(layer(w, "dialogArea"))));
    QMetaObject::invokeMethod(w, "clear_childs", Q_ARG(QVariant, QVariant::fromValue<QObject *>(layer(w, "replaceArea"))));
    QVariant ret;
    QMetaObject::invokeMethod(w, "show_qml", Q_RETURN_ARG(QVariant, ret), Q_ARG(QVariant, url),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(layer(w, "pageArea"))));
}

QString g_only;   // routes whose name holds this text; empty: all

void runRoutes(UiAgent::Agent &a, int rounds)
{
    QQuickWindow *w = a.window();
    GlobalPara *para = GlobalPara::get_instance();
    for (int round = 1; round <= rounds; ++round) {
        for (const Route &r : kRoutes) {
            if (!g_only.isEmpty() && !QString::fromUtf8(r.name).contains(g_only))
                continue;
            for (const QString &kv : QString::fromLatin1(r.setup).split(QLatin1Char(';')))
                if (!kv.isEmpty())
                    para->set_para(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
            if (*r.from)
                showPage(w, QLatin1String(kDir) + QLatin1String(r.from));
            UiAgent::pause(400);   // laid out, first frames drawn, deferred deletes done
            QQuickItem *target = currentPage(w);
            for (const QString &n : QString::fromLatin1(r.tap).split(QLatin1Char('/')))
                target = target ? findItem(target, n) : nullptr;
            QByteArray line = "tap " + QByteArray::number(round) + " \"" + r.name + "\" ";
            if (!target) {
                say(line + "-1 -1 (no " + r.tap + " on " + describe(currentPage(w)).toUtf8() + ")");
                continue;
            }
            if (bringIntoView(target))
                UiAgent::pause(200);
            const QPointF pos = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
            const QList<QQuickItem *> before = layerItems(w);
            ClickStamp stamp;
            QObject *area = tapWindowArea(target, pos);
            stamp.area = area;
            if (area)
                QObject::connect(area, SIGNAL(tapCountChanged()), &stamp, SLOT(countChanged()));
            QQuickItem *opened = nullptr;
            const double ms = a.tap(pos, [&] {
                for (QQuickItem *i : layerItems(w))
                    if (i->isVisible() && !before.contains(i)) {
                        opened = i;
                        return true;
                    }
                return false;
            });
            const double fromClick = ms >= 0 && stamp.ns > 0 ? (a.lastTapFrameNs() - stamp.ns) / 1e6 - r.pauseMs : -1;
            say(line + QByteArray::number(ms, 'f', 2) + ' ' + QByteArray::number(fromClick, 'f', 2) + ' '
                + describe(opened).toUtf8());
        }
    }
}

// Counts the paints of the canvases (object name "canvas") of a page.
void countPaints(QObject *page, ClickStamp *counter)
{
    if (!page)
        return;
    const QList<QObject *> canvases = page->findChildren<QObject *>(QStringLiteral("canvas"));
    for (QObject *c : canvases)
        QObject::connect(c, SIGNAL(painted()), counter, SLOT(hit()));
}

// The work screen idle, then the page at url in its place.
void measurePage(UiAgent::Agent &a, const UiAgent::Options &o, const QString &url)
{
    QQuickWindow *w = a.window();
    ClickStamp work;
    countPaints(currentPage(w), &work);
    a.measureIdle(o, [&] { return work.hits; });
    ClickStamp page;
    showPage(w, url);
    // A page that cannot be made leaves the work screen in place.
    QQuickItem *shown = currentPage(w);
    const bool ok = shown && describe(shown) == QUrl(url).fileName();
    say("page " + (ok ? describe(shown) : QStringLiteral("-")).toUtf8());
    if (ok) {
        countPaints(shown, &page);
        a.measureIdle(o, [&] { return page.hits; });
    }
    say("done");
}

UiAgent::Agent *g_agent = nullptr;
UiAgent::Options g_opts;
int g_rounds = 2;
QString g_page;   // --page: measure this page instead of the taps

bool holdsWorkScreen(QQuickWindow *w)
{
    QQuickItem *page = currentPage(w);
    return page && page->objectName() == QLatin1String("ZuzAvazaDesigner");
}

// The work screen has finished its start: it shows the actual temperature, the
// last thing it asks for as it is made (after the link pause of its download).
bool workScreenComplete(QQuickWindow *w)
{
    QQuickItem *page = currentPage(w);
    if (!page || page->objectName() != QLatin1String("ZuzAvazaDesigner"))
        return false;
    auto *t = page->findChild<QObject *>(QStringLiteral("actTemperature"));
    return t && !t->property("text").toString().isEmpty();
}

// Hooks the main window as it is shown, before its first frame.
class ShowWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *w = qobject_cast<QQuickWindow *>(watched)) {
                QCoreApplication::instance()->removeEventFilter(this);
                g_agent = new UiAgent::Agent(w);
                g_agent->shown = [w] { return holdsWorkScreen(w); };
                g_agent->complete = [w] { return workScreenComplete(w); };
                if (g_page.isEmpty())
                    g_agent->measureWhenShown(g_opts, [](UiAgent::Agent &a) { runRoutes(a, g_rounds); });
                else
                    g_agent->whenShown([] { measurePage(*g_agent, g_opts, g_page); });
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
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    g_opts = UiAgent::options(args);
    const int r = args.indexOf(QStringLiteral("--rounds"));
    if (r >= 0 && r + 1 < args.size())
        g_rounds = args.at(r + 1).toInt();
    const int only = args.indexOf(QStringLiteral("--only"));
    if (only >= 0 && only + 1 < args.size())
        g_only = args.at(only + 1);
    const int page = args.indexOf(QStringLiteral("--page"));
    if (page >= 0 && page + 1 < args.size())
        g_page = args.at(page + 1);
    qAddPreRoutine(watchWindows);
    return ACppMain::run_application(argc, argv);
}

// ---------------------------------------------------------------- report to signal (child)

// Takes what the link sends to machine control, as the real module would.
class MotionStandIn : public BaseModule
{
public:
    MotionStandIn() : BaseModule(QStringLiteral("ZuzAvazaMotion")) {}
    void handle_cmd(QString) override {}
};

QByteArray report(int temperature)
{
    return "$99=" + QByteArray::number(temperature)
           + "##$100=1650##$102=20##$103=12##$105=0##$110=0##$120=1##$122=57##$123=0##$130=0##$135=0"
             "##$143=100##$144=1##$145=1##$146=250\n";
}

std::pair<double, double> medianMax(std::vector<double> v)
{
    if (v.empty())
        return {-1, -1};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

// Runs events until stamp is set, for a second at most: the ms from t0 to it, -1 if never.
double msUntil(const qint64 &stamp, qint64 t0)
{
    QElapsedTimer limit;
    limit.start();
    while (stamp == 0 && limit.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return stamp ? (stamp - t0) / 1e6 : -1;
}

// A report written on the pty to the link's temperature signal, n times; and,
// as the reference, the same bytes written to the moment the reading end is
// told they are there.
int runLatency(int n)
{
    TestPanel panel;
    const QString device = panel.root() + QStringLiteral("/dev/ttyS3");
    std::vector<double> raw, link;
    {
        PtyPeer peer(device);
        if (!peer.open())
            return 1;
        QSocketNotifier notifier(peer.slaveFd(), QSocketNotifier::Read);
        qint64 t0 = 0, t1 = 0;
        QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
            t1 = UiAgent::bootNs();
            char buf[512];
            while (::read(peer.slaveFd(), buf, sizeof buf) > 0) {
            }
        });
        ::fcntl(peer.slaveFd(), F_SETFL, ::fcntl(peer.slaveFd(), F_GETFL) | O_NONBLOCK);
        for (int i = 0; i < n; ++i) {
            t1 = 0;
            t0 = UiAgent::bootNs();
            peer.write(report(1600 + i));
            const double ms = msUntil(t1, t0);
            if (ms >= 0)
                raw.push_back(ms);
            UiAgent::pause(20);
        }
    }
    PtyPeer peer(device);
    if (!peer.open())
        return 1;
    MotionStandIn motion;
    ZuzAvazaSerial serial;
    serial.init();
    if (serial.OpenSerial() != 0)
        return 1;
    qint64 t1 = 0;
    double want = 0;
    QObject::connect(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature, [&](double t) {
        if (t == want)
            t1 = UiAgent::bootNs();
    });
    UiAgent::pause(300);
    for (int i = 0; i < n; ++i) {
        want = 1700 + i;
        t1 = 0;
        const qint64 t0 = UiAgent::bootNs();
        peer.write(report(int(want)));
        const double ms = msUntil(t1, t0);
        if (ms >= 0)
            link.push_back(ms);
        UiAgent::pause(50 + (i % 7) * 13);   // off the poll's beat
    }
    const auto r = medianMax(raw), l = medianMax(link);
    printf("latency raw %.2f %.2f\nlatency link %.2f %.2f\n", r.first, r.second, l.first, l.second);
    return 0;
}

// ---------------------------------------------------------------- the harness (parent)

struct Figures {
    double frameMs = -1, readyMs = -1, completeMs = -1, rss = -1, cpu = -1, cpuSeconds = 0, stall = -1, stallP99 = -1;
    struct Tap {
        QString name;     // "<round> <route>"
        double ms = -1;   // press to frame
        double fromClick = -1;   // click signal to frame, for buttons with the tap window
        QString opened;
    };
    QList<Tap> taps;
    // Each idle measurement in turn; with --page: the work screen, then the page.
    struct Idle {
        double rss = -1, cpu = -1, cpuSeconds = 0, fps = -1, paints = -1;
    };
    QList<Idle> idles;
    QString page;   // the file of the page shown, "-" if none
    bool done = false;
};

// Runs one measured process; full: until "done", else until its screen is shown.
// onLine sees each line of the process as it comes.
Figures runChild(const QString &program, const QStringList &args, bool full, int timeoutMs,
                 const std::function<void(const QString &)> &onLine = nullptr)
{
    Figures f;
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setStandardErrorFile(QProcess::nullDevice());
    const qint64 t0 = UiAgent::bootNs();
    p.start();
    if (!p.waitForStarted(10000))
        return f;
    QByteArray out;
    QElapsedTimer limit;
    limit.start();
    const QRegularExpression tapRe(QStringLiteral("^tap (\\S+) \"(.*)\" (\\S+) (\\S+) ?(.*)$"));
    // The panel also says when its screen is complete; the hello-world has nothing more to do.
    const bool waitComplete = args.contains(QStringLiteral("--panel"));
    while (limit.elapsed() < timeoutMs && !f.done && (full || f.readyMs < 0 || (waitComplete && f.completeMs < 0))) {
        if (!p.waitForReadyRead(200)) {
            if (p.state() != QProcess::Running)
                break;
            continue;
        }
        out += p.readAllStandardOutput();
        int nl;
        while ((nl = out.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(out.left(nl));
            out.remove(0, nl + 1);
            if (onLine)
                onLine(line);
            const QStringList w = line.split(QLatin1Char(' '));
            if (w.at(0) == QLatin1String("frame") && w.size() == 2)
                f.frameMs = (w.at(1).toLongLong() - t0) / 1e6;
            else if (w.at(0) == QLatin1String("ready") && w.size() == 2)
                f.readyMs = (w.at(1).toLongLong() - t0) / 1e6;
            else if (w.at(0) == QLatin1String("complete") && w.size() == 2)
                f.completeMs = (w.at(1).toLongLong() - t0) / 1e6;
            else if (w.at(0) == QLatin1String("rss")) {
                f.rss = w.value(1).toDouble();
                f.idles.append(Figures::Idle());
                f.idles.last().rss = f.rss;
            } else if (w.at(0) == QLatin1String("cpu") && !f.idles.isEmpty()) {
                f.cpu = f.idles.last().cpu = w.value(1).toDouble();
                f.cpuSeconds = f.idles.last().cpuSeconds = w.value(2).toDouble();
            } else if (w.at(0) == QLatin1String("fps") && !f.idles.isEmpty()) {
                f.idles.last().fps = w.value(1).toDouble();
            } else if (w.at(0) == QLatin1String("paints") && !f.idles.isEmpty()) {
                f.idles.last().paints = w.value(1).toDouble();
            } else if (w.at(0) == QLatin1String("page")) {
                f.page = w.value(1);
            } else if (w.at(0) == QLatin1String("stall")) {
                f.stall = w.value(1).toDouble();
                f.stallP99 = w.value(2).toDouble();
            } else if (w.at(0) == QLatin1String("tap")) {
                const QRegularExpressionMatch m = tapRe.match(line);
                if (m.hasMatch())
                    f.taps.append({m.captured(1) + QLatin1Char(' ') + m.captured(2), m.captured(3).toDouble(),
                                   m.captured(4).toDouble(), m.captured(5)});
            } else if (w.at(0) == QLatin1String("done")) {
                f.done = true;
            }
        }
    }
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return f;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString num(double v, int prec = 1)
{
    return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', prec);
}

QString ratio(double panel, double hello)
{
    return panel < 0 || hello <= 0 ? QStringLiteral("-") : QString::number(panel / hello, 'f', 2) + QLatin1Char('x');
}

void row(const QString &what, const QString &hello, const QString &panel, const QString &ratioText, const QString &target)
{
    printf("| %s | %s | %s | %s | %s |\n", qPrintable(what), qPrintable(hello), qPrintable(panel),
           qPrintable(ratioText), qPrintable(target));
}

void row2(const QString &what, const QString &a, const QString &b)
{
    printf("| %s | %s | %s |\n", qPrintable(what), qPrintable(a), qPrintable(b));
}

// The panel with the work screen, then with the page at url in its place.
int runPage(SimProcess &sim, const QString &self, const UiAgent::Options &o, const QString &url)
{
    // Idle means the platen at its set point, as most of a working day: no
    // temperature text changing on every report. The panel sends its set point
    // once connected, so the platen is put there as each idle time begins.
    auto atSetPoint = [&sim](const QString &line) {
        if (!line.startsWith(QLatin1String("rss ")))
            return;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("target ([0-9.]+) C")).match(sim.control(QStringLiteral("status")));
        if (m.hasMatch())
            sim.control(QStringLiteral("temp ") + m.captured(1));
    };
    const QStringList args = {QStringLiteral("--panel"), QStringLiteral("--page"), url, QStringLiteral("--settle"),
                              QString::number(o.settleMs), QStringLiteral("--idle"), QString::number(o.idleMs)};
    const Figures p = runChild(self, args, true, 2 * (o.settleMs + o.idleMs) + 60000, atSetPoint);
    if (p.page.isEmpty() || p.page == QLatin1String("-")) {
        fprintf(stderr, "bench_ui: the page %s was not shown\n", qPrintable(url));
        return 1;
    }
    const Figures::Idle none;
    const Figures::Idle work = p.idles.value(0, none), page = p.idles.value(1, none);
    printf("| figure | work screen | %s |\n|---|---:|---:|\n", qPrintable(p.page));
    row2(QStringLiteral("resident memory %1 s after shown, MiB").arg(o.settleMs / 1000.0, 0, 'f', 0), num(work.rss),
         num(page.rss));
    row2(QStringLiteral("CPU while idle and polling, %1 s, % of one core").arg(work.cpuSeconds, 0, 'f', 0),
         num(work.cpu, 2), num(page.cpu, 2));
    row2(QStringLiteral("frames a second"), num(work.fps, 2), num(page.fps, 2));
    row2(QStringLiteral("canvas paints a second"), num(work.paints, 2), num(page.paints, 2));
    return p.done ? 0 : 1;
}

int runHarness(const QString &root, const QString &simBinary, const QString &hello, int runs,
               const UiAgent::Options &o, const QStringList &routeArgs, const QString &page)
{
    const QString project = root + Platform::panelPath(Platform::PanelPath::ProjectDir);
    if (!QFileInfo::exists(project + QStringLiteral("/Config"))) {
        fprintf(stderr, "bench_ui: %s holds no installed panel; first run\n"
                        "  cmake --install <build> --prefix %s\n",
                qPrintable(project), qPrintable(root));
        return 2;
    }
    qputenv("PRESSDECK_PANEL_ROOT", root.toLocal8Bit());
    SimProcess sim(root, simBinary);
    if (!sim.start()) {
        fprintf(stderr, "bench_ui: the press simulator did not start (%s)\n", qPrintable(simBinary));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    if (!page.isEmpty()) {
        const int rc = runPage(sim, self, o, page);
        sim.stop();
        return rc;
    }
    const QStringList measure = {QStringLiteral("--settle"), QString::number(o.settleMs), QStringLiteral("--idle"),
                                 QString::number(o.idleMs), QStringLiteral("--stall"), QString::number(o.stallMs)};
    const int fullTimeout = o.settleMs + o.idleMs + o.stallMs + 180000;

    std::vector<double> helloFrames, panelFrames, panelComplete;
    Figures h, p;
    for (int i = 1; i <= runs; ++i) {
        const bool last = i == runs;
        h = runChild(hello, measure, last, last ? fullTimeout : 30000);
        p = runChild(self, QStringList{QStringLiteral("--panel")} + measure + routeArgs, last,
                     last ? fullTimeout : 30000);
        fprintf(stderr, "run %d: hello %.1f ms, panel %.1f ms (first frame %.1f ms, complete %.1f ms)\n", i, h.readyMs,
                p.readyMs, p.frameMs, p.completeMs);
        if (h.readyMs >= 0)
            helloFrames.push_back(h.readyMs);
        if (p.readyMs >= 0)
            panelFrames.push_back(p.readyMs);
        if (p.completeMs >= 0)
            panelComplete.push_back(p.completeMs);
    }
    sim.stop();

    QProcess lat;
    lat.setStandardErrorFile(QProcess::nullDevice());
    lat.start(self, {QStringLiteral("--latency"), QStringLiteral("50")});
    lat.waitForFinished(120000);
    const QString latText = QString::fromUtf8(lat.readAllStandardOutput());
    auto latency = [&](const char *which, int field) {
        const QRegularExpression re(QStringLiteral("latency %1 (\\S+) (\\S+)").arg(QLatin1String(which)));
        const QRegularExpressionMatch m = re.match(latText);
        return m.hasMatch() ? m.captured(field).toDouble() : -1.0;
    };

    const double hf = median(helloFrames), pf = median(panelFrames), pc = median(panelComplete);
    printf("| figure | hello-world | panel | ratio | target |\n|---|---:|---:|---:|---|\n");
    row(QStringLiteral("start to first frame of the work screen, ms (median of %1)").arg(runs), num(hf), num(pf),
        ratio(pf, hf), QStringLiteral("≤ 2x"));
    row(QStringLiteral("start to first frame of the complete work screen (actual temperature shown), ms (median of %1)")
            .arg(runs),
        num(hf), num(pc), ratio(pc, hf), QStringLiteral("≤ 2x"));
    row(QStringLiteral("resident memory, work screen shown and polling, MiB"), num(h.rss), num(p.rss),
        ratio(p.rss, h.rss), QStringLiteral("≤ 1.5x"));
    row(QStringLiteral("idle CPU while polling, %1 s, % of one core").arg(p.cpuSeconds, 0, 'f', 0), num(h.cpu, 2),
        num(p.cpu, 2), ratio(p.cpu, h.cpu), QStringLiteral("≤ 1 %"));
    row(QStringLiteral("longest GUI-thread stall while polling, %1 s, ms (99th pct)").arg(o.stallMs / 1000),
        QStringLiteral("%1 (%2)").arg(num(h.stall, 2), num(h.stallP99, 2)),
        QStringLiteral("%1 (%2)").arg(num(p.stall, 2), num(p.stallP99, 2)), ratio(p.stall, h.stall),
        QStringLiteral("< 16 ms"));
    row(QStringLiteral("report on the line to signal, ms, median (max) of 50; reference: bare pty"),
        QStringLiteral("%1 (%2)").arg(num(latency("raw", 1), 2), num(latency("raw", 2), 2)),
        QStringLiteral("%1 (%2)").arg(num(latency("link", 1), 2), num(latency("link", 2), 2)),
        QStringLiteral("-"), QStringLiteral("≤ 35 ms"));

    std::vector<double> helloTaps;
    for (const Figures::Tap &t : qAsConst(h.taps))
        if (t.ms >= 0)
            helloTaps.push_back(t.ms);
    const double ht = median(helloTaps);
    row(QStringLiteral("tap to frame: hello-world text change, ms (median of %1)").arg(helloTaps.size()), num(ht, 2),
        QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("≤ 33 ms"));
    // Each route's first visit, then its second. A text button's own 300 ms tap
    // window is shown apart: "press to frame [click to frame]".
    QMap<QString, Figures::Tap> again;
    for (const Figures::Tap &t : qAsConst(p.taps))
        if (t.name.startsWith(QLatin1String("2 ")))
            again[t.name.mid(2)] = t;
    auto cell = [](const Figures::Tap &t) {
        QString c = num(t.ms, 1);
        if (t.fromClick >= 0)
            c += QStringLiteral(" [%1]").arg(num(t.fromClick, 1));
        return c;
    };
    // The program's share: press to frame, or click to frame after a tap window.
    auto own = [](const Figures::Tap &t) { return t.fromClick >= 0 ? t.fromClick : t.ms; };
    double worst = -1;
    QString worstName;
    int missing = 0;
    for (const Figures::Tap &t : qAsConst(p.taps)) {
        if (t.ms < 0)
            ++missing;
        else if (own(t) > worst) {
            worst = own(t);
            worstName = t.name.mid(2);
        }
        if (!t.name.startsWith(QLatin1String("1 ")))
            continue;
        const QString name = t.name.mid(2);
        const Figures::Tap second = again.value(name);
        row(QStringLiteral("tap: %1 → %2").arg(name, t.opened), num(ht, 2),
            QStringLiteral("%1 / %2").arg(cell(t), cell(second)), ratio(std::max(own(t), own(second)), ht),
            QStringLiteral("≤ 33 ms"));
    }
    row(QStringLiteral("tap to frame, slowest of all (%1), ms without the 300 ms tap window; taps that opened nothing: %2")
            .arg(worstName)
            .arg(missing),
        num(ht, 2), num(worst, 1), ratio(worst, ht), QStringLiteral("≤ 33 ms"));
    return p.done && h.done ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--panel") == 0)
            return runPanel(argc, argv);
        if (qstrcmp(argv[i], "--latency") == 0 && i + 1 < argc) {
            QCoreApplication app(argc, argv);
            QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
            return runLatency(std::max(1, atoi(argv[i + 1])));
        }
    }
    QCoreApplication app(argc, argv);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    QString root = qEnvironmentVariable("PRESSDECK_PANEL_ROOT");
#ifdef PRESSSIM_BIN
    QString simBinary = QStringLiteral(PRESSSIM_BIN);
#else
    QString simBinary = QCoreApplication::applicationDirPath() + QStringLiteral("/presssim");
#endif
    QString hello = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_hello");
    int runs = 3;
    UiAgent::Options o;
    QStringList routeArgs;   // --rounds, --only: passed to the panel
    QString page;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--root") && hasValue)
            root = args.at(++i);
        else if (a == QLatin1String("--runs") && hasValue)
            runs = std::max(1, args.at(++i).toInt());
        else if (a == QLatin1String("--settle") && hasValue)
            o.settleMs = std::max(0, args.at(++i).toInt());
        else if (a == QLatin1String("--idle") && hasValue)
            o.idleMs = std::max(1000, args.at(++i).toInt());
        else if (a == QLatin1String("--stall") && hasValue)
            o.stallMs = std::max(1000, args.at(++i).toInt());
        else if ((a == QLatin1String("--rounds") || a == QLatin1String("--only")) && hasValue)
            routeArgs << a << args.at(++i);
        else if (a == QLatin1String("--hello") && hasValue)
            hello = args.at(++i);
        else if (a == QLatin1String("--presssim") && hasValue)
            simBinary = args.at(++i);
        else if (a == QLatin1String("--page") && hasValue)
            page = args.at(++i);
        else {
            fprintf(stderr, "usage: bench_ui --root <installed panel root> [--runs N] [--settle MS] [--idle MS] "
                            "[--stall MS] [--rounds N] [--only TEXT] [--hello PATH] [--presssim PATH]\n"
                            "       bench_ui --root <installed panel root> --page URL [--settle MS] [--idle MS]\n");
            return 2;
        }
    }
    if (root.isEmpty()) {
        fprintf(stderr, "bench_ui: no panel root (--root or PRESSDECK_PANEL_ROOT)\n");
        return 2;
    }
    return runHarness(QDir(root).absolutePath(), simBinary, hello, runs, o, routeArgs, page);
}

#include "bench_ui.moc"
