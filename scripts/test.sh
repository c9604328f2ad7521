#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through
# CTest, under an X server of its own (Xvfb) for the window tests. Then it
# installs the Debian package on a fresh Debian 12 (as root), runs the same
# suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a
# second build folder, and each fuzz target (clang) for a short while.
# With arguments (e.g. -R driver) only those CTest runs are made, with them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
SANITIZE_DIR=${SANITIZE_DIR:-$BUILD_DIR-sanitize}
FUZZ_DIR=${FUZZ_DIR:-$BUILD_DIR-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
jobs=$(nproc)

# A free display number for our own X server.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

failed=0
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$jobs" "$@" || failed=1

# A chosen part of the suite is all that was asked for.
if [ $# -gt 0 ]; then
  exit $failed
fi

echo "== The Debian package on a fresh Debian 12"
if [ "$(id -u)" -eq 0 ]; then
  bash scripts/check-deb.sh "$BUILD_DIR" "$display" || failed=1
else
  echo "skipped: making a fresh system in a folder needs root"
fi

echo "== The suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B "$SANITIZE_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIPVANE_SANITIZE=ON >/dev/null
cmake --build "$SANITIZE_DIR" -j"$jobs"
# Qt and the system libraries keep memory until exit: leaks are not faults here.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$SANITIZE_DIR" --output-on-failure -j"$jobs" || failed=1

echo "== Fuzz targets, ${FUZZ_SECONDS} s each"
CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIPVANE_FUZZ=ON >/dev/null
cmake --build "$FUZZ_DIR" -j"$jobs" --target fuzzers
for target in "$FUZZ_DIR"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$FUZZ_DIR/corpus/$name"
  mkdir -p "$corpus"
  seeds=(tests/fixtures/transcripts)
  [ -d "fuzz/seeds/$name" ] && seeds+=("fuzz/seeds/$name")
  ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$FUZZ_SECONDS" -max_len=70000 \
    -print_final_stats=1 "$corpus" "${seeds[@]}" >"$FUZZ_DIR/$name.log" 2>&1 || {
    failed=1
    tail -n 40 "$FUZZ_DIR/$name.log"
  }
  echo "$name: $(grep -m1 'stat::number_of_executed_units' "$FUZZ_DIR/$name.log" | awk '{print $2}') runs"
done
exit $failed
