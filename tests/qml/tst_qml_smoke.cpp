// Loads the main window as the program does and creates every QML file of the
// resources in its page area: a missing import, type or property only shows up
// at run time, as a warning.
#include "QmlPanel.h"

#include "PressDeck/CPP/Tools/acppmain.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QQuickItem>
#include <QtTest>

namespace {
QStringList g_bad;
QtMessageHandler g_previous = nullptr;

const char *const kBadPatterns[] = {
    "is not a type",
    "is not installed",
    "Cannot assign to non-existent",
    "Non-existent attached object",
    "unavailable",
    "Invalid property assignment",
    "no such directory",
    "has no qmldir",
    "Invalid import qualifier",
    "Cannot override FINAL property",
    "is ambiguous",
};

void recordBad(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        for (const char *p : kBadPatterns) {
            if (msg.contains(QLatin1String(p))) {
                g_bad << msg;
                break;
            }
        }
    }
    if (g_previous)
        g_previous(type, context, msg);
}

QString resourceText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every page or dialog address the screens name: literal "qrc:/....qml" texts,
// and the work screen's pages opened by file name below its pagePath.
QList<QPair<QString, QString>> namedAddresses()
{
    QList<QPair<QString, QString>> out;   // (file naming it, address)
    const QRegularExpression literal(QStringLiteral("\"(qrc:/[^\"]+\\.qml)\""));
    const QRegularExpression base(QStringLiteral("pagePath: \"(qrc:/[^\"]+)\""));
    const QRegularExpression byName(QStringLiteral("openPage\\(\"([^\"]+\\.qml)\"\\)"));
    QDirIterator it(QStringLiteral(":/"), QStringList{QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString text = resourceText(path);
        auto m = literal.globalMatch(text);
        while (m.hasNext())
            out << qMakePair(path, m.next().captured(1));
        const QString pagePath = base.match(text).captured(1);
        auto n = byName.globalMatch(text);
        while (n.hasNext())
            out << qMakePair(path, pagePath + n.next().captured(1));
    }
    return out;
}

bool isSingleton(const QString &url)
{
    QFile f(url.mid(3)); // "qrc:/x" -> ":/x"
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return QString::fromUtf8(f.readAll()).contains(QLatin1String("pragma Singleton"));
}
}

class QmlSmoke : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowStarts();
    void everyNamedPageExists_data();
    void everyNamedPageExists();
    void everyFileLoads_data();
    void everyFileLoads();
    void cleanupTestCase();

private:
    QmlPanel m_panel;
    QObject *m_window = nullptr;
    QQuickItem *m_pages = nullptr;
};

void QmlSmoke::initTestCase()
{
    g_previous = qInstallMessageHandler(recordBad);
    m_panel.start();
    m_panel.main()->_init_window();
    const QList<QObject *> roots = m_panel.main()->m_engine->rootObjects();
    QVERIFY2(!roots.isEmpty(), qPrintable(g_bad.join(QLatin1Char('\n'))));
    m_window = roots.first();
    m_pages = m_window->property("pageArea").value<QQuickItem *>();
    QVERIFY(m_pages);
}

void QmlSmoke::mainWindowStarts()
{
    QTRY_COMPARE(m_pages->childItems().size(), 1);
    QCOMPARE(m_window->property("title").toString(), QStringLiteral("Press Deck K9Max_V1.02.015"));
    QVERIFY2(g_bad.isEmpty(), qPrintable(g_bad.join(QLatin1Char('\n'))));
}

void QmlSmoke::everyNamedPageExists_data()
{
    QTest::addColumn<QString>("url");
    const auto named = namedAddresses();
    // The scan itself works: the pages of the work screen are among them.
    bool sawTemperaturePage = false;
    for (const auto &n : named) {
        sawTemperaturePage |= n.second == QLatin1String("qrc:/ZuzAvaza_new/Design/TemperatureSet.qml");
        QTest::newRow(qPrintable(n.first.mid(2) + QLatin1String(" -> ") + n.second.mid(5))) << n.second;
    }
    QVERIFY(sawTemperaturePage);
}

// A named page that does not exist would leave the operator where he was
// with nothing happening, or worse; every one must be a resource.
void QmlSmoke::everyNamedPageExists()
{
    QFETCH(QString, url);
    QVERIFY2(QFile::exists(url.mid(3)), qPrintable(url));
}

void QmlSmoke::everyFileLoads_data()
{
    QTest::addColumn<QString>("url");
    const QStringList files = QmlPanel::resource_qml_files();
    QVERIFY(files.contains(QStringLiteral("qrc:/main.qml")));
    for (const QString &url : files) {
        if (url == QLatin1String("qrc:/main.qml") || isSingleton(url))
            continue;
        QTest::newRow(qPrintable(url.mid(5))) << url;
    }
}

void QmlSmoke::everyFileLoads()
{
    QFETCH(QString, url);
    g_bad.clear();
    QVariant created;
    QVERIFY(QMetaObject::invokeMethod(m_window, "show_qml", Q_RETURN_ARG(QVariant, created),
                                      Q_ARG(QVariant, url),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(m_pages))));
    QVERIFY2(created.value<QObject *>() != nullptr, qPrintable(g_bad.join(QLatin1Char('\n'))));
    QTest::qWait(20);
    QVERIFY2(g_bad.isEmpty(), qPrintable(g_bad.join(QLatin1Char('\n'))));
}

void QmlSmoke::cleanupTestCase()
{
    m_panel.stop();
    qInstallMessageHandler(g_previous);
}

QTEST_MAIN(QmlSmoke)

#include "tst_qml_smoke.moc"
