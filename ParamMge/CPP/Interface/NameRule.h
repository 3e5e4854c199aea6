#pragma once

#include <QString>

// A user or material name as the name keyboard types it: ASCII digits, letters
// and "_". Nothing else can cut a command apart at "##" or leave the folder.
// Shared by the parameter module and the USB transfer, which must not include each other.
bool is_valid_name(const QString &name);
