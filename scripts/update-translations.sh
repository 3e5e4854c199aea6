#!/usr/bin/env bash
# Brings Language/Translate_*.ts up to date with the texts of the UI and the modules.
# Source texts are Simplified Chinese. Texts that disappear stay in the files as
# obsolete entries (a language pack may still need them); no source locations are
# written, so a file only changes when its texts do. A new text that is already
# translated in another context of the same file gets that translation, so that
# words such as "确定" or a box title read the same everywhere.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8

LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
SOURCES=(QML PressDeck ZuzAvazaMotion ParamMge AppMainFram)

# file name suffix -> target language
declare -A LANGS=([CN]=zh_CN [EN]=en_US [DE]=de_DE [FR]=fr_FR [ES]=es_ES [PT]=pt_PT [PO]=pl_PL)

for suffix in CN EN DE FR ES PT PO; do
  ts="Language/Translate_${suffix}.ts"
  "$LUPDATE" -silent -locations none -no-ui-lines -extensions qml,js,cpp,h \
    -source-language zh_CN -target-language "${LANGS[$suffix]}" \
    "${SOURCES[@]}" -ts "$ts"
  python3 - "$ts" <<'EOF'
import re, sys
path = sys.argv[1]
with open(path, encoding="utf-8") as fh:
    text = fh.read()
message = re.compile(r"(<message>\s*<source>([^<]*)</source>\s*(?:<comment>[^<]*</comment>\s*)?)"
                     r"<translation( type=\"unfinished\")?>([^<]*)</translation>")
known = {}
for m in message.finditer(text):
    if m.group(3) is None and m.group(4):
        known.setdefault(m.group(2), m.group(4))
def fill(m):
    if m.group(3) and not m.group(4) and m.group(2) in known:
        return f"{m.group(1)}<translation>{known[m.group(2)]}</translation>"
    return m.group(0)
new = message.sub(fill, text)
if new != text:
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(new)
EOF
done
echo "Updated: $(ls Language/Translate_*.ts | tr '\n' ' ')"
