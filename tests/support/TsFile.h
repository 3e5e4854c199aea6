#pragma once

#include <QFile>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

// One entry of a Qt Linguist .ts file. type is the translation's type attribute:
// empty for a finished entry, else "unfinished", "obsolete" or "vanished".
struct TsMessage
{
    QString context, source, comment, translation, type;

    bool finished() const { return type.isEmpty(); }
    // Context, source and comment: what a translator looks a text up by.
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
};

// The entries of a .ts file (a plural entry gives its forms run together).
// Empty when the file cannot be read.
inline QVector<TsMessage> read_ts(const QString &path)
{
    QVector<TsMessage> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    TsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef n = xml.name();
            if (n == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (n == QLatin1String("message")) {
                m = TsMessage{context, QString(), QString(), QString(), QString()};
            } else if (n == QLatin1String("source")) {
                m.source = xml.readElementText();
            } else if (n == QLatin1String("comment")) {
                m.comment = xml.readElementText();
            } else if (n == QLatin1String("translation")) {
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out.append(m);
        }
    }
    return out;
}
