#include "csv_text.h"

QString csv_cell(const QString &text, bool guard)
{
    QString t = text;
    static const QString formula = QStringLiteral("=+-@\t\r");
    if (guard && !t.isEmpty() && formula.contains(t.at(0)))
        t.prepend(QLatin1Char('\''));
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
        || t.contains(QLatin1Char('\r'))) {
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}
