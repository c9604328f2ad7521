#!/usr/bin/env bash
# Rebuilds the default button strip: five white 50x50 cells, each framed by a
# one-pixel black border, stored as a plain 24-bit BMP (no alpha channel).
set -euo pipefail
out=${1:-"$(dirname "$0")/../resources/images/jvbutton.bmp"}
draw=()
for i in 0 1 2 3 4; do
  x=$((i * 50))
  draw+=(-draw "rectangle $x,0 $((x + 49)),49")
done
convert -size 250x50 xc:white -fill none -stroke black -strokewidth 1 +antialias "${draw[@]}" \
        -type TrueColor BMP3:"$out"
