#include "split_text.h"

QStringList split_text(const QString &text, const QString &sep)
{
    if (sep.isEmpty())
        return {text};
    QStringList fields;
    int start = 0;
    for (int at; (at = text.indexOf(sep, start)) >= 0; start = at + sep.size())
        fields << text.mid(start, at - start);
    fields << text.mid(start);
    return fields;
}

QStringList split_text(const QString &text, QChar sep)
{
    return split_text(text, QString(sep));
}

QStringList split_text_any(const QString &text, const QString &seps)
{
    QStringList fields;
    QString field;
    for (const QChar c : text) {
        if (!seps.contains(c)) {
            field += c;
        } else if (!field.isEmpty()) {
            fields << field;
            field.clear();
        }
    }
    if (!field.isEmpty())
        fields << field;
    return fields;
}
