#pragma once

#include <QString>

// One CSV cell for a file an office opens in a spreadsheet: quoted when it holds
// a comma, quote or line break. With guard, a text a spreadsheet would take for a
// formula (=, +, -, @, tab or CR first) gets a leading apostrophe, since names and
// translated labels can come from a USB stick.
QString csv_cell(const QString &text, bool guard);
