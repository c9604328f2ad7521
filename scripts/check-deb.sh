#!/usr/bin/env bash
# Installs the program's Debian package the way a user would, with
# `apt-get install ./clipvane_*.deb`, on a fresh Debian 12 made by debootstrap
# in the build folder, and starts it there under our X server until its
# window shows, run by an ordinary user there. Needs root (chroot and mounts)
# and Debian's archive.
# Usage: check-deb.sh <build folder> <display>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
display=$2
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
root="$build/debian12"

say() { echo "check-deb: $*"; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
deb=$(ls "$build"/package/clipvane_*.deb)

# A fresh system every time: nothing a previous check installed stays.
rm -rf "$root"
say "debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$build/debootstrap.log" 2>&1 || {
  tail -n 20 "$build/debootstrap.log"
  exit 1
}

mounts=()
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind() { mkdir -p "$root$1"; mount --bind "$1" "$root$1"; mounts+=("$root$1"); }
mount -t proc proc "$root/proc"; mounts+=("$root/proc")
bind /dev
bind /tmp/.X11-unix
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
say "apt-get install ./$(basename "$deb")"
in_root apt-get update -qq
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$deb")" \
  >"$build/check-deb-install.log" 2>&1 || {
  tail -n 30 "$build/check-deb-install.log"
  exit 1
}
in_root dpkg -s clipvane | grep -E '^(Status|Version):'

# An ordinary user with a closed local port for the release check, so that
# nothing leaves the machine, and no engine kit question on the way.
in_root useradd -m -u 4242 clipuser
config="$root/home/clipuser/.config/VYK"
mkdir -p "$config/VYK Clipvane" "$root/run/user/4242"
printf '[Network]\nwebHost=http://127.0.0.1:9\ndownloadHost=http://127.0.0.1:9\nconnectivityHost=http://127.0.0.1:9\n' \
  >"$config/VYK Clipvane.conf"
printf '[Engine]\nofferKit=false\n' >"$config/VYK Clipvane/engine.ini"
chown -R 4242:4242 "$root/home/clipuser/.config" "$root/run/user/4242"
chmod 700 "$root/run/user/4242"

chroot --userspec=4242:4242 "$root" env -i PATH=/usr/bin:/bin HOME=/home/clipuser LANG=C.UTF-8 \
  DISPLAY=":$display" XDG_RUNTIME_DIR=/run/user/4242 clipvane >"$build/check-deb-run.log" 2>&1 &
program=$!
for _ in $(seq 1 300); do
  if xwininfo -display ":$display" -root -tree 2>/dev/null | grep -q '"VYK Clipvane"'; then
    say "the installed program shows its window"
    sleep 2
    import -display ":$display" -window root "$build/check-deb.png"
    kill -0 "$program" || { say "but it did not keep running"; exit 1; }
    exit 0
  fi
  kill -0 "$program" 2>/dev/null || break
  sleep 0.2
done
say "no window from the installed program"
cat "$build/check-deb-run.log"
exit 1
