#!/usr/bin/env bash
# Rebuilds the artwork of the splash, the two companion download windows and
# the help window (679 x 321 each), once as it is and once at twice the size
# for screens of double density (name@2x.png, which Qt picks by itself). The
# click areas of the windows lie over the button pictures drawn here, so a
# change of place must be made in both.
set -euo pipefail
dir=${1:-"$(dirname "$0")/../resources/images"}
sans=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
k=1      # scale of the picture being drawn
suffix=  # its file name suffix

# Every length below is in 1x pixels; s scales one or more of them.
s() {
  local out=() n
  for n in "$@"; do out+=($((n * k))); done
  echo "${out[*]}"
}
size() { echo "$(s 679)x$(s 321)"; }
at() { echo "+$(s "$1")+$(s "$2")"; } # text position
rrect() { # x1 y1 x2 y2 radius: a rounded rectangle by its corners
  echo "roundrectangle $(s "$1"),$(s "$2") $(s "$3"),$(s "$4") $(s "$5"),$(s "$5")"
}
area() { # x y w h: the picture under a click area
  rrect "$1" "$2" $(($1 + $3 - 1)) $(($2 + $4 - 1)) 3
}
out() { echo "PNG24:$dir/$1$suffix.png"; }

# The light panel at the lower right carries the black status text, the thin
# progress bar and the download button.
# companion <file> <top colour> <bottom colour> <title> <subtitle> <button x> <button width>
companion() {
  local file=$1 top=$2 bottom=$3 title=$4 subtitle=$5 bx=$6 bw=$7
  local by=262 bh=23
  convert -size "$(size)" gradient:"$top"-"$bottom" \
    -fill "#ffffff20" -stroke none \
    -draw "circle $(s 560),$(s 70) $(s 700),$(s 70)" -draw "circle $(s 80),$(s 300) $(s 160),$(s 300)" \
    -fill "#ffffff" -font "$bold" -pointsize "$(s 34)" -annotate "$(at 36 78)" "$title" \
    -fill "#e8e8e8" -font "$sans" -pointsize "$(s 15)" -annotate "$(at 38 108)" "$subtitle" \
    -fill "#d8d8d8" -font "$sans" -pointsize "$(s 12)" \
    -annotate "$(at 38 150)" "Not installed on this computer yet." \
    -annotate "$(at 38 170)" "Download the installer and start it from here." \
    -fill "#e4e4e4" -stroke none -draw "$(rrect 300 212 660 300 8)" \
    -fill "#2b2b2b" -stroke "#101010" -strokewidth "$k" \
    -draw "$(rrect "$bx" "$by" $((bx + bw - 1)) $((by + bh - 1)) 4)" \
    -stroke none -fill "#ffffff" -font "$bold" -pointsize "$(s 12)" \
    -gravity NorthWest -annotate "$(at $((bx + bw / 2 - 36)) $((by + 5)))" "DOWNLOAD" \
    -define png:exclude-chunk=date,time "$(out "${file%.png}")"
}

# Help window: three links and a close area at the places of its click areas.
help() {
  convert -size "$(size)" gradient:"#2a2a2a"-"#101010" \
    -fill "#ffffff" -font "$bold" -pointsize "$(s 28)" -annotate "$(at 36 62)" "VYK Clipvane" \
    -fill "#cfcfcf" -font "$sans" -pointsize "$(s 14)" -annotate "$(at 38 86)" "Help and documents" \
    -fill "#bdbdbd" -font "$sans" -pointsize "$(s 12)" \
    -annotate "$(at 38 115)" "Quick-start guide" -annotate "$(at 38 146)" "User manual" \
    -annotate "$(at 38 176)" "Videos and news" \
    -fill "#3d6fb6" -stroke "#9dbbe6" -strokewidth "$k" \
    -draw "$(area 282 99 82 22)" -draw "$(area 282 130 82 23)" -draw "$(area 283 160 82 22)" \
    -fill "#5a5a5a" -stroke "#a0a0a0" -draw "$(area 531 225 83 23)" \
    -stroke none -fill "#ffffff" -font "$bold" -pointsize "$(s 11)" \
    -annotate "$(at 291 114)" "OPEN PDF" -annotate "$(at 291 146)" "OPEN PDF" \
    -annotate "$(at 293 175)" "CHANNEL" -annotate "$(at 554 241)" "CLOSE" \
    -define png:exclude-chunk=date,time "$(out sc_help)"
}

# Splash: a rounded dark card with an amber rim and play mark; the magenta
# outside it is the colour key that shapes the window. Its texts are labels.
splash() {
  convert -size "$(size)" xc:"#ff00ff" \
    +antialias -fill "#e0a020" -stroke none -draw "$(rrect 1 1 677 319 12)" -antialias \
    \( -size "$(size)" gradient:"#3a3e4c"-"#16171b" \) \
    \( -size "$(size)" xc:black -fill white -draw "$(rrect 4 4 674 316 9)" \) \
    -composite \
    -fill "#e0a020" -draw "polygon $(s 60),$(s 100) $(s 142),$(s 150) $(s 60),$(s 201)" \
    -define png:exclude-chunk=date,time "$(out splash)"
}

for k in 1 2; do
  suffix=$([ "$k" = 1 ] || echo "@${k}x")
  companion sc_gravotte.png "#3a1c5c" "#0d0614" "VYK Gravotte 3.0" "DJ mixing program" 470 176
  companion sc_tamsel.png "#12405a" "#040d14" "VYK Tamsel" "DJ training program" 472 174
  help
  splash
done
