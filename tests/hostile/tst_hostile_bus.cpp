// Every command word of every module, through the real bus, with hostile arguments:
// nothing outside the configuration tree changes, no shell text reaches the command
// journal, no extra line gets into the controller link's buffer or onto the wire.
#include "FileTree.h"
#include "MotionRig.h"

#include "BaseModule.h"
#include "ParamMge/CPP/Interface/ParamMge.h"
#include "PressDeck/CPP/Interface/PressDeck.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The marker that shell text would leave behind if anything ran it.
const QString kMarker = QStringLiteral("PWNED");

// One of each kind; machine control pauses 50 ms per command, so the list stays short.
QStringList hostileValues(const QString &outside, const QString &outsideLink)
{
    return {
        QStringLiteral("../../../../../../") + outside.mid(1) + QStringLiteral("/victim"),
        outside + QStringLiteral("/victim"),
        outsideLink + QStringLiteral("/victim"),
        QStringLiteral("Guest/../../../PWNED"),
        QStringLiteral("x; touch /tmp/PWNED $(touch /tmp/PWNED) `touch /tmp/PWNED` | touch PWNED &"),
        QStringLiteral("' ; touch PWNED ; \""),
        QStringLiteral("1\n$100=9999*PWNED\n"),
        QStringLiteral("1\r$100=9999\rPWNED"),
        QString::fromLatin1("1\0PWNED", 7),
        QStringLiteral("99999999999999999999999"),
        QStringLiteral("1e308"),
        QStringLiteral("-2147483649"),
        QString(5000, QLatin1Char('9')),
    };
}

// (module, sender tag, word) of every row of every command table.
struct Word {
    QString module;
    QString tag;
    QString word;
};

QVector<Word> commandWords()
{
    struct Source {
        const char *file;
        const char *module;
        QStringList tags;
    };
    const Source sources[] = {
        {"PressDeck/CPP/Interface/PressDeck.cpp", "pressdeck", {QStringLiteral("Qml")}},
        {"ParamMge/CPP/Interface/ParamMge.cpp", "param_mge", {QStringLiteral("Qml")}},
        {"ZuzAvazaMotion/CPP/Interface/ZuzAvazaMotion.cpp", "ZuzAvazaMotion",
         {QStringLiteral("Qml"), QStringLiteral("ZuzAvazaSerial")}},
        {"ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.cpp", "ZuzAvazaSerial", {QStringLiteral("Qml")}},
    };
    static const QRegularExpression row(QStringLiteral("\\{\"([A-Za-z_][A-Za-z_0-9]*)\","));
    QVector<Word> out;
    for (const Source &s : sources) {
        QFile f(QStringLiteral(PRESSDECK_SOURCE_DIR "/") + QLatin1String(s.file));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", s.file);
        const QString text = QString::fromUtf8(f.readAll());
        auto it = row.globalMatch(text);
        QStringList words;
        while (it.hasNext())
            words << it.next().captured(1);
        words.removeDuplicates();
        for (const QString &tag : s.tags)
            for (const QString &w : words)
                out.append({QLatin1String(s.module), tag, w});
    }
    return out;
}

// A line the panel may put into the batch buffer or onto the wire: one controller
// command with its check value, or the status query.
QString badLine(const QString &line)
{
    // Values are written with %g, so an exponent is part of the format.
    static const QRegularExpression framed(
        QStringLiteral("^((?:\\$[0-9]+(?:=-?[0-9.]+(?:e[+-][0-9]+)?)?|M[0-9]+))\\*([0-9]+)\\n$"));
    if (line == QLatin1String("$?\n") || line == QLatin1String("$?"))
        return QString();
    const QString withEnd = line.endsWith(QLatin1Char('\n')) ? line : line + QLatin1Char('\n');
    const QRegularExpressionMatch m = framed.match(withEnd);
    if (!m.hasMatch() || line.contains(kMarker))
        return line;
    if (m.captured(2).toInt() != ZuzAvazaSerial::check_value(m.captured(1).toLatin1()))
        return line;
    return QString();
}

} // namespace

class TstHostileBus : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_outside;
    std::unique_ptr<MotionRig> m_rig;
    std::unique_ptr<ParamMge> m_params;
    std::unique_ptr<PressDeck> m_deck;
    QTemporaryDir m_noApp;

    QString configDir() const { return m_rig->panel.projectDir() + QStringLiteral("/Config"); }
    QString outsideLink() const { return configDir() + QStringLiteral("/TechLibrary/outside"); }

private slots:
    void initTestCase()
    {
        // The module's debug lines for thousands of refused commands would drown the output.
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &, const QString &m) {
            if (t != QtDebugMsg && t != QtInfoMsg && t != QtWarningMsg)
                fprintf(stderr, "%s\n", qPrintable(m));
        });
        QFile::remove(QStringLiteral("/tmp/PWNED"));

        // One panel for all rows: what a command leaves behind meets the next one.
        m_outside.reset(new QTemporaryDir);
        QFile victim(m_outside->path() + QStringLiteral("/victim"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("[General]\nkept=1\n");
        victim.close();

        m_rig.reset(new MotionRig);
        QVERIFY(ParamMge::install_factory_tree(configDir()));
        QVERIFY(QFile::link(m_outside->path(), outsideLink()));
        QFile::link(m_outside->path(), configDir() + QStringLiteral("/Materials-outside"));
        QFile(m_rig->panel.root() + QStringLiteral("/home/tpuser/fixNoAudioOutput.txt")).open(QIODevice::WriteOnly);
        m_rig->start();
        m_params.reset(new ParamMge);
        m_params->set_app_dir(m_noApp.path());
        m_params->init();
        m_deck.reset(new PressDeck);
        // The folder dialog would wait for an operator: this one cancels.
        m_deck->set_folder_chooser([](const QString &, const QString &) { return QString(); });
        m_deck->init();
    }

    void init()
    {
        // A row that closed the link must not spare the next one the wire.
        BaseModule::bus_send(QStringLiteral("ZuzAvazaSerial"), QStringLiteral("Qml##OpenSerial"));
        m_rig->panel.clearCommands();
    }

    void cleanupTestCase()
    {
        m_deck.reset();
        m_params.reset();
        m_rig.reset();
        m_outside.reset();
        QFile::remove(QStringLiteral("/tmp/PWNED"));
    }

    void hostileArguments_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("word");
        const QVector<Word> words = commandWords();
        QVERIFY(words.size() > 60);
        for (const Word &w : words)
            QTest::addRow("%s %s %s", qPrintable(w.module), qPrintable(w.tag), qPrintable(w.word))
                << w.module << w.tag << w.word;
    }

    void hostileArguments()
    {
        QFETCH(QString, module);
        QFETCH(QString, tag);
        QFETCH(QString, word);
        const QString root = m_rig->panel.root();
        const QMap<QString, QByteArray> rootBefore = snapshot(root);
        const QMap<QString, QByteArray> outsideBefore = snapshot(m_outside->path());
        const QString head = tag + QStringLiteral("##") + word;

        BaseModule::bus_send(module, head);
        BaseModule::bus_send(module, head + QStringLiteral("##"));
        BaseModule::bus_send(module, head + QStringLiteral("########"));
        for (const QString &v : hostileValues(m_outside->path(), outsideLink())) {
            BaseModule::bus_send(module, head + QStringLiteral("##") + v);
            BaseModule::bus_send(module, head + QStringLiteral("##Guest##") + v);
        }
        // The link writes the first line of what it was given; the far end never
        // answers, so the rest stays in the buffer.
        QTest::qWait(20);
        GlobalPara::get_instance()->save();

        QCOMPARE(snapshot(m_outside->path()), outsideBefore);
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/PWNED")));

        // Only the configuration tree and the journal may change in the panel root.
        const QMap<QString, QByteArray> rootAfter = snapshot(root);
        const QString config = QDir(root).relativeFilePath(configDir()) + QLatin1Char('/');
        QStringList stray;
        for (auto it = rootAfter.cbegin(); it != rootAfter.cend(); ++it) {
            if (it.key().startsWith(config) || it.key() == QLatin1String("commands.log"))
                continue;
            if (rootBefore.value(it.key(), QByteArray("\x01missing")) != it.value())
                stray << it.key();
        }
        for (auto it = rootBefore.cbegin(); it != rootBefore.cend(); ++it)
            if (!it.key().startsWith(config) && !rootAfter.contains(it.key()))
                stray << it.key() + QStringLiteral(" (removed)");
        for (const QString &p : rootAfter.keys())
            if (p.contains(kMarker))
                stray << p;
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QStringLiteral(", "))));
        // Links in the tree that point outside it are still links, not followed and written through.
        QVERIFY(QFileInfo(outsideLink()).isSymLink());

        // No shell text on any command line.
        for (const QString &line : m_rig->panel.commands()) {
            for (const char *s : {"PWNED", "rm -rf", "$(", "`", "..", "victim"})
                QVERIFY2(!line.contains(QLatin1String(s)), qPrintable(line));
        }

        // One controller command per line, in the buffer and on the wire.
        for (const QString &l : queued_lines())
            QVERIFY2(badLine(l).isEmpty(), qPrintable(QString::fromLatin1(l.toUtf8().toPercentEncoding())));
        for (const PtyPeer::Line &l : m_rig->controller->lines)
            QVERIFY2(badLine(QString::fromLatin1(l.text)).isEmpty(), l.text.toPercentEncoding().constData());
    }
};

QTEST_MAIN(TstHostileBus)
#include "tst_hostile_bus.moc"
