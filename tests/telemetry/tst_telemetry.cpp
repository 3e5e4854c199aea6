// Telemetry against a real Mosquitto broker started on a free loopback port,
// with pieces counted by real status reports through the controller link.

#include "../motion/MotionRig.h"

#include "EventLog/EventLog.h"
#include "Platform.h"
#include "TestFiles.h"
#include "Telemetry/ProductionQueue.h"
#include "Telemetry/Telemetry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {
// Looks for the broker in the two usual install folders first and only then searches PATH. An
// empty result means no broker, and initTestCase turns that into a skip of the whole test case.
QString broker_bin()
{
    for (const char *p : {"/usr/sbin/mosquitto", "/usr/bin/mosquitto"})
        if (QFileInfo(QString::fromLatin1(p)).isExecutable())
            return QString::fromLatin1(p);
    return QStandardPaths::findExecutable(QStringLiteral("mosquitto"));
}

// Listens on port 0 so the kernel picks an unused loopback port, then reads back the number it
// chose. The server closes when s goes out of scope, so the broker binds that port later from its
// own config.
int free_port()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// True as soon as something accepts a TCP connection on the loopback port within 200 ms.
// Broker::start polls this to tell when the broker has begun listening.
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
    // The port is chosen in the initializer because the listener line needs it. dir is a member
    // declared before port, so it already exists when the body writes the config into it. The
    // persistence files land in the same folder, so a later start() after stop() reloads the saved
    // sessions. If getpwuid finds no entry, the name "root" is written.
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
    // Returns true only once the port accepts connections, trying 50 times with 100 ms between
    // tries. It returns false if the process never starts or never listens. It may be called again
    // after stop(), as broker_outage_loses_nothing does, reusing the same port, config and
    // persistence folder.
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
    // Does nothing when the process is not running, so the destructor can call it again after an
    // explicit stop(). terminate() asks the broker to end by itself rather than killing it, and
    // the wait is capped at 5 s.
    void stop()
    {
        if (proc.state() == QProcess::NotRunning)
            return;
        proc.terminate();
        proc.waitForFinished(5000);
    }
    // Constructed first and destroyed last of the three members, so the config and session files
    // outlive the process that uses them.
    QTemporaryDir dir;
    int port;
    QProcess proc;
};

// mosquitto_sub printing "retained|qos|topic|payload" per message.
class Subscriber
{
public:
    // With -q 1 the subscription is at QoS 1. -F prints each message as retained flag, QoS, topic
    // and payload joined by '|', which is why the tests compare lines such as
    // "0|1|shop/press2/status|online". mosquitto_sub is found through PATH, which initTestCase
    // checks.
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
    // Keeps everything read so far in m_buf and splits it again on each call. Every call therefore
    // returns all messages since the subscriber started, not only new ones, and size checks count
    // the whole history. A line still being written shows up truncated until the rest is read.
    QStringList lines()
    {
        m_buf += proc.readAllStandardOutput();
        QStringList out;
        for (const QByteArray &l : m_buf.split('\n'))
            if (!l.isEmpty())
                out << QString::fromUtf8(l);
        return out;
    }
    // Field 2 of the '|'-separated line is the topic. Because the topic comes before the payload,
    // a '|' inside a payload does not disturb this match.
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

// Without an end index, section() takes field 3 through the end of the line, so a '|' inside the
// JSON stays in it. Text that does not parse gives an empty object, whose lookups read as 0 or an
// empty string.
QJsonObject payload(const QString &line)
{
    return QJsonDocument::fromJson(line.section(QLatin1Char('|'), 3).toUtf8()).object();
}

// Creates the parent folder first, because the panel's config folder may not exist yet. Every file
// written here has telemetry on, the loopback host and the prefix "shop", so topics read
// "shop/<press>/<kind>". Each line in extra must end in a newline of its own, since it is appended
// as is.
void write_config(const QString &file, int port, const QString &press, const QString &extra = QString())
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("[Telemetry]\nEnabled=1\nHost=127.0.0.1\nPort=%1\nPressName=%2\nTopicPrefix=shop\nRetryMax=2\n%3")
                .arg(port).arg(press).arg(extra).toUtf8());
}

// Counts this process's descriptors whose link target begins with "socket:". off_opens_nothing
// compares this count before and after to show that no connection was opened. QDir::System is
// needed because these links point at no real file and would otherwise be left out of the listing.
int socket_count()
{
    int n = 0;
    // readlink text: "socket:[inode]"
    for (const QString &name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // readlink does not add a terminator, so len, not a NUL byte, bounds the text; reading at
        // most sizeof buf - 1 bytes keeps it inside the zeroed buffer.
        char buf[256] = {};
        const ssize_t len = ::readlink(QFile::encodeName(QStringLiteral("/proc/self/fd/") + name).constData(), buf, sizeof buf - 1);
        if (len > 0 && QByteArray(buf, int(len)).startsWith("socket:"))
            ++n;
    }
    return n;
}

// A CA file this process cannot open; empty when there is none to be had.
QString unreadable_file(const QString &dir)
{
    // Writes a stub certificate and then clears every permission bit. For an ordinary account the
    // following open fails and this path is returned. The kernel path is used only if it exists
    // and also refuses to open; otherwise the empty result makes callers skip.
    const QString f = dir + QStringLiteral("/ca.pem");
    QFile w(f);
    w.open(QIODevice::WriteOnly);
    w.write("-----BEGIN CERTIFICATE-----\n");
    w.close();
    QFile::setPermissions(f, QFileDevice::Permissions());
    QFile probe(f);
    if (!probe.open(QIODevice::ReadOnly))
        return f;
    // Root reads any file of its own: a kernel file that nobody may read.
    const QString k = QStringLiteral("/proc/sys/vm/compact_memory");
    QFile kernel(k);
    return QFileInfo(k).isFile() && !kernel.open(QIODevice::ReadOnly) ? k : QString();
}

// The label the work screen shows for a material, by the application page's own rules.
QString work_screen_label(int number, const QString &name)
{
    QFile f(QStringLiteral(":/ZuzAvaza_new/Design/Application/js/application_rules.js"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no rules>");
    QJSEngine engine;
    engine.installExtensions(QJSEngine::TranslationExtension);
    const QString src = QString::fromUtf8(f.readAll()).replace(QStringLiteral(".pragma library"), QString());
    engine.evaluate(src);
    return engine.globalObject().property(QStringLiteral("materialLabel")).call({number, name}).toString();
}

// Child mode: a press with telemetry on, killed by the test without a goodbye.
int run_child(int argc, char **argv)
{
    // argv[2] is the panel folder the parent prepared. The parameter path is set before the
    // parameters are read from it. Exit code 2 means telemetry stayed off, and the parent's wait
    // for "online" then times out. Otherwise the event loop runs until the parent kills the
    // process.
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
    void values_read_as_written_data();
    void values_read_as_written();
    void file_readable_by_others_is_warned_about();
    void tls_failure_sends_nothing_data();
    void tls_failure_sends_nothing();
    void material_as_the_work_screen_shows_it();
    void queue_is_bounded_and_survives_a_restart();
    void state_status_and_last_will();
    void ten_pieces_in_order();
    void broker_outage_loses_nothing();
    void event_log_entries_on_their_own_topic();

private:
    // Counts one piece the way the controller does: the new value in two reports.
    void press_piece(MotionRig &rig)
    {
        // The target is the link's current count plus one, so this works whatever count earlier
        // pieces left. Each report is written twice, 120 ms apart. QTRY_COMPARE then waits up to
        // its default timeout until the link has taken the new count.
        ZuzAvazaSerial *link = the_link();
        const int next = link->production_count() + 1;
        for (int i = 0; i < 2; ++i) {
            rig.controller->write(status_report(122, next));
            QTest::qWait(120);
        }
        QTRY_COMPARE(link->production_count(), next);
    }
    // Turns each line into its payload's "count" as text, so a failing comparison prints the order
    // that arrived. A line without a count shows as "0".
    QStringList counts(const QStringList &lines)
    {
        QStringList out;
        for (const QString &l : lines)
            out << QString::number(payload(l).value(QStringLiteral("count")).toInt());
        return out;
    }
};

// Skips the whole test case when either program is missing. The broker is found through
// broker_bin's folders, while the subscriber is found through PATH only.
void TstTelemetry::initTestCase()
{
    if (broker_bin().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("mosquitto_sub")).isEmpty())
        QSKIP("mosquitto or mosquitto_sub not installed (Debian packages mosquitto, mosquitto-clients)");
}

void TstTelemetry::off_opens_nothing_data()
{
    // Each row is a Telemetry.ini that must leave telemetry off. "%CA" is replaced at run time
    // with a file this process cannot read.
    QTest::addColumn<QByteArray>("file");   // content of Telemetry.ini; "-" for none
    QTest::newRow("no file") << QByteArray("-");
    QTest::newRow("switched off") << QByteArray("[Telemetry]\nEnabled=0\nHost=127.0.0.1\nPressName=p\n");
    // Built from a C string, this QByteArray stops at the first NUL. The file written is therefore
    // only the bytes before \x00: two stray bytes and "[Tele".
    QTest::newRow("damaged") << QByteArray("\xff\xfe[Tele\x00metry\nEnab");
    QTest::newRow("no host") << QByteArray("[Telemetry]\nEnabled=1\nPressName=p\n");
    // 99999 is above 65535, the largest TCP port.
    QTest::newRow("bad port") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPort=99999\nPressName=p\n");
    QTest::newRow("name with slash") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPressName=a/b\n");
    QTest::newRow("tls without CA") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPressName=p\nTls=1\nCaFile=/nowhere.pem\n");
    QTest::newRow("tls with CA unreadable") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPressName=p\nTls=1\nCaFile=%CA\n");
    // The explicit length 60 keeps the embedded \0 and what follows it. The count is 12 + 10 + 7 +
    // 12 + 16 characters, plus the NUL, the "x" and the final newline.
    QTest::newRow("prefix with NUL") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPressName=p\nTopicPrefix=shop\0x\n", 60);
    QTest::newRow("prefix with empty level") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPressName=p\nTopicPrefix=shop//x\n");
    QTest::newRow("prefix with wildcard level") << QByteArray("[Telemetry]\nEnabled=1\nHost=h\nPressName=p\nTopicPrefix=shop/+\n");
}

// The config is written before rig.start(), and the baselines of sockets and files are taken after
// it. The rig's own sockets and files are therefore not counted as telemetry's. The LogCatcher
// starts just before start_if_enabled so it catches the "telemetry off" reason. The two pieces
// give a running telemetry something to queue or send, and the 300 ms wait lets that happen before
// the checks.
void TstTelemetry::off_opens_nothing()
{
    QFETCH(QByteArray, file);
    MotionRig rig;
    QTemporaryDir caDir;
    if (file.contains("%CA")) {
        const QString ca = unreadable_file(caDir.path());
        if (ca.isEmpty())
            QSKIP("no file this process cannot read");
        file.replace("%CA", QFile::encodeName(ca));
    }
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

void TstTelemetry::values_read_as_written_data()
{
    // Each row appends lines to a base file that switches telemetry on. field picks which loaded
    // value is compared with value.
    QTest::addColumn<QByteArray>("lines");   // added to a file that switches telemetry on
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("password with comma") << QByteArray("User=press\nPassword=se,cret\n") << "password" << "se,cret";
    QTest::newRow("password with semicolon") << QByteArray("Password=se;cret\n") << "password" << "se;cret";
    QTest::newRow("password quoted") << QByteArray("Password=\" se ;cret\"\n") << "password" << " se ;cret";
    // The spaces and the "; ..." after the value are dropped, so the press name is "press-1" and
    // topic("state") is prefix/press/kind.
    QTest::newRow("comment after a value") << QByteArray("PressName=press-1     ; one topic level\n") << "topic" << "shop/press-1/state";
    QTest::newRow("backslash stays") << QByteArray("TopicPrefix=shop\\0x\n") << "topic" << "shop\\0x/p/state";
    // The trailing slash of the prefix adds no empty level: "plant/hall-2/" with press "p" gives
    // "plant/hall-2/p/state".
    QTest::newRow("prefix of levels") << QByteArray("TopicPrefix=plant/hall-2/\n") << "topic" << "plant/hall-2/p/state";
    QTest::newRow("queue limit") << QByteArray("QueueLimit=5\n") << "queue" << "5";
    // A limit far above the cap is read as 10000, not rejected.
    QTest::newRow("queue limit capped") << QByteArray("QueueLimit=2000000000\n") << "queue" << "10000";
    QTest::newRow("retry beyond an hour") << QByteArray("RetryMax=2147484\n") << "retry" << "30";
}

// Loads the file directly through TelemetryConfig::load, with no rig and no connection. why
// carries the reason shown if the file turns out disabled. All four values are gathered, but only
// the row's field is compared.
void TstTelemetry::values_read_as_written()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Telemetry.ini");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Telemetry]\nEnabled=1\nHost=127.0.0.1\nPressName=p\nTopicPrefix=shop\n" + lines);
    f.close();
    QString why;
    const TelemetryConfig c = TelemetryConfig::load(file, &why);
    QVERIFY2(c.enabled, qPrintable(why));
    const QMap<QString, QString> got{{"password", c.password},
                                     {"topic", c.topic(QStringLiteral("state"))},
                                     {"queue", QString::number(c.queueLimit)},
                                     {"retry", QString::number(c.retryMax)}};
    QCOMPARE(got.value(field), value);
}

void TstTelemetry::file_readable_by_others_is_warned_about()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Telemetry.ini");
    // Port 1883 is never contacted, because load() only reads the file.
    write_config(file, 1883, QStringLiteral("p"), QStringLiteral("User=press\nPassword=secret\n"));
    // The same file is checked first with group and other read bits set, then owner-only. A fresh
    // LogCatcher on each pass means the second pass sees only its own lines. Both passes must
    // still load as enabled: the result is a warning, not a refusal.
    for (const bool others : {true, false}) {
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                        | (others ? QFileDevice::ReadGroup | QFileDevice::ReadOther : QFileDevice::Permissions()));
        LogCatcher log;
        QVERIFY(TelemetryConfig::load(file).enabled);
        QCOMPARE(log.lines.join(QLatin1Char('\n')).contains(QLatin1String("readable by every user")), others);
    }
}

void TstTelemetry::tls_failure_sends_nothing_data()
{
    // Where the CA file turns out unreadable: at the file's check, or when the link sets
    // TLS up (the file went away after the check).
    QTest::addColumn<bool>("atCheck");
    QTest::newRow("at the check") << true;
    QTest::newRow("at the TLS set-up") << false;
}

// A bare TCP listener stands in for the broker and records every connection and byte. Any contact
// at all, even before TLS, would fail the test. t is declared after listener and received, so it
// is destroyed first, while the lambdas' targets still exist.
void TstTelemetry::tls_failure_sends_nothing()
{
    QFETCH(bool, atCheck);
    QTemporaryDir caDir;
    const QString ca = unreadable_file(caDir.path());
    if (ca.isEmpty())
        QSKIP("no file this process cannot read");
    // A plain listener where the broker would be: whatever arrives is kept.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
    QByteArray received;
    int connections = 0;
    connect(&listener, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *s = listener.nextPendingConnection()) {
            ++connections;
            connect(s, &QTcpSocket::readyRead, this, [s, &received] { received += s->readAll(); });
        }
    });
    MotionRig rig;
    rig.start();
    const QString extra = QStringLiteral("Tls=1\nCaFile=%1\nUser=press\nPassword=secret\n").arg(ca);
    std::unique_ptr<Telemetry> t;
    // Through the config file, load() refuses the unreadable CaFile, so start_if_enabled returns
    // null with a reason naming CaFile.
    if (atCheck) {
        LogCatcher log;
        write_config(Telemetry::config_file(), listener.serverPort(), QStringLiteral("press1"), extra);
        t.reset(Telemetry::start_if_enabled(nullptr));
        QVERIFY(!t);
        QVERIFY(log.lines.join(QLatin1Char('\n')).contains(QLatin1String("telemetry off:")));
        QVERIFY(log.lines.join(QLatin1Char('\n')).contains(QLatin1String("CaFile")));
    } else {
        // Building the config by hand skips load()'s check, so the failure can only come when the
        // telemetry thread sets TLS up. That failure is seen through off_reason().
        TelemetryConfig c;
        c.enabled = true;
        c.host = QStringLiteral("127.0.0.1");
        c.port = listener.serverPort();
        c.tls = true;
        c.caFile = ca;
        c.user = QStringLiteral("press");
        c.password = QStringLiteral("secret");
        c.pressName = QStringLiteral("press1");
        t.reset(new Telemetry(c, Telemetry::queue_file()));
        QTRY_VERIFY_WITH_TIMEOUT(!t->off_reason().isEmpty(), 10000);
        // The same reason is the debug line "telemetry off: ..." of the telemetry thread.
        QVERIFY2(t->off_reason().startsWith(QLatin1String("TLS set-up with ") + ca), qPrintable(t->off_reason()));
    }
    // Longer than the first reconnect would wait.
    QTest::qWait(2500);
    QCOMPARE(connections, 0);
    QCOMPARE(received, QByteArray());
}

// On a fresh panel the state and the first production event must both carry the preset-0 label and
// number 0. A translator is installed afterwards, and for each preset in the list the material
// written to the store is compared with what the rules script returns under the same translator.
// state_json(false) is read directly, so the broker is not involved in that loop. The translator
// is removed at the end.
void TstTelemetry::material_as_the_work_screen_shows_it()
{
    Broker broker;
    QVERIFY(broker.start());
    Subscriber sub(broker.port, QStringLiteral("shop/press1/#"));
    // A fresh panel: no material chosen yet, the work screen shows preset 0.
    MotionRig rig;
    write_config(Telemetry::config_file(), broker.port, QStringLiteral("press1"));
    rig.start();
    std::unique_ptr<Telemetry> t(Telemetry::start_if_enabled(nullptr));
    QVERIFY(t);
    QTRY_VERIFY_WITH_TIMEOUT(!sub.on(QStringLiteral("shop/press1/state")).isEmpty(), 10000);
    const QJsonObject s = payload(sub.on(QStringLiteral("shop/press1/state")).last());
    QCOMPARE(s.value(QStringLiteral("material")).toString(), QStringLiteral("主界面"));
    QCOMPARE(s.value(QStringLiteral("material_no")).toInt(), 0);
    press_piece(rig);
    QTRY_VERIFY_WITH_TIMEOUT(!sub.on(QStringLiteral("shop/press1/production")).isEmpty(), 10000);
    const QJsonObject e = payload(sub.on(QStringLiteral("shop/press1/production")).first());
    QCOMPARE(e.value(QStringLiteral("material")).toString(), QStringLiteral("主界面"));
    QCOMPARE(e.value(QStringLiteral("material_no")).toInt(), 0);

    // In another language, for every preset and an own material: the work screen's label.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(PRESSDECK_QM_DIR "/Translate_EN.qm")));
    QCoreApplication::installTranslator(&english);
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        rig.setStore({QStringLiteral("m_strMaterialSelNameIndex=%1").arg(n), QStringLiteral("m_strMaterialSelName=Shirt")});
        const QJsonObject now = QJsonDocument::fromJson(t->state_json(false)).object();
        QCOMPARE(now.value(QStringLiteral("material")).toString(), work_screen_label(n, QStringLiteral("Shirt")));
        QCOMPARE(now.value(QStringLiteral("material_no")).toInt(), n);
    }
    QCOMPARE(work_screen_label(0, QString()), QStringLiteral("General"));
    QCoreApplication::removeTranslator(&english);
}

// Capacity 3 and five adds keep events 3, 4 and 5 and drop 1 and 2, so dropped() is 2. A second
// queue on the same file loads those three and the dropped count. link_ready() sends only the
// oldest, seq 3. Adding 6 overflows again, but 3 is in flight, so 4 is dropped and dropped()
// becomes 3. After delivered(3), the next send is seq 5, which shows 4 is gone. A third queue then
// finds 5 and 6 and the count of 3 on disk.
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

// The child is this same test binary started with "--press", which main hands to run_child with
// its own panel folder and config. SIGKILL denies it a clean disconnect, so "offline" for press2
// must come from the broker's last will. A subscriber already connected sees the retain flag as 0,
// while the subscriber made later sees 1 on both status and state. The final reset() must publish
// "offline" itself.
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
    // After this report the test expects the published state to show temperature 150.0, with
    // set_temperature 160 taken from the store.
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

// press_piece waits for the link to count each piece, so the ten events are produced in order. The
// extra 500 ms after ten lines arrive gives any duplicate time to show up before the count, the
// daily count "today" and the date are checked. The material "HTV" comes from the store.
void TstTelemetry::ten_pieces_in_order()
{
    Broker broker;
    QVERIFY(broker.start());
    Subscriber sub(broker.port, QStringLiteral("shop/press1/production"));
    MotionRig rig;
    write_config(Telemetry::config_file(), broker.port, QStringLiteral("press1"));
    rig.setStore({QStringLiteral("m_strMaterialSelName=HTV"), QStringLiteral("m_strMaterialSelNameIndex=3")});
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

// The subscriber uses a fixed client id without a clean session, so the broker keeps QoS 1
// messages for it across the restart. Five pieces are counted while the broker is down. A separate
// queue object with limit 100 re-reads the telemetry's queue file on each try through the comma
// operator until it holds 5 events. The outage lasts at least 20 s from stop(), including the time
// the pieces took. Afterwards exactly six lines must arrive (1 from before, 5 after), and the
// queue file must empty once they are acknowledged.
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

// The "+" filter catches every single-level topic under shop/press1, so events and production
// share one subscriber. The event log is opened before the rig starts. The code sequence 1, 1, 0,
// 0 must yield exactly two event messages: an "alarm" carrying code "E01" and the material, then
// an "alarm_end" with a higher seq. A piece is counted after each 0. Once telemetry is destroyed,
// the events file must no longer hold the delivered entries.
void TstTelemetry::event_log_entries_on_their_own_topic()
{
    Broker broker;
    QVERIFY(broker.start());
    Subscriber sub(broker.port, QStringLiteral("shop/press1/+"));
    MotionRig rig;
    write_config(Telemetry::config_file(), broker.port, QStringLiteral("press1"));
    rig.setStore({QStringLiteral("m_strMaterialSelName=HTV")});
    EventLog log(EventLog::panel_folder());
    log.open();
    rig.start();
    std::unique_ptr<Telemetry> t(Telemetry::start_if_enabled(nullptr));
    QVERIFY(t);
    // An alarm raised and cleared around a counted piece: both topics get theirs, in order.
    for (int code : {1, 1, 0, 0}) {
        rig.controller->write(status_report(130, code));
        QTest::qWait(120);
        if (code == 0)
            press_piece(rig);
    }
    QTRY_COMPARE_WITH_TIMEOUT(sub.on(QStringLiteral("shop/press1/event")).size(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!sub.on(QStringLiteral("shop/press1/production")).isEmpty(), 10000);
    const QStringList events = sub.on(QStringLiteral("shop/press1/event"));
    QVERIFY(events.at(0).startsWith(QLatin1String("0|1|")));
    QCOMPARE(payload(events.at(0)).value(QStringLiteral("kind")).toString(), QStringLiteral("alarm"));
    QCOMPARE(payload(events.at(0)).value(QStringLiteral("code")).toString(), QStringLiteral("E01"));
    QCOMPARE(payload(events.at(0)).value(QStringLiteral("material")).toString(), QStringLiteral("HTV"));
    QCOMPARE(payload(events.at(1)).value(QStringLiteral("kind")).toString(), QStringLiteral("alarm_end"));
    QVERIFY(payload(events.at(1)).value(QStringLiteral("seq")).toInt() > payload(events.at(0)).value(QStringLiteral("seq")).toInt());
    t.reset();
    // Delivered entries leave the disk queue.
    QVERIFY(!read_file(Platform::projectDir() + QStringLiteral("/Config/TelemetryEvents.ini")).contains("alarm"));
}

// The child mode is checked before any QCoreApplication exists, because run_child builds its own.
// This is why the file uses its own main instead of QTEST_MAIN. Without "--press" it runs the test
// object as usual.
int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--press") == 0)
        return run_child(argc, argv);
    QCoreApplication app(argc, argv);
    TstTelemetry tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_telemetry.moc"
