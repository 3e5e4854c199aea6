#!/usr/bin/env bash
# Looks for what the panel's Qt 5.12 cannot run, which a build against this
# machine's Qt 5.15 does not catch. Run by hand after a build:
#   scripts/check-qt512.sh [build dir]        (default: build; for an armhf build
#   the Qt packages :armhf must be installed, their symbols files are read)
# 1. the program's undefined Qt symbols that Debian's symbols files date after 5.12
#    (inline code of the 5.15 headers can call functions 5.12 does not export);
# 2. Qt libraries 5.12 does not have, and the format of the compiled resources;
# 3. a list of known newer API in the C++ and QML sources.
# Exit status 1 when anything is found; a hit is a lead to check, not proof.
set -u
export LC_ALL=C
build=${1:-$(dirname "$0")/../build}
build=$(cd "$build" 2>/dev/null && pwd || echo "$build")
cd "$(dirname "$0")/.."
program="$build/bin/PressDeck"
found=0
report() { echo "$*"; found=1; }

if [ -x "$program" ]; then
    echo "== undefined Qt symbols newer than 5.12 in $program"
    # Debian's symbols files give each symbol the first packaged version it
    # appeared in; Debian skipped some releases, so verify a hit by its "since".
    nm -D --undefined-only "$program" | awk '{print $NF}' | grep '@Qt_5' | sed 's/@.*//' | sort -u >/tmp/qt512-undef.$$
    cat /var/lib/dpkg/info/libqt5*.symbols 2>/dev/null \
        | awk '/^ [^ ]+@Qt_[0-9.]+ [0-9]/ { split($1, s, "@"); print s[1], $2 }' \
        | sort -u -k1,1 >/tmp/qt512-min.$$
    while read -r sym ver; do
        major=${ver%%.*}; rest=${ver#*.}; minor=${rest%%[!0-9]*}
        if [ "$major" -gt 5 ] || { [ "$major" -eq 5 ] && [ "$minor" -gt 12 ]; }; then
            report "  $ver  $(echo "$sym" | c++filt)"
        fi
    done < <(join /tmp/qt512-undef.$$ /tmp/qt512-min.$$)
    rm -f /tmp/qt512-undef.$$ /tmp/qt512-min.$$
    # Private API (Qt_5_PRIVATE_API) or a version node 5.12 lacks. x86 builds
    # carry qt_version_tag@Qt_5.<minor> of the headers; ARM builds carry no tag.
    nm -D --undefined-only "$program" | awk '{print $NF}' | grep '@Qt_' | grep -v '@Qt_5$' \
        | while read -r s; do
            case "$s" in
                qt_version_tag@*) echo "  note: $s (x86 only, not in the panel's ARM build)" ;;
                *) echo "  $s" ;;
            esac
        done | tee /tmp/qt512-ver.$$
    grep -qv 'note:' /tmp/qt512-ver.$$ && found=1
    rm -f /tmp/qt512-ver.$$

    echo "== Qt libraries and resources"
    for lib in libQt5QmlModels libQt5QmlWorkerScript; do
        readelf -d "$program" | grep -q "$lib" && report "  needs $lib (Qt 5.14 and later)"
    done
    qrc="$build/qrc_pressdeck.cpp"
    if [ -f "$qrc" ]; then
        grep -q 'int version = [3-9]' "$qrc" && report "  $qrc: resource format 3 or later (5.12 reads 1 and 2)"
        grep -q 'qt_resourceFeature' "$qrc" && report "  $qrc: compressed with a feature symbol 5.12 does not export"
    fi
else
    echo "== no $program: build first for the symbol check"
fi

echo "== C++ sources"
cpp_dirs="AppMainFram Platform PressDeck ZuzAvazaMotion ParamMge"
cpp_new='Qt::(Skip|Keep)EmptyParts|Qt::endl|Qt::flush|\.(startOfDay|endOfDay|swapItemsAt|moveToTrash|removeIf|sliced|first\([0-9a-z]|last\([0-9a-z])\(?|QRecursiveMutex|QColorConstants|startCommand|splitCommand|QMetaType::fromType|Q(Utf8|Any)StringView|QByteArrayView|QCalendar|qsizetype|\.split\(|setDeadline|QTimer::callOnTimeout|QtPrivate::argToQString'
grep -rnE "$cpp_new" $cpp_dirs --include='*.cpp' --include='*.h' && found=1
# Several arguments to one arg() call: inline in 5.15, calls a 5.14 function.
# (A number second is a field width: one argument.)
grep -rnE '\.arg\(([^(),]|\(([^()]|\([^()]*\))*\))*(,([^(),]|\(([^()]|\([^()]*\))*\))*)+\)' $cpp_dirs --include='*.cpp' --include='*.h' \
    | grep -vE '\.arg\([^,]+, *-?[0-9]+\b' && found=1

echo "== QML and JavaScript"
# Highest imports 5.12 has: QtQuick 2.12, Window 2.12, Layouts 1.12, Controls 2.5
# (2.12), Controls 1.4, Styles 1.4, QtGraphicalEffects 1.12, QtTest 1.2 (1.12).
grep -rnE 'import (QtQuick|QtQuick\.Window) 2\.(1[3-9]|[2-9][0-9])|import QtQuick\.Layouts 1\.(1[3-9])|import QtQuick\.Controls 2\.(1[3-9])|import QtQuick\.Controls(\.Styles)? 1\.[5-9]|import QtGraphicalEffects 1\.(1[3-9])|import QtTest 1\.(1[3-9])|import Qt[A-Za-z.]* *$|import Qt[A-Za-z.]* [6-9]\.' \
    QML && found=1
# Newer QML syntax and JavaScript past Qt 5.12's ECMAScript 2016.
grep -rnE '\brequired property|^\s*component [A-Z]|\?\?|\?\.[a-zA-Z_]|function on[A-Z][A-Za-z_]*\(|restoreMode|\.(currentValue|valueRole|replaceAll|flat|flatMap|padStart|padEnd|matchAll|fromEntries)\b|Object\.(entries|values|getOwnPropertyDescriptors)|\bcatch *\{|\basync function|\bawait ' \
    QML --include='*.qml' --include='*.js' && found=1

[ "$found" -eq 0 ] && echo "nothing found"
exit "$found"
