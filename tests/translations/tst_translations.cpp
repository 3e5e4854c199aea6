// The seven translations: every .ts file is finished and holds exactly the texts
// of the code, every text reaches the operator translated through the .qm files,
// and the application font can draw every translation.
#include "TsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

const char *const kLanguages[] = {"CN", "EN", "DE", "FR", "ES", "PT", "PO"};

QString tsPath(const QString &lang)
{
    return QStringLiteral(PRESSDECK_SOURCE_DIR "/Language/Translate_%1.ts").arg(lang);
}

bool hasIdeograph(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF))
            return true;
    }
    return false;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression arg(QStringLiteral("%L?[1-9][0-9]?"));
    QStringList out;
    auto it = arg.globalMatch(text);
    while (it.hasNext())
        out << it.next().captured();
    out.sort();
    return out;
}

QString describe(const TsMessage &m)
{
    return m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\"");
}

// Lists the problems one per line (a failure message would be cut short) and
// gives the failure message.
QByteArray report(const QString &head, const QStringList &lines)
{
    const int shown = 60;
    for (int i = 0; i < lines.size() && i < shown; ++i)
        qWarning().noquote() << head << lines.at(i);
    if (lines.size() > shown)
        qWarning().noquote() << head << "and" << lines.size() - shown << "more";
    return (head + QStringLiteral(" %1 problem(s), listed above").arg(lines.size())).toUtf8();
}

void addLanguageRows()
{
    QTest::addColumn<QString>("lang");
    for (const char *l : kLanguages)
        QTest::newRow(l) << QString::fromLatin1(l);
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheSevenFiles();
    void fileFinished_data() { addLanguageRows(); }
    void fileFinished();
    void fileHoldsTheTextsOfTheCode_data() { addLanguageRows(); }
    void fileHoldsTheTextsOfTheCode();
    void everyTextTranslated_data() { addLanguageRows(); }
    void everyTextTranslated();
    void fontDrawsEveryTranslation_data() { addLanguageRows(); }
    void fontDrawsEveryTranslation();
    void writtenAsTheLanguageWrites_data() { addLanguageRows(); }
    void writtenAsTheLanguageWrites();

private:
    QVector<TsMessage> m_code; // the texts of the code, as lupdate finds them
};

void TstTranslations::initTestCase()
{
    m_code = read_ts(QStringLiteral(PRESSDECK_UI_TEXTS));
    QVERIFY2(m_code.size() > 100, PRESSDECK_UI_TEXTS " lists too few texts: is the build current?");
    // The list is complete: texts of QML, of a JavaScript table and of C++ are in it.
    QStringList seen;
    for (const TsMessage &m : m_code)
        seen << m.context + QLatin1Char('/') + m.source;
    for (const char *t : {"Setting/设置", "Material/布艺", "ParamMge/工艺库缺失"})
        QVERIFY2(seen.contains(QString::fromUtf8(t)), t);
}

void TstTranslations::onlyTheSevenFiles()
{
    QStringList expected;
    for (const char *l : kLanguages)
        expected << QStringLiteral("Translate_%1.ts").arg(QLatin1String(l));
    expected.sort();
    const QStringList found = QDir(QStringLiteral(PRESSDECK_SOURCE_DIR "/Language"))
                                  .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QCOMPARE(found, expected);
}

// No entry a translator has left open, and none the code no longer has; every
// translation keeps the placeholders of its source.
void TstTranslations::fileFinished()
{
    QFETCH(QString, lang);
    const QVector<TsMessage> messages = read_ts(tsPath(lang));
    QVERIFY2(!messages.isEmpty(), qPrintable(tsPath(lang)));
    QStringList bad;
    for (const TsMessage &m : messages) {
        if (!m.finished())
            bad << m.type + QStringLiteral(" entry: ") + describe(m);
        else if (m.translation.trimmed().isEmpty())
            bad << QStringLiteral("empty translation: ") + describe(m);
        else if (placeholders(m.translation) != placeholders(m.source))
            bad << QStringLiteral("placeholders differ: ") + describe(m) + QStringLiteral(" -> ") + m.translation;
        else if (lang == QLatin1String("CN") && m.translation != m.source)
            bad << QStringLiteral("not the source text: ") + describe(m) + QStringLiteral(" -> ") + m.translation;
    }
    QVERIFY2(bad.isEmpty(), report(QStringLiteral("Translate_%1.ts:").arg(lang), bad).constData());
}

// A text added to the code without scripts/update-translations.sh being run is
// missing here; one removed from the code is left over.
void TstTranslations::fileHoldsTheTextsOfTheCode()
{
    QFETCH(QString, lang);
    QSet<QString> inFile;
    for (const TsMessage &m : read_ts(tsPath(lang)))
        inFile.insert(m.key());
    QSet<QString> inCode;
    QStringList bad;
    for (const TsMessage &m : m_code) {
        inCode.insert(m.key());
        if (!inFile.contains(m.key()))
            bad << QStringLiteral("missing (run scripts/update-translations.sh): ") + describe(m);
    }
    for (const TsMessage &m : read_ts(tsPath(lang))) {
        if (!inCode.contains(m.key()))
            bad << QStringLiteral("no longer in the code: ") + describe(m);
    }
    QVERIFY2(bad.isEmpty(), report(QStringLiteral("Translate_%1.ts:").arg(lang), bad).constData());
}

// What the program shows: each text of the code looked up in the built .qm file.
// Chinese shows the source; the other languages show a translation that is no
// Chinese (a Latin-only source such as "DTF" may stay as it is).
void TstTranslations::everyTextTranslated()
{
    QFETCH(QString, lang);
    QTranslator translator;
    const QString qm = QStringLiteral(PRESSDECK_QM_DIR "/Translate_%1.qm").arg(lang);
    QVERIFY2(translator.load(qm), qPrintable(qm));
    const bool chinese = lang == QLatin1String("CN");
    QStringList bad;
    for (const TsMessage &m : m_code) {
        const QByteArray comment = m.comment.toUtf8();
        const QString shown = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                   comment.isEmpty() ? nullptr : comment.constData());
        if (shown.isEmpty())
            bad << QStringLiteral("untranslated: ") + describe(m);
        else if (chinese && shown != m.source)
            bad << QStringLiteral("not the source: ") + describe(m) + QStringLiteral(" -> ") + shown;
        else if (!chinese && hasIdeograph(shown))
            bad << QStringLiteral("Chinese left in: ") + describe(m) + QStringLiteral(" -> ") + shown;
    }
    QVERIFY2(bad.isEmpty(), report(qm + QLatin1Char(':'), bad).constData());
}

void TstTranslations::fontDrawsEveryTranslation()
{
    QFETCH(QString, lang);
    QFile f(QStringLiteral(PRESSDECK_FONT_FILE));
    if (!f.open(QIODevice::ReadOnly))
        QSKIP("the application font is not built here (fonttools or fonts-noto-cjk missing)");
    const QRawFont font(f.readAll(), 20);
    QVERIFY(font.isValid());
    QStringList bad;
    for (const TsMessage &m : read_ts(tsPath(lang))) {
        QString missing;
        const QVector<uint> chars = m.translation.toUcs4();
        for (uint c : chars) {
            if (!QChar::isSpace(c) && !font.supportsCharacter(c) && !missing.contains(QString::fromUcs4(&c, 1)))
                missing += QString::fromUcs4(&c, 1);
        }
        if (!missing.isEmpty())
            bad << QLatin1Char('"') + m.translation + QStringLiteral("\" lacks ") + missing;
    }
    QVERIFY2(bad.isEmpty(), report(QStringLiteral("Translate_%1.ts, not in the font:").arg(lang), bad).constData());
}

// What a reader of the language stumbles on, where it can be told from the text
// alone: units (seconds as "s", no "Lv", a space between number and unit), a
// question that reads as a statement, and the punctuation French and Spanish need.
void TstTranslations::writtenAsTheLanguageWrites()
{
    QFETCH(QString, lang);
    if (lang == QLatin1String("CN"))
        QSKIP("Chinese writes \"60S\" and \"(S)\" as its sources do");
    static const QRegularExpression chineseUnit(QStringLiteral("(\\d|%\\d)\\s?S\\b|\\(S\\)|\\bLv\\b"));
    static const QRegularExpression gluedUnit(QStringLiteral("(\\d|%\\d)(s|min|h|psi)\\b"));
    // French sets a (no-break) space before ? ! : ;
    static const QRegularExpression frenchStop(QStringLiteral("[^\\x{00a0}\\x{202f}][?!:;]"));
    QStringList bad;
    for (const TsMessage &m : read_ts(tsPath(lang))) {
        const QString t = m.translation.trimmed();
        const QString src = m.source.trimmed();
        if (chineseUnit.match(t).hasMatch())
            bad << QStringLiteral("unit written as in Chinese: ") + describe(m) + QStringLiteral(" -> ") + t;
        else if (gluedUnit.match(t).hasMatch())
            bad << QStringLiteral("no space before the unit: ") + describe(m) + QStringLiteral(" -> ") + t;
        if ((src.endsWith(QChar(0xFF1F)) || src.endsWith(QLatin1Char('?'))) && !t.endsWith(QLatin1Char('?')))
            bad << QStringLiteral("a question that is no question: ") + describe(m) + QStringLiteral(" -> ") + t;
        if (lang == QLatin1String("ES") && t.endsWith(QLatin1Char('?')) && t != QLatin1String("?")
            && !t.contains(QChar(0xBF)))
            bad << QStringLiteral("question without the opening mark: ") + describe(m) + QStringLiteral(" -> ") + t;
        if (lang == QLatin1String("FR") && frenchStop.match(t).hasMatch())
            bad << QStringLiteral("no space before ? ! : ;: ") + describe(m) + QStringLiteral(" -> ") + t;
    }
    QVERIFY2(bad.isEmpty(), report(QStringLiteral("Translate_%1.ts:").arg(lang), bad).constData());
}

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
