#pragma once

#include <QString>

#include <functional>

// The one way the program replaces a file. The new content is built completely
// under a hidden name beside the file (".name.new"), forced to disk and renamed
// over the file: the file is never removed first, so a power cut at any moment
// leaves the old content or the new one. An existing file's permissions carry over
// (the panel opens its trees up with a permission command that a rename would undo).
// A leftover hidden copy stays out of the listings and is replaced by the next write.
namespace AtomicFile {

// ".name.new" beside target.
QString temp_path(const QString &target);

// write() creates the content at the path it is given and returns true on success.
// False, with target untouched and no hidden copy left, when anything fails.
bool replace(const QString &target, const std::function<bool(const QString &temp)> &write);

// target replaced by a copy of the file source.
bool replace_with_copy(const QString &target, const QString &source);

} // namespace AtomicFile
