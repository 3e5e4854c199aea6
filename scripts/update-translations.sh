#!/usr/bin/env bash
# Brings Language/Translate_*.ts up to date with the texts of the UI and the modules.
#   scripts/update-translations.sh              update every .ts file in place
#   scripts/update-translations.sh --texts OUT  write the texts of the code alone (no
#                                               translations) to OUT; the build does this
#                                               so that a test can tell a stale .ts file
# Source texts are Simplified Chinese. Texts that disappear from the code are dropped:
# an entry nobody can see only hides a vanished text from the checks. No source
# locations are written, so a file only changes when its texts do. A new text that is
# already translated in another context of the same file gets that translation, so
# that words such as "确定" or a box title read the same everywhere. Translate_CN.ts
# holds the source texts themselves, so every entry there is filled with its source.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8

LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
SOURCES=(QML PressDeck ZuzAvazaMotion ParamMge AppMainFram)

lupdate_into() {  # <ts file> <target language>
  "$LUPDATE" -silent -locations none -no-ui-lines -no-obsolete -extensions qml,js,cpp,h \
    -source-language zh_CN -target-language "$2" "${SOURCES[@]}" -ts "$1"
}

if [ "${1:-}" = "--texts" ]; then
  out=$2
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  lupdate_into "$tmp/texts.ts" zh_CN
  mkdir -p "$(dirname "$out")"
  cp "$tmp/texts.ts" "$out"
  exit 0
fi

# file name suffix -> target language
declare -A LANGS=([CN]=zh_CN [EN]=en_US [DE]=de_DE [FR]=fr_FR [ES]=es_ES [PT]=pt_PT [PO]=pl_PL)

for suffix in CN EN DE FR ES PT PO; do
  ts="Language/Translate_${suffix}.ts"
  lupdate_into "$ts" "${LANGS[$suffix]}"
  python3 - "$ts" "$suffix" <<'PY'
import re, sys
path, suffix = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as fh:
    text = fh.read()
message = re.compile(r"(?P<head><message>\s*<source>(?P<source>[^<]*)</source>\s*"
                     r"(?:<(?P<note>comment|extracomment|translatorcomment)>[^<]*</(?P=note)>\s*)*)"
                     r"<translation(?P<open> type=\"unfinished\")?>(?P<text>[^<]*)</translation>")
known = {}
for m in message.finditer(text):
    if m["open"] is None and m["text"]:
        known.setdefault(m["source"], m["text"])
def fill(m):
    if not m["open"]:
        return m.group(0)
    if suffix == "CN":
        return f"{m['head']}<translation>{m['source']}</translation>"
    if not m["text"] and m["source"] in known:
        return f"{m['head']}<translation>{known[m['source']]}</translation>"
    return m.group(0)
new = message.sub(fill, text)
if new != text:
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(new)
PY
done
echo "Updated: $(ls Language/Translate_*.ts | tr '\n' ' ')"
left=$(grep -c 'type="unfinished"' Language/Translate_*.ts | grep -v ':0$' || true)
[ -z "$left" ] || echo "Still to translate (entries marked unfinished): ${left//$'\n'/ }"
