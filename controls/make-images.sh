#!/usr/bin/env bash
# Rebuilds the pictures under resources/images that are drawn rather than
# designed: the default button strip and the small marks the styles use.
set -euo pipefail
dir=${1:-"$(dirname "$0")/../resources/images"}

# Default button strip: five white 50x50 cells, each framed by a one-pixel
# black border, as a plain 24-bit BMP (no alpha channel).
draw=()
for i in 0 1 2 3 4; do
  x=$((i * 50))
  draw+=(-draw "rectangle $x,0 $((x + 49)),49")
done
convert -size 250x50 xc:white -fill none -stroke black -strokewidth 1 +antialias "${draw[@]}" \
        -type TrueColor BMP3:"$dir/jvbutton.bmp"

# Arrows of drop-down lists and spin boxes, and the tick of check boxes.
for tone in d0d0d0:"" 6a6c70:-disabled; do
  colour=${tone%%:*}; suffix=${tone#*:}
  convert -size 9x5 xc:none -fill "#$colour" -stroke none -draw "polygon 0,0 8,0 4,4" "PNG32:$dir/arrow-down$suffix.png"
  convert -size 9x5 xc:none -fill "#$colour" -stroke none -draw "polygon 0,4 8,4 4,0" "PNG32:$dir/arrow-up$suffix.png"
  convert -size 12x12 xc:none -fill none -stroke "#$colour" -strokewidth 2 -draw "polyline 2,6 5,9 10,3" "PNG32:$dir/tick$suffix.png"
done
convert -size 12x12 xc:none -fill "#ffffff" -stroke none -draw "circle 6,6 6,3" "PNG32:$dir/dot.png"
