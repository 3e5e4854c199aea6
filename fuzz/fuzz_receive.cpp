// libFuzzer harness for the controller link's receive path.
// Input: byte 0 chooses what the link is doing (bit 0: a batch runs, so replies are
// acknowledgements; else they are status reports), byte 1 the chunk length the bytes
// arrive in (split lines); the rest is what the controller sent (joined lines, garbage).
// Besides "no crash, no sanitizer report" it checks what the wire functions promise.
#include "Platform.h"
#include "QmlSignal.h"
#include "global_para.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void fail(const char *what, const QByteArray &text)
{
    std::fprintf(stderr, "receive fuzz: %s: %s\n", what, text.toPercentEncoding().constData());
    std::abort();
}

// The link's batch state, through its read-only view.
bool batchRunning(const ZuzAvazaSerial &link)
{
    return link.batch_running();
}

int acknowledged(const ZuzAvazaSerial &link)
{
    return link.acknowledged();
}

QString serialize(const QVector<QPair<int, int>> &fields)
{
    QString s;
    for (int i = 0; i < fields.size(); ++i) {
        if (i)
            s += QStringLiteral("##");
        s += QLatin1Char('$') + QString::number(fields[i].first) + QLatin1Char('=') + QString::number(fields[i].second);
    }
    return s + QLatin1Char('\n');
}

void checkWireFunctions(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);

    QVector<QPair<int, int>> fields;
    if (ZuzAvazaSerial::parse_status(text, &fields)) {
        if (fields.isEmpty() || fields.size() % 15 != 0)
            fail("report accepted with a wrong field count", bytes);
        for (const auto &f : fields)
            if (f.first < 0)
                fail("negative field number", bytes);
        // What was read is what the report said: written back, it reads the same.
        QVector<QPair<int, int>> again;
        if (!ZuzAvazaSerial::parse_status(serialize(fields), &again) || again != fields)
            fail("report does not read back", bytes);
    } else if (!fields.isEmpty()) {
        fail("refused report left fields behind", bytes);
    }

    // One framed line: never a second line or a carriage return smuggled in.
    const QString framed = ZuzAvazaSerial::frame_line(text);
    if (!framed.endsWith(QLatin1Char('\n')) || framed.count(QLatin1Char('\n')) != 1 || framed.contains(QLatin1Char('\r')))
        fail("framed text is not one line", bytes);
    const int star = framed.lastIndexOf(QLatin1Char('*'));
    const QString body = framed.left(star);
    bool ok = false;
    const int check = framed.mid(star + 1, framed.size() - star - 2).toInt(&ok);
    if (star < 0 || !ok || check != ZuzAvazaSerial::check_value(body.toLatin1()) || check < 0 || check > 255)
        fail("check value does not match", bytes);

    // Exclusive-or: the value of a joined text is the xor of its parts.
    const int half = bytes.size() / 2;
    if (ZuzAvazaSerial::check_value(bytes)
        != (ZuzAvazaSerial::check_value(bytes.left(half)) ^ ZuzAvazaSerial::check_value(bytes.mid(half))))
        fail("check value is not an exclusive-or", bytes);
}

struct Harness {
    QTemporaryDir root;
    std::unique_ptr<ZuzAvazaSerial> link;
    int temperatures = 0;   // act temperature reports seen

    Harness()
    {
        Platform::setPanelRoot(root.path());
        const QString config = Platform::projectDir() + QStringLiteral("/Config/");
        QDir().mkpath(config);
        GlobalPara::get_instance()->set_para_path(config);
        GlobalPara::get_instance()->init_parameters(config);
        QObject::connect(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature, [this] { ++temperatures; });
        fresh();
    }

    void fresh()
    {
        link.reset();
        link.reset(new ZuzAvazaSerial());
        link->init();
    }
};

Harness *harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QCoreApplication app(*argc, *argv);
    harness = new Harness;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const bool batch = data[0] & 1;
    const int chunkLength = 1 + data[1] % 64;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), int(size - 2));

    checkWireFunctions(bytes);

    ZuzAvazaSerial *link = harness->link.get();
    if (batch != batchRunning(*link)) {
        if (batchRunning(*link)) {
            harness->fresh();   // only a new link leaves a batch without the event loop
            link = harness->link.get();
        }
        if (batch)
            link->enqueue_batch({QStringLiteral("$100=1800*33\n")});
    }

    // The bytes arrive in chunks, as the settle timer hands them over.
    for (int at = 0; at < bytes.size() || at == 0; at += chunkLength) {
        const QByteArray chunk = bytes.mid(at, chunkLength);
        if (batch) {
            // At most one line is acknowledged per chunk, and only by an "ik" in it.
            const int before = acknowledged(*link);
            link->handle_received(chunk);
            const int gained = acknowledged(*link) - before;
            const bool ik = QString::fromUtf8(chunk).contains(QLatin1String("ik"));
            if (gained != (ik ? 1 : 0) || !batchRunning(*link))
                fail("acknowledgement rule broken", chunk);
        } else {
            QVector<QPair<int, int>> fields;
            int expected = 0;
            if (ZuzAvazaSerial::parse_status(QString::fromUtf8(chunk), &fields))
                for (const auto &f : fields)
                    expected += f.first == 99;
            const int before = harness->temperatures;
            link->handle_received(chunk);
            if (harness->temperatures - before != expected)
                fail("status report read in part or twice", chunk);
        }
        if (chunk.isEmpty())
            break;
    }
    return 0;
}
