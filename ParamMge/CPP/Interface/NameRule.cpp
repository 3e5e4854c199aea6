/*
 * Accepts a name only when it is non-empty and every UTF-16 unit is an ASCII digit, letter or
 * underscore: "Anna_2" passes, "" and "a b" fail.
 */
#include "NameRule.h"

bool is_valid_name(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
        if (!ok)
            return false;
    }
    return true;
}
