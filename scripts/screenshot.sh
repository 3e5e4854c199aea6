#!/usr/bin/env bash
# Saves what the display shows as a PNG file (default shot.png). Installs
# ImageMagick on first use. The display is $DISPLAY, else the virtual display
# ./run.sh starts (:77, or :$XVFB_DISPLAY).
#   DISPLAY=:77 scripts/screenshot.sh shot.png
set -euo pipefail
OUT=${1:-shot.png}
"$(dirname "$0")/install-deps.sh" imagemagick
DISPLAY=${DISPLAY:-:${XVFB_DISPLAY:-77}} import -window root "$OUT"
echo "$OUT"
