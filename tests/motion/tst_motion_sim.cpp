// Machine control against the press simulator: the start-up download reaches the
// controller about two seconds after start, first, every line with a correct check value.
#include "MotionRig.h"

#include "PressSim/SimProcess.h"
#include "QmlSignal.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Transcript lines "<ms>\t<verdict>\t<line>" split into fields.
QList<QStringList> transcript_fields(const SimProcess &sim)
{
    QList<QStringList> out;
    for (const QString &l : sim.transcript())
        out << l.split(QLatin1Char('\t'));
    return out;
}
} // namespace

class TstMotionSim : public QObject
{
    Q_OBJECT
private slots:
    void start_up_download_reaches_the_controller();
};

void TstMotionSim::start_up_download_reaches_the_controller()
{
    TestPanel panel;
    QDir().mkpath(panel.projectDir() + QStringLiteral("/Config/TechLibrary/Production"));
    for (const char *kv : {"m_nUseSeparateCounter=0", "m_nDestTemperature=165", "m_nDestTimerL1=20",
                           "m_nDestTimerL2=5", "m_nDestPress=70", "m_nCurCountIndexL=1", "m_dTemperatureOffset=2.5",
                           "m_dTempPID_P=5", "m_dTempPID_S=2", "m_nRunMode=1", "m_nInfraredOpen=0",
                           "m_nSpeedRatio=2", "m_nLR_Delay=1"}) {
        const QString p = QString::fromLatin1(kv);
        panel.setPara(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
    }

    SimProcess sim(panel.root());
    QVERIFY(sim.start());
    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<ZuzAvazaMotion> m(new ZuzAvazaMotion);
    m->init();
    const qint64 initDone = clock.elapsed();
    QTRY_VERIFY(!state.isEmpty() && state.last().at(0).toInt() == 1);   // opened after its wait
    QVERIFY2(initDone < 1500, qPrintable(QString::number(initDone)));
    // The work screen asks for its material as soon as it shows, before the settle time is over.
    m->handle_cmd(QStringLiteral("Qml##ChangeMaterialPara##200##15"));

    QTRY_VERIFY_WITH_TIMEOUT(!sim.transcript().isEmpty(), 8000);
    const qint64 firstLine = clock.elapsed() - initDone;
    qInfo("init() took %lld ms; first download line seen %lld ms after it", initDone, firstLine);
    QVERIFY2(firstLine >= 1900 && firstLine <= 4000, qPrintable(QString::number(firstLine)));

    const QStringList station{"$101=20", "$102=20", "$141=100", "$142=100", "$144=1", "$145=1", "$150=20", "$151=5",
                              "$152=0", "$153=0", "$160=20", "$161=5", "$162=0", "$163=0"};
    const QStringList expected = QStringList{"$100=1650"} + station
                                 + QStringList{"$106=2.5", "$107=5", "$108=2", "$120=1", "$191=0", "$192=2", "$194=1"}
                                 + QStringList{"$100=2000"} + station;
    // Once the batch is acknowledged the link goes back to polling.
    QTRY_VERIFY_WITH_TIMEOUT(sim.accepted().size() >= expected.size()
                                 && transcript_fields(sim).last().value(1) == QLatin1String("poll"),
                             15000);

    QStringList lines;
    for (const QStringList &f : transcript_fields(sim)) {
        if (f.value(1) == QLatin1String("poll"))
            continue;
        QCOMPARE(f.value(1), QStringLiteral("ok"));
        lines << f.value(2);
    }
    // A line resent before its acknowledgement arrived is one line; the material batch
    // repeats the station lines, so only neighbours are merged.
    for (int i = lines.size() - 1; i > 0; --i)
        if (lines.at(i) == lines.at(i - 1))
            lines.removeAt(i);
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(lines.at(i) + QLatin1Char('\n'), on_wire(expected.at(i)));

    m.reset();
    sim.stop();
}

QTEST_GUILESS_MAIN(TstMotionSim)
#include "tst_motion_sim.moc"
