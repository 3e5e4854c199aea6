#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Field splitting for the whole program. QString::split is not used: compiled
// against Qt 5.15 headers every call links to an overload only Qt 5.14/5.15
// export, and the panel's Qt 5.12 would refuse to start the program.

// Every field, empty ones included: "a##b##" -> {"a", "b", ""}, "" -> {""}.
QStringList split_text(const QString &text, const QString &sep);
QStringList split_text(const QString &text, QChar sep);
// The non-empty runs between any of the characters in seps: "a; b;" -> {"a", "b"}.
QStringList split_text_any(const QString &text, const QString &seps);
