#!/usr/bin/env bash
# Rebuilds the artwork of the splash, the two companion download windows and
# the help window (679 x 321 each), once as it is and once at twice the size
# for screens of double density (name@2x.png, which Qt picks by itself). The
# pictures carry no words: the windows draw their words and buttons over them
# in the same font (DejaVu Sans), so that they are translated and read aloud.
set -euo pipefail
dir=${1:-"$(dirname "$0")/../resources/images"}
k=1      # scale of the picture being drawn
suffix=  # its file name suffix

# Every length below is in 1x pixels; s scales one or more of them.
s() {
  local out=() n
  for n in "$@"; do out+=($((n * k))); done
  echo "${out[*]}"
}
size() { echo "$(s 679)x$(s 321)"; }
rrect() { # x1 y1 x2 y2 radius: a rounded rectangle by its corners
  echo "roundrectangle $(s "$1"),$(s "$2") $(s "$3"),$(s "$4") $(s "$5"),$(s "$5")"
}
out() { echo "PNG24:$dir/$1$suffix.png"; }

# The light panel at the lower right holds the status text, the thin progress
# bar and the download button.
# companion <file> <top colour> <bottom colour>
companion() {
  local file=$1 top=$2 bottom=$3
  convert -size "$(size)" gradient:"$top"-"$bottom" \
    -fill "#ffffff20" -stroke none \
    -draw "circle $(s 560),$(s 70) $(s 700),$(s 70)" -draw "circle $(s 80),$(s 300) $(s 160),$(s 300)" \
    -fill "#e4e4e4" -stroke none -draw "$(rrect 300 212 660 300 8)" \
    -define png:exclude-chunk=date,time "$(out "${file%.png}")"
}

# Help window: its background only.
help() {
  convert -size "$(size)" gradient:"#2a2a2a"-"#101010" \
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
  companion sc_gravotte.png "#3a1c5c" "#0d0614"
  companion sc_tamsel.png "#12405a" "#040d14"
  help
  splash
done
