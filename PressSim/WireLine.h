#pragma once

#include <QByteArray>

// Lines as the controller sees them on the wire. Written independently of the
// panel's own helpers on purpose: the simulator is a second opinion.
namespace WireLine {

enum class Kind {
    Poll,       // "$?"
    Good,       // "<text>*<check>" with the right check value
    Bad         // anything else
};

// Exclusive-or of every byte.
int checkValue(const QByteArray &text);

// Classifies one received line (without its line feed). The check value must
// be plain decimal without leading zeros, as the panel writes it.
Kind classify(const QByteArray &line);

// The text before "*" of a line.
QByteArray body(const QByteArray &line);

}
