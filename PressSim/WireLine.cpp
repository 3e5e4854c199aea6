#include "WireLine.h"

namespace WireLine {

int checkValue(const QByteArray &text)
{
    int x = 0;
    for (char c : text)
        x ^= static_cast<unsigned char>(c);
    return x;
}

Kind classify(const QByteArray &line)
{
    if (line == "$?")
        return Kind::Poll;
    const int star = line.lastIndexOf('*');
    if (star <= 0)
        return Kind::Bad;
    const QByteArray digits = line.mid(star + 1);
    if (digits.isEmpty() || digits.size() > 3)
        return Kind::Bad;
    if (digits.size() > 1 && digits.at(0) == '0')
        return Kind::Bad;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return Kind::Bad;
        value = value * 10 + (c - '0');
    }
    return value == checkValue(line.left(star)) ? Kind::Good : Kind::Bad;
}

QByteArray body(const QByteArray &line)
{
    const int star = line.lastIndexOf('*');
    return star < 0 ? line : line.left(star);
}

}
