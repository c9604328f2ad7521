#!/usr/bin/env bash
# Installs the program's Debian package the way a user would, with
# `apt-get install ./clipvane_*.deb`, on a fresh Debian 12 in the build
# folder, and starts it there under the given X server until its window
# shows, run by an ordinary user there. Needs root (chroot and mounts) and
# Debian's archive.
# The system is unpacked anew every run from a base made once by debootstrap
# and kept as a tarball (with the packages apt fetched) in $CLIPVANE_CACHE.
# Usage: check-deb.sh <build folder> <display>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
display=$2
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${CLIPVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/clipvane-tests}
root="$build/debian12"
base="$cache/debian12-base.tar"
archives="$cache/debian12-apt"

say() { echo "check-deb: $*"; }

# Mount points at or under a folder, deepest first (mountinfo escapes
# spaces and the like as octal, which printf %b turns back).
mounts_under() {
  local top=$1 point
  while read -r _ _ _ _ point _; do
    point=$(printf '%b' "$point")
    if [ "$point" = "$top" ] || [[ "$point" == "$top"/* ]]; then echo "$point"; fi
  done </proc/self/mountinfo | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2-
}

# A run killed between its mounts and its clean-up leaves the host's /dev and
# X sockets bound inside the old system: unmount all that first, and never
# remove a tree while anything is mounted in it.
remove_root() {
  [ -e "$root" ] || return 0
  local point pass
  for pass in 1 2 3; do
    mapfile -t points < <(mounts_under "$root")
    [ ${#points[@]} -eq 0 ] && break
    for point in "${points[@]}"; do
      say "unmounting $point, left by an earlier run"
      umount "$point" 2>/dev/null || umount -l "$point" || true
    done
  done
  mapfile -t points < <(mounts_under "$root")
  if [ ${#points[@]} -gt 0 ]; then
    say "refusing to remove $root: still mounted: ${points[*]}"
    exit 1
  fi
  rm -rf --one-file-system "$root"
}

# The package the suite's install test made, unless the program is newer.
deb=$(ls "$build"/package/clipvane_*.deb 2>/dev/null | head -n1 || true)
if [ -z "$deb" ] || [ "$build/bin/clipvane" -nt "$deb" ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
  deb=$(ls "$build"/package/clipvane_*.deb)
fi

mounts=()
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
  mounts=()
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A fresh system every time: nothing a previous check installed stays.
remove_root
mkdir -p "$cache" "$archives"
if [ ! -s "$base" ]; then
  say "debootstrap bookworm (kept in $base for the next runs)"
  rm -rf --one-file-system "$base.root"
  debootstrap --variant=minbase bookworm "$base.root" "$mirror" >"$build/debootstrap.log" 2>&1 || {
    tail -n 20 "$build/debootstrap.log"
    exit 1
  }
  tar -C "$base.root" -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf --one-file-system "$base.root"
fi
mkdir -p "$root"
tar -C "$root" -xf "$base"

bind() { mkdir -p "$root$1"; mount --bind "$1" "$root$1"; mounts+=("$root$1"); }
mount -t proc proc "$root/proc"; mounts+=("$root/proc")
bind /dev
bind /tmp/.X11-unix
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
# Packages fetched by earlier runs are not fetched again.
cp -t "$root/var/cache/apt/archives/" "$archives"/*.deb 2>/dev/null || true

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
say "apt-get install ./$(basename "$deb")"
in_root apt-get update -qq
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$deb")" \
  >"$build/check-deb-install.log" 2>&1 || {
  tail -n 30 "$build/check-deb-install.log"
  exit 1
}
cp -u -t "$archives/" "$root"/var/cache/apt/archives/*.deb 2>/dev/null || true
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
