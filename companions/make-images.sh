#!/usr/bin/env bash
# Rebuilds the artwork of the two companion download windows and the help
# window (679 x 321 each). The click areas of the windows lie over the
# button pictures drawn here, so a change of place must be made in both.
set -euo pipefail
dir=${1:-"$(dirname "$0")/../resources/images"}
sans=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# The light panel at the lower right carries the black status text, the thin
# progress bar and the download button.
# companion <file> <top colour> <bottom colour> <title> <subtitle> <button x> <button width>
companion() {
  local file=$1 top=$2 bottom=$3 title=$4 subtitle=$5 bx=$6 bw=$7
  local by=262 bh=23
  convert -size 679x321 gradient:"$top"-"$bottom" \
    -fill "#ffffff20" -stroke none -draw "circle 560,70 700,70" -draw "circle 80,300 160,300" \
    -fill "#ffffff" -font "$bold" -pointsize 34 -annotate +36+78 "$title" \
    -fill "#e8e8e8" -font "$sans" -pointsize 15 -annotate +38+108 "$subtitle" \
    -fill "#d8d8d8" -font "$sans" -pointsize 12 \
    -annotate +38+150 "Not installed on this computer yet." \
    -annotate +38+170 "Download the installer and start it from here." \
    -fill "#e4e4e4" -stroke none -draw "roundrectangle 300,212 660,300 8,8" \
    -fill "#2b2b2b" -stroke "#101010" -strokewidth 1 \
    -draw "roundrectangle $bx,$by $((bx + bw - 1)),$((by + bh - 1)) 4,4" \
    -stroke none -fill "#ffffff" -font "$bold" -pointsize 12 \
    -gravity NorthWest -annotate +$((bx + bw / 2 - 36))+$((by + 5)) "DOWNLOAD" \
    -define png:exclude-chunk=date,time "PNG24:$dir/$file"
}

companion sc_gravotte.png "#3a1c5c" "#0d0614" "VYK Gravotte 3.0" "DJ mixing program" 470 176
companion sc_tamsel.png "#12405a" "#040d14" "VYK Tamsel" "DJ training program" 472 174

# Help window: three links and a close area at the places of its click areas.
area() { # x y w h
  echo "roundrectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1)) 3,3"
}
convert -size 679x321 gradient:"#2a2a2a"-"#101010" \
  -fill "#ffffff" -font "$bold" -pointsize 28 -annotate +36+62 "VYK Clipvane" \
  -fill "#cfcfcf" -font "$sans" -pointsize 14 -annotate +38+86 "Help and documents" \
  -fill "#bdbdbd" -font "$sans" -pointsize 12 \
  -annotate +38+115 "Quick-start guide" -annotate +38+146 "User manual" \
  -annotate +38+176 "Videos and news" \
  -fill "#3d6fb6" -stroke "#9dbbe6" -strokewidth 1 \
  -draw "$(area 282 99 82 22)" -draw "$(area 282 130 82 23)" -draw "$(area 283 160 82 22)" \
  -fill "#5a5a5a" -stroke "#a0a0a0" -draw "$(area 531 225 83 23)" \
  -stroke none -fill "#ffffff" -font "$bold" -pointsize 11 \
  -annotate +291+114 "OPEN PDF" -annotate +291+146 "OPEN PDF" -annotate +293+175 "CHANNEL" \
  -annotate +554+241 "CLOSE" \
  -define png:exclude-chunk=date,time "PNG24:$dir/sc_help.png"
