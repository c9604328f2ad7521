#!/usr/bin/env bash
# Runs one test program with an X server, a runtime folder and a home of its
# own, so that tests running side by side cannot take each other's focus,
# clipboard or single-instance socket, and a copy of the program that the
# person running the tests has open changes nothing.
# Run by hand, it gives the test the environment CTest would (the fixtures,
# the helper programs, the language), from the build folder the program lies
# in.
# Usage: isolated.sh <program> [arguments...]
set -uo pipefail
if [ -z "${CLIPVANE_TEST_FIXTURES:-}" ]; then
  build=$(cd "$(dirname "$1")" && pwd)
  while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
  if [ ! -f "$build/tests/environment" ]; then
    echo "isolated.sh: no tests/environment in a build folder above $1" >&2
    exit 1
  fi
  while IFS= read -r setting; do export "$setting"; done <"$build/tests/environment"
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/clipvane-test.XXXXXX")
mkdir -m 700 "$scratch/runtime" "$scratch/home"
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 "${CLIPVANE_TEST_SCREEN:-1280x1024x24}" -nolisten tcp \
  3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 1 200); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$scratch/display" ]; then
  echo "isolated.sh: the X server did not start" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$scratch/display")"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
"$@"
status=$?
exit $status
