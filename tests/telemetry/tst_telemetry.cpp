// Telemetry against a real Mosquitto broker started on a free loopback port,
// with pieces counted by real status reports through the controller link.

#include "../motion/MotionRig.h"

#include "Platform.h"
#include "Telemetry/ProductionQueue.h"
#include "Telemetry/Telemetry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {
QString broker_bin()
{
    for (const char *p : {"/usr/sbin/mosquitto", "/usr/bin/mosquitto"})
        if (QFileInfo(QString::fromLatin1(p)).isExecutable())
            return QString::fromLatin1(p);
    return QStandardPaths::findExecutable(QStringLiteral("mosquitto"));
}

int free_port()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

bool port_open(int port)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, quint16(port));
    return s.waitForConnected(200);
}

// A Mosquitto broker of its own: loopback only, sessions kept across a restart.
class Broker
{
public:
    Broker() : port(free_port())
    {
        QFile conf(dir.path() + QStringLiteral("/mosquitto.conf"));
        conf.open(QIODevice::WriteOnly);
        // Started by root, the broker would switch to the account "mosquitto" and could
        // not save its sessions in this folder: it stays with the test's own account.
        const passwd *me = ::getpwuid(::getuid());
        conf.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence true\n"
                                  "persistence_location %2/\nlog_dest none\nuser %3\n")
                       .arg(port).arg(dir.path()).arg(QString::fromLocal8Bit(me ? me->pw_name : "root")).toUtf8());
    }
    ~Broker() { stop(); }
    bool start()
    {
        proc.start(broker_bin(), {QStringLiteral("-c"), dir.path() + QStringLiteral("/mosquitto.conf")});
        if (!proc.waitForStarted())
            return false;
        for (int i = 0; i < 50; ++i) {
            if (port_open(port))
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    void stop()
    {
        if (proc.state() == QProcess::NotRunning)
            return;
        proc.terminate();
        proc.waitForFinished(5000);
    }
    QTemporaryDir dir;
    int port;
    QProcess proc;
};

// mosquitto_sub printing "retained|qos|topic|payload" per message.
class Subscriber
{
public:
    Subscriber(int port, const QString &filter, const QString &id = QString())
    {
        QStringList args{QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port),
                         QStringLiteral("-q"), QStringLiteral("1"), QStringLiteral("-t"), filter,
                         QStringLiteral("-F"), QStringLiteral("%r|%q|%t|%p")};
        if (!id.isEmpty())   // a session the broker keeps while the subscriber is away
            args << QStringLiteral("-c") << QStringLiteral("-i") << id;
        proc.start(QStringLiteral("mosquitto_sub"), args);
        proc.waitForStarted();
    }
    ~Subscriber()
    {
        proc.terminate();
        proc.waitForFinished(3000);
    }
    QStringList lines()
    {
        m_buf += proc.readAllStandardOutput();
        QStringList out;
        for (const QByteArray &l : m_buf.split('\n'))
            if (!l.isEmpty())
                out << QString::fromUtf8(l);
        return out;
    }
    QStringList on(const QString &topic)
    {
        QStringList out;
        for (const QString &l : lines())
            if (l.section(QLatin1Char('|'), 2, 2) == topic)
                out << l;
        return out;
    }
    QProcess proc;

private:
    QByteArray m_buf;
};

QJsonObject payload(const QString &line)
{
    return QJsonDocument::fromJson(line.section(QLatin1Char('|'), 3).toUtf8()).object();
}

void write_config(const QString &file, int port, const QString &press, const QString &extra = QString())
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("[Telemetry]\nEnabled=1\nHost=127.0.0.1\nPort=%1\nPressName=%2\nTopicPrefix=shop\nRetryMax=2\n%3")
                .arg(port).arg(press).arg(extra).toUtf8());
}

int socket_count()
{
    int n = 0;
    // readlink text: "socket:[inode]"
    for (const QString &name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char buf[256] = {};
        const ssize_t len = ::readlink(QFile::encodeName(QStringLiteral("/proc/self/fd/") + name).constData(), buf, sizeof buf - 1);
        if (len > 0 && QByteArray(buf, int(len)).startsWith("socket:"))
            ++n;
    }
    return n;
}

// Child mode: a press with telemetry on, killed by the test without a goodbye.
int run_child(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Platform::setPanelRoot(QString::fromLocal8Bit(argv[2]));
    GlobalPara::get_instance()->set_para_path(Platform::projectDir() + QStringLiteral("/Config/"));
    GlobalPara::get_instance()->init_parameters(Platform::projectDir() + QStringLiteral("/Config/"));
    Telemetry *t = Telemetry::start_if_enabled(&app);
    if (!t)
        return 2;
    return app.exec();
}
} // namespace

class TstTelemetry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void off_opens_nothing_data();
    void off_opens_nothing();
    void queue_is_bounded_and_survives_a_restart();
    void state_status_and_last_will();
    void ten_pieces_in_order();
    void broker_outage_loses_nothing();

private:
    // Counts one piece the way the controller does: the new value in two reports.
    void press_piece(MotionRig &rig)
    {
        ZuzAvazaSerial *link = the_link();
        const int next = link->production_count() + 1;
        for (int i = 0; i < 2; ++i) {
            rig.controller->write(status_report(122, next));
            QTest::qWait(120);
        }
        QTRY_COMPARE(link->production_count(), next);
    }
    QStringList counts(const QStringList &lines)
    {
        QStringList out;
        for (const QString &l : lines)
            out << QString::number(payload(l).value(QStringLiteral("count")).toInt());
        return out;
    }
};

void TstTelemetry::initTestCase()
{
    if (broker_bin().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("mosquitto_sub")).isEmpty())
        QSKIP("mosquitto or mosquitto_sub not installed (Debian packages mosquitto, mosquitto-clients)");
}

void TstTelemetry::off_opens_nothing_data()
{
    QTest::addColumn<QByteArray>("file");   // content of Telemetry.ini; "-" for none
    QTest::newRow("no file") << QByteArray("-");
    QTest::newRow("switched off") << QByteArray("[Telemetry]\nEnabled=0\nHost=127.0.0.1\nPressName=p\n");
    QTest::newRow("damaged") << QByteArray("\xff\xfe[Tele\x00metry\nEnab");
    QTest::newRow("no host") << QByteArray("[Telemetry]\nEnabled=1\nPressName=p\n");
    QTest::newRow("bad port") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPort=99999\nPressName=p\n");
    QTest::newRow("name with slash") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPressName=a/b\n");
    QTest::newRow("tls without CA") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPressName=p\nTls=1\nCaFile=/nowhere.pem\n");
}

void TstTelemetry::off_opens_nothing()
{
    QFETCH(QByteArray, file);
    MotionRig rig;
    if (file != "-") {
        QFile f(Telemetry::config_file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    rig.start();
    const int sockets = socket_count();
    QStringList before = QDir(rig.panel.configDir()).entryList(QDir::Files | QDir::Hidden);
    before.removeAll(QStringLiteral("GlobalPara.ini"));   // the store may be saved by now, as ever
    LogCatcher log;
    std::unique_ptr<Telemetry> t(Telemetry::start_if_enabled(nullptr));
    QVERIFY(!t);
    QVERIFY(log.lines.join(QLatin1Char('\n')).contains(QLatin1String("telemetry off")));
    press_piece(rig);
    press_piece(rig);
    QTest::qWait(300);
    QCOMPARE(socket_count(), sockets);
    QVERIFY(!QFile::exists(Telemetry::queue_file()));
    // The store is written as ever; nothing else appears.
    QStringList after = QDir(rig.panel.configDir()).entryList(QDir::Files | QDir::Hidden);
    after.removeAll(QStringLiteral("GlobalPara.ini"));
    QCOMPARE(after, before);
}

void TstTelemetry::queue_is_bounded_and_survives_a_restart()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/q.ini");
    {
        ProductionQueue q(file, 3);
        q.load();
        for (int i = 1; i <= 5; ++i)
            q.add(QStringLiteral("{\"count\":%1}").arg(i).toUtf8());
        QCOMPARE(q.dropped(), qint64(2));
    }
    // A new process finds what the last one left on disk, oldest first.
    ProductionQueue q(file, 3);
    QSignalSpy sent(&q, &ProductionQueue::send);
    q.load();
    QCOMPARE(q.dropped(), qint64(2));
    QCOMPARE(q.events().size(), 3);
    q.link_ready();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).at(0).toLongLong(), qint64(3));
    QCOMPARE(QJsonDocument::fromJson(sent.at(0).at(1).toByteArray()).object().value(QStringLiteral("count")).toInt(), 3);
    // Only one in flight, and it is not the one dropped when the queue overflows.
    q.add("{\"count\":6}");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(q.dropped(), qint64(3));
    q.delivered(3);
    q.link_ready();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(1).at(0).toLongLong(), qint64(5));
    ProductionQueue again(file, 3);
    again.load();
    QCOMPARE(again.events().size(), 2);   // 5 is not acknowledged yet, 6 waits
    QCOMPARE(again.events().first().seq, qint64(5));
    QCOMPARE(again.dropped(), qint64(3));
}

void TstTelemetry::state_status_and_last_will()
{
    Broker broker;
    QVERIFY(broker.start());
    Subscriber live(broker.port, QStringLiteral("shop/#"));

    // A press in a process of its own, killed without a goodbye: the broker says "offline".
    QTemporaryDir childRoot;
    const QString childConfig = childRoot.path() + Platform::panelPath(Platform::PanelPath::TelemetryConfig);
    write_config(childConfig, broker.port, QStringLiteral("press2"));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--press"), childRoot.path()});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(live.on(QStringLiteral("shop/press2/status")).contains(QStringLiteral("0|1|shop/press2/status|online")), 10000);
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(live.on(QStringLiteral("shop/press2/status")).contains(QStringLiteral("0|1|shop/press2/status|offline")), 10000);

    // This process's press: state and status are retained, so a late subscriber gets both.
    MotionRig rig;
    write_config(Telemetry::config_file(), broker.port, QStringLiteral("press1"));
    rig.setStore({QStringLiteral("m_strMaterialSelName=DTF"), QStringLiteral("m_strMaterialSelNameIndex=1"),
                  QStringLiteral("m_nDestTemperature=160")});
    rig.start();
    std::unique_ptr<Telemetry> t(Telemetry::start_if_enabled(nullptr));
    QVERIFY(t);
    rig.controller->write(status_report(99, 1500));
    QTRY_VERIFY_WITH_TIMEOUT(live.on(QStringLiteral("shop/press1/status")).contains(QStringLiteral("0|1|shop/press1/status|online")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!live.on(QStringLiteral("shop/press1/state")).isEmpty()
                             && payload(live.on(QStringLiteral("shop/press1/state")).last()).value(QStringLiteral("temperature")).toDouble() == 150.0, 10000);

    Subscriber late(broker.port, QStringLiteral("shop/press1/#"));
    QTRY_VERIFY_WITH_TIMEOUT(late.on(QStringLiteral("shop/press1/status")).contains(QStringLiteral("1|1|shop/press1/status|online")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!late.on(QStringLiteral("shop/press1/state")).isEmpty(), 10000);
    const QString stateLine = late.on(QStringLiteral("shop/press1/state")).first();
    QVERIFY(stateLine.startsWith(QLatin1String("1|")));
    const QJsonObject s = payload(stateLine);
    QCOMPARE(s.value(QStringLiteral("temperature")).toDouble(), 150.0);
    QCOMPARE(s.value(QStringLiteral("set_temperature")).toDouble(), 160.0);
    QCOMPARE(s.value(QStringLiteral("unit")).toString(), QStringLiteral("C"));
    QCOMPARE(s.value(QStringLiteral("run_state")).toString(), QStringLiteral("heating"));
    QCOMPARE(s.value(QStringLiteral("material")).toString(), QStringLiteral("DTF"));
    QCOMPARE(s.value(QStringLiteral("material_no")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("version")).toString(), QStringLiteral(PRESSDECK_VERSION));
    QVERIFY(s.contains(QStringLiteral("time")));

    // A clean end says "offline" itself, retained.
    t.reset();
    QTRY_VERIFY_WITH_TIMEOUT(live.on(QStringLiteral("shop/press1/status")).contains(QStringLiteral("0|1|shop/press1/status|offline")), 10000);
}

void TstTelemetry::ten_pieces_in_order()
{
    Broker broker;
    QVERIFY(broker.start());
    Subscriber sub(broker.port, QStringLiteral("shop/press1/production"));
    MotionRig rig;
    write_config(Telemetry::config_file(), broker.port, QStringLiteral("press1"));
    rig.setStore({QStringLiteral("m_strMaterialSelName=HTV")});
    rig.start();
    std::unique_ptr<Telemetry> t(Telemetry::start_if_enabled(nullptr));
    QVERIFY(t);
    for (int i = 0; i < 10; ++i)
        press_piece(rig);
    QTRY_COMPARE_WITH_TIMEOUT(sub.lines().size(), 10, 10000);
    QTest::qWait(500);
    const QStringList lines = sub.lines();
    QCOMPARE(counts(lines), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY(lines.at(i).startsWith(QLatin1String("0|1|")));
        const QJsonObject e = payload(lines.at(i));
        QCOMPARE(e.value(QStringLiteral("today")).toInt(), i + 1);
        QCOMPARE(e.value(QStringLiteral("material")).toString(), QStringLiteral("HTV"));
        QCOMPARE(e.value(QStringLiteral("date")).toString(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    }
}

void TstTelemetry::broker_outage_loses_nothing()
{
    Broker broker;
    QVERIFY(broker.start());
    // A persistent session: the broker keeps what arrives while this subscriber reconnects.
    auto sub = std::make_unique<Subscriber>(broker.port, QStringLiteral("shop/press1/production"), QStringLiteral("tst-watch"));
    MotionRig rig;
    write_config(Telemetry::config_file(), broker.port, QStringLiteral("press1"));
    rig.start();
    std::unique_ptr<Telemetry> t(Telemetry::start_if_enabled(nullptr));
    QVERIFY(t);
    press_piece(rig);
    QTRY_COMPARE_WITH_TIMEOUT(sub->lines().size(), 1, 10000);

    broker.stop();
    QElapsedTimer down;
    down.start();
    for (int i = 0; i < 5; ++i)
        press_piece(rig);
    // On disk while the broker is away.
    ProductionQueue onDisk(Telemetry::queue_file(), 100);
    QTRY_VERIFY_WITH_TIMEOUT((onDisk.load(), onDisk.events().size() == 5), 5000);
    while (down.elapsed() < 20000)
        QTest::qWait(200);
    QVERIFY(broker.start());

    QTRY_VERIFY2_WITH_TIMEOUT(sub->lines().size() == 6, qPrintable(counts(sub->lines()).join(QLatin1Char(',')) + QStringLiteral(" sub running %1, queue %2").arg(sub->proc.state()).arg((onDisk.load(), onDisk.events().size()))), 15000);
    QTest::qWait(1500);   // anything sent twice would be here by now
    QCOMPARE(counts(sub->lines()), (QStringList{"1", "2", "3", "4", "5", "6"}));
    ProductionQueue after(Telemetry::queue_file(), 100);
    QTRY_VERIFY_WITH_TIMEOUT((after.load(), after.events().isEmpty()), 5000);
}

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--press") == 0)
        return run_child(argc, argv);
    QCoreApplication app(argc, argv);
    TstTelemetry tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_telemetry.moc"
