// Build-host tool for the UI artwork.
//   artrender <in.svg> <out.png>             render at the picture's own size
//   artrender --sheet <out.png> <a.png>...   contact sheet of rendered pictures
// File names are taken as raw bytes so Chinese names work whatever the locale.
#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool readAll(const char *path, QByteArray *out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    *out = QByteArray(data.data(), int(data.size()));
    return true;
}

bool writePng(const QImage &img, const char *path)
{
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "PNG", 9))
        return false;
    // Write beside the target and rename, so an interrupted build leaves no half file.
    const std::string tmp = std::string(path) + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(png.constData(), png.size());
        if (!out)
            return false;
    }
    return std::rename(tmp.c_str(), path) == 0;
}

bool fullyOpaque(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

int render(const char *svgPath, const char *pngPath)
{
    QByteArray svg;
    if (!readAll(svgPath, &svg)) {
        std::fprintf(stderr, "artrender: cannot read %s\n", svgPath);
        return 1;
    }
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
        std::fprintf(stderr, "artrender: %s is not a usable SVG picture\n", svgPath);
        return 1;
    }
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&p);
    }
    // Wallpapers carry no transparency: store them without an alpha channel.
    img = fullyOpaque(img) ? img.convertToFormat(QImage::Format_RGB32) : img.convertToFormat(QImage::Format_ARGB32);
    if (!writePng(img, pngPath)) {
        std::fprintf(stderr, "artrender: cannot write %s\n", pngPath);
        return 1;
    }
    return 0;
}

int sheet(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const char *outPath = argv[2];
    std::vector<const char *> files(argv + 3, argv + argc);
    const int cols = 8, cellW = 190, cellH = 170, thumbW = 170, thumbH = 128;
    const int rows = int((files.size() + cols - 1) / cols);
    QImage img(cols * cellW, qMax(1, rows) * cellH, QImage::Format_RGB32);
    img.fill(QColor("#1b1f27"));
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(13);
    p.setFont(f);
    for (size_t i = 0; i < files.size(); ++i) {
        const int cx = int(i % cols) * cellW, cy = int(i / cols) * cellH;
        QByteArray data;
        QImage pic;
        if (readAll(files[i], &data))
            pic.loadFromData(data, "PNG");
        // Half of each cell on the navy ground, half on the light card colour:
        // icons must read on both.
        const QRect box(cx + 10, cy + 6, thumbW, thumbH);
        p.fillRect(box, QColor("#000e33"));
        p.fillRect(QRect(box.center().x(), box.top(), box.width() / 2, box.height()), QColor("#cae0f9"));
        if (!pic.isNull()) {
            const QSize s = pic.size().scaled(box.size() - QSize(8, 8), Qt::KeepAspectRatio);
            const QSize fit = (pic.width() <= box.width() - 8 && pic.height() <= box.height() - 8) ? pic.size() : s;
            p.drawImage(QRect(QPoint(box.center().x() - fit.width() / 2 + 1, box.center().y() - fit.height() / 2 + 1), fit), pic);
        }
        p.setPen(Qt::white);
        const QString name = QFileInfo(QString::fromUtf8(files[i])).fileName();
        const QString label = pic.isNull() ? name + QStringLiteral(" (unreadable)")
                                           : QStringLiteral("%1  %2x%3").arg(name).arg(pic.width()).arg(pic.height());
        p.drawText(QRect(cx + 2, cy + thumbH + 10, cellW - 4, 26), Qt::AlignCenter, label);
    }
    p.end();
    return writePng(img, outPath) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--sheet")
        return sheet(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: artrender <in.svg> <out.png> | --sheet <out.png> <pictures...>\n");
        return 2;
    }
    return render(argv[1], argv[2]);
}
