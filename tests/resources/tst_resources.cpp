// The UI's resources: every picture the screens refer to is there and
// readable, the application font covers the texts, the translations load.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include "TsFile.h"

namespace {

const QString kImageDir = QStringLiteral(":/ZuzAvaza_new/Image/");
const QString kFontQrc = QStringLiteral(":/Fonts/SourceHanSansCN-Regular.ttf");
const QString kBoldFontQrc = QStringLiteral(":/Fonts/SourceHanSansCN-Bold.ttf");

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// QML and JavaScript files of the resource tree, read at test time so that
// screens added later are checked too.
QMap<QString, QString> uiSources()
{
    QMap<QString, QString> out;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(QStringLiteral(":/qt-project.org")))
            out.insert(path, readText(path));
    }
    return out;
}

// Resource path a picture reference of `file` resolves to, or empty when the
// reference is not a fixed name (built from pieces, or outside the resources).
QString resolvePicture(const QString &file, const QString &ref)
{
    if (ref.startsWith(QStringLiteral("qrc:")))
        return QLatin1Char(':') + QDir::cleanPath(QLatin1Char('/') + ref.mid(4));
    if (ref.startsWith(QStringLiteral(":/")))
        return QDir::cleanPath(ref);
    if (ref.contains(QStringLiteral("://")) || ref.startsWith(QLatin1Char('/'))
        || ref.contains(QRegularExpression(QStringLiteral("[*?%]"))))
        return QString(); // a file outside the resources, or a pattern
    if (!ref.contains(QLatin1Char('/')))
        return kImageDir + ref; // bare names ("DTF.png", "壁纸1.png") are pictures of the image folder
    return QDir::cleanPath(QFileInfo(file).path() + QLatin1Char('/') + ref);
}

QSet<uint> charactersOf(const QString &text, uint from)
{
    QSet<uint> out;
    const QVector<uint> ucs4 = text.toUcs4();
    for (uint c : ucs4)
        if (c >= from && !QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control)
            out.insert(c);
    return out;
}

QString missingCharacters(const QRawFont &font, const QSet<uint> &chars)
{
    QString missing;
    for (uint c : chars)
        if (!font.supportsCharacter(c))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

} // namespace

class TstResources : public QObject
{
    Q_OBJECT

private slots:
    void namedPicturesExist_data();
    void namedPicturesExist();
    void picturesReferencedByScreensExist();
    void everyPictureIsReadable();
    void fontLoads_data();
    void fontLoads();
    void boldFaceJoinsTheFamily();
    void fontCoversTheTexts_data();
    void fontCoversTheTexts();
    void translationsBuilt_data();
    void translationsBuilt();
    void englishTranslationApplies();
};

void TstResources::namedPicturesExist_data()
{
    QTest::addColumn<QString>("name");
    // Names the global store and the screens use as fixed file names.
    const char *names[] = {
        "bk_0.png", "壁纸1.png", "壁纸2.png", "壁纸3.png", "壁纸4.png", "壁纸5.png", "壁纸6.png", "壁纸7.png",
        "大按钮底框.png", "键盘按钮.png", "键盘返回.png", "键盘删除.png", "打钩.png", "关闭.png", "关闭_check.png",
        "开锁.png", "关锁.png", "主界面.png", "DTF.png", "MDF.png", "HTV.png", "布艺.png", "水晶.png", "金属板.png",
        "石板.png", "自定义材料.png", "自定义.png", "设置.png", "用户.png", "操作指南.png", "售后.png",
        "关于本机.png", "U盘.png", "文件夹.png", "文档.png", "图片.png", "pdf.png", "AddUser.png"};
    for (const char *n : names)
        QTest::newRow(n) << QString::fromUtf8(n);
}

void TstResources::namedPicturesExist()
{
    QFETCH(QString, name);
    QVERIFY2(QFile::exists(kImageDir + name), qPrintable(name));
}

void TstResources::picturesReferencedByScreensExist()
{
    // A quoted ".png" text; a piece of a concatenation ("壁纸" + n + ".png") is skipped.
    static const QRegularExpression quoted(QStringLiteral("([\"'])([^\"'\\n]+\\.png)\\1"));
    static const QRegularExpression joined(QStringLiteral("\\+\\s*$"));
    const QMap<QString, QString> sources = uiSources();
    QVERIFY(sources.contains(QStringLiteral(":/main.qml")));
    QStringList missing;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        QRegularExpressionMatchIterator m = quoted.globalMatch(it.value());
        while (m.hasNext()) {
            const QRegularExpressionMatch match = m.next();
            if (joined.match(it.value().left(match.capturedStart())).hasMatch())
                continue;
            const QString path = resolvePicture(it.key(), match.captured(2));
            if (!path.isEmpty() && !QFile::exists(path))
                missing << it.key() + QStringLiteral(": ") + match.captured(2);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
}

void TstResources::everyPictureIsReadable()
{
    QDirIterator it(kImageDir, {QStringLiteral("*.png")}, QDir::Files);
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QImage img(path);
        QVERIFY2(!img.isNull() && img.width() >= 16 && img.height() >= 16, qPrintable(path));
        ++count;
    }
    QVERIFY(count >= 38);
}

void TstResources::fontLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("resources") << kFontQrc;
    QTest::newRow("bold face in the resources") << kBoldFontQrc;
    QTest::newRow("build folder") << QStringLiteral(PRESSDECK_FONT_FILE);
}

void TstResources::fontLoads()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY(id >= 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY(!families.isEmpty());
    QVERIFY(!families.first().isEmpty());
    QFontDatabase::removeApplicationFont(id);
}

void TstResources::boldFaceJoinsTheFamily()
{
    QFile regular(kFontQrc), bold(kBoldFontQrc);
    QVERIFY(regular.open(QIODevice::ReadOnly) && bold.open(QIODevice::ReadOnly));
    const QRawFont r(regular.readAll(), 20), b(bold.readAll(), 20);
    QVERIFY(r.isValid() && b.isValid());
    // One family, two weights: a bold text then takes the bold face, not another font.
    QCOMPARE(b.familyName(), r.familyName());
    QVERIFY2(b.weight() >= QFont::Bold && r.weight() < QFont::Bold,
             qPrintable(QStringLiteral("weights %1 and %2").arg(r.weight()).arg(b.weight())));
}

void TstResources::fontCoversTheTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("regular") << kFontQrc;
    QTest::newRow("bold") << kBoldFontQrc;
}

void TstResources::fontCoversTheTexts()
{
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QRawFont font(f.readAll(), 20);
    QVERIFY(font.isValid());

    // Chinese of the screens, everything of the translations, and the letters
    // the seven languages need even before their texts are written.
    QSet<uint> chars;
    const QMap<QString, QString> sources = uiSources();
    for (const QString &text : sources)
        chars += charactersOf(text, 0x2E80);
    const int uiChinese = chars.size();
    QDirIterator ts(QStringLiteral(PRESSDECK_SOURCE_DIR "/Language"), {QStringLiteral("*.ts")}, QDir::Files);
    while (ts.hasNext())
        chars += charactersOf(readText(ts.next()), 0x80);
    chars += charactersOf(QStringLiteral("℃℉°ÄÖÜäöüßàâçéèêëîïôùûÿœáíñóúãõąćęłńśźżĄĆĘŁŃŚŹŻ"), 0x20);
    QVERIFY2(uiChinese > 0, "no Chinese text found in the screens");
    const QString missing = missingCharacters(font, chars);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the font: ") + missing));
}

void TstResources::translationsBuilt_data()
{
    QTest::addColumn<QString>("file");
    for (const char *l : {"CN", "EN", "DE", "FR", "ES", "PT", "PO"})
        QTest::newRow(l) << QStringLiteral("Translate_%1.qm").arg(QLatin1String(l));
}

void TstResources::translationsBuilt()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(PRESSDECK_QM_DIR "/") + file;
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
}

void TstResources::englishTranslationApplies()
{
    const QVector<TsMessage> messages = read_ts(QStringLiteral(PRESSDECK_SOURCE_DIR "/Language/Translate_EN.ts"));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PRESSDECK_QM_DIR "/Translate_EN.qm")));
    int checked = 0;
    QStringList wrong;
    for (const TsMessage &m : messages) {
        if (!m.finished() || m.translation.isEmpty())
            continue;
        const QString got = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                 m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
        if (got != m.translation)
            wrong << m.context + QStringLiteral(": ") + m.source + QStringLiteral(" -> ") + got;
        ++checked;
    }
    QVERIFY2(checked > 0, "Translate_EN.ts holds no finished translation");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstResources)
#include "tst_resources.moc"
