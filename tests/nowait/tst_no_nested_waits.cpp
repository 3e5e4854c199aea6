// Nothing on the GUI thread waits by running the event loop inside a handler
// (QEventLoop, processEvents, a modal exec), nor sleeps or spins: a tap or a
// report handled inside such a wait can destroy the object that is waiting.
// Pauses are timer steps. The few waits that must stay are listed below with
// the reason; a listed wait that is gone must leave the list too.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// An entry excuses a flagged line when that line's path, relative to the source root, equals file
// exactly and the raw line contains needle. One entry can excuse several lines, and why holds the
// reason for anyone reading the list.
struct Allowed {
    const char *file;     // below the source folder
    const char *needle;   // text of the line
    const char *why;
};

// Every entry must excuse at least one line on each run, or the test fails with a take-it-off
// message. Renaming a listed file or rewording a listed line therefore means editing its entry
// too.
const Allowed kAllowed[] = {
    {"PressDeck/CPP/Tools/acppmain.cpp", "code = app.exec();", "the program's own event loop"},
    {"AppMainFram/Src/BaseModule.cpp", "GlobalPara::get_instance()->msleep(ms);",
     "the framework's pause, kept for its interface; nothing on the GUI thread calls it (checked here)"},
    {"AppMainFram/Src/global_para.cpp", "QThread::msleep(unsigned(ms));",
     "the same pause: a plain sleep for other threads; nothing on the GUI thread calls it (checked here)"},
    {"AppMainFram/Src/qml_tool.cpp", "box.exec();",
     "the widget message boxes the operator must answer; the panel's window takes no input while one is open"},
    {"AppMainFram/Src/qml_tool.cpp", "QMessageBox::information(", "as above"},
    {"AppMainFram/Src/qml_tool.cpp", "QMessageBox::warning(", "as above"},
    {"PressDeck/CPP/Interface/PressDeck.cpp", "box.exec();",
     "the plan-complete question, answered by the operator; its answer is the call's result"},
    {"ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.cpp", "QThread::msleep(kOpenWaitMs);",
     "OpenSerial(), the open for callers that need its result at once (tests, benchmarks, the main module's "
     "port call); the start, the reconnects and the bus command open through start_open(), on a timer"},
    {"ZuzAvazaMotion/CPP/Interface/ZuzAvazaMotion.cpp", "QThread::msleep(unsigned(m_nShutdownPauseMs));",
     "teardown: the module is being destroyed, so nothing may run in between"},
    {"Telemetry/Telemetry.cpp", "QThread::msleep(2);",
     "teardown: waits for the telemetry threads to end so queued events reach the disk"},
    {"Platform/Platform.cpp", "waitForStarted(", "shell commands run to their end within their limit (no event loop)"},
    {"Platform/Platform.cpp", "waitForFinished(", "as above"},
};

// Only these folders below the source root are walked, subfolders included, and only their .cpp,
// .h, .qml and .js files are read.
const char *const kFolders[] = {"AppMainFram", "PressDeck", "ParamMge", "ZuzAvazaMotion", "Platform", "Telemetry", "QML"};

} // namespace

class TstNoNestedWaits : public QObject
{
    Q_OBJECT
private slots:
    void no_wait_inside_a_handler();
};

void TstNoNestedWaits::no_wait_inside_a_handler()
{
    // Matches, for example, "QThread::msleep(5);", "dlg.exec();", "proc.waitForFinished(" and
    // "while (t.elapsed() < 50)", but not "mysleep(5)", because the word boundary must fall right
    // before the optional prefix. An elapsed loop is caught only when the condition and the call
    // sit on one line.
    static const QRegularExpression waits(QStringLiteral(
        "QEventLoop|processEvents|\\b(m|u|nano)?sleep\\s*\\(|\\bMsleep\\s*\\(|\\.exec\\s*\\(|\\bwaitFor[A-Za-z]+\\s*\\("
        "|QMessageBox::(information|warning|question|critical)\\s*\\(|while\\s*\\(.*elapsed\\s*\\("));
    // Declarations and definitions of the framework's pause are no waits.
    static const QRegularExpression declaration(QStringLiteral("^\\s*(Q_INVOKABLE\\s+)?void\\s+(\\w+::)?[mM]?sleep\\s*\\(int"));
    // PRESSDECK_SOURCE_DIR is a build-time string, and kAllowed paths are compared with paths
    // relative to it.
    const QString root = QStringLiteral(PRESSDECK_SOURCE_DIR);
    QStringList found;
    // used[i] counts the flagged lines that entry i excused, indexed in the same order as
    // kAllowed.
    QVector<int> used(int(sizeof(kAllowed) / sizeof(kAllowed[0])), 0);
    int files = 0;
    for (const char *folder : kFolders) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = QDir(root).relativeFilePath(path);
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            int n = 0;
            // n counts from 1, so each report carries the line number an editor shows.
            for (const QByteArray &raw : f.readAll().split('\n')) {
                ++n;
                const QString line = QString::fromUtf8(raw);
                const QString code = line.trimmed();
                // Lines opening with // or * are skipped whatever follows, but a wait after code
                // on the same line still counts. Lines such as "void GlobalPara::msleep(int ms)"
                // match the declaration pattern and are skipped as well.
                if (code.startsWith(QLatin1String("//")) || code.startsWith(QLatin1Char('*'))
                    || !waits.match(line).hasMatch() || declaration.match(line).hasMatch())
                    continue;
                bool listed = false;
                // Every matching entry is counted, not only the first, so overlapping entries all
                // stay in use.
                for (int i = 0; i < used.size(); ++i) {
                    if (rel == QLatin1String(kAllowed[i].file) && line.contains(QLatin1String(kAllowed[i].needle))) {
                        ++used[i];
                        listed = true;
                    }
                }
                if (!listed)
                    found << QStringLiteral("%1:%2: %3").arg(rel).arg(n).arg(code);
            }
        }
    }
    // With a wrong source root nothing would be read and nothing found, so this file count guards
    // against an empty pass.
    QVERIFY2(files > 100, "the sources were not found");
    // Each unused entry adds its own line, and these are reported together with any unlisted
    // waits.
    for (int i = 0; i < used.size(); ++i)
        if (used[i] == 0)
            found << QStringLiteral("listed but gone, take it off the list: %1: %2").arg(QLatin1String(kAllowed[i].file)).arg(QLatin1String(kAllowed[i].needle));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("waits on the GUI thread:\n") + found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TstNoNestedWaits)
#include "tst_no_nested_waits.moc"
