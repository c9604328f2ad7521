#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through
# CTest, each test program under an X server of its own. Then, with no
# arguments:
#   - as root, installs the Debian package on a fresh Debian 12 and starts it
#     there (in the background, on an X server of its own);
#   - builds the in-process tests and the fuzz targets with clang under
#     AddressSanitizer and UndefinedBehaviorSanitizer, in one build, and
#     runs them: the tests, then each fuzz target, two at a time, for
#     FUZZ_SECONDS;
#   - runs the encoder and normaliser tests built with ThreadSanitizer.
# Each stage's time is printed at the end.
# With arguments (e.g. -R driver) only those CTest runs are made, with them.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
SANITIZE_DIR=${SANITIZE_DIR:-$BUILD_DIR-sanitize}
TSAN_DIR=${TSAN_DIR:-$BUILD_DIR-tsan}
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
cores=$(nproc)
# Window and engine tests mostly wait: more of them than cores can run at once.
TEST_JOBS=${TEST_JOBS:-$((cores * 2))}
# Clones at other paths share the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# The resource compiler writes its files' dates into its output; a clone has
# new dates. The pictures' last commit stands in for them.
QT_RCC_SOURCE_DATE_OVERRIDE=$(git log -1 --format=%ct -- resources 2>/dev/null || true)
export QT_RCC_SOURCE_DATE_OVERRIDE=${QT_RCC_SOURCE_DATE_OVERRIDE:-1}

failed=0
times=()
# stage <name> <command...>: runs a stage, keeps its time, notes a failure.
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@" || { failed=1; echo "== $name: FAILED"; }
  times+=("$(printf '%-40s %4d s' "$name" $((SECONDS - start)))")
}
report() {
  echo "== Stage times"
  printf '%s\n' "${times[@]}"
  [ $failed -eq 0 ] && echo "== All passed" || echo "== Something failed"
}

stage "install what is missing" bash scripts/install-deps.sh
stage "build" bash scripts/build.sh
[ $failed -eq 0 ] || { report; exit 1; }
stage "suite" ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$TEST_JOBS" "$@"

# A chosen part of the suite is all that was asked for.
if [ $# -gt 0 ]; then
  report
  exit $failed
fi

# The package check on a fresh Debian 12, under an X server of its own, goes
# on while the sanitizer builds run. Before it, a mount is left inside its
# system as a run killed half-way leaves the host's /dev: the check must
# unmount it and leave what it shows untouched.
package_check() {
  local scratch display xvfb status=0 start=$SECONDS
  scratch=$(mktemp -d)
  mkdir -p "$scratch/left" "$BUILD_DIR/debian12/var/left-mounted"
  echo "not to be deleted" >"$scratch/left/marker"
  mount --bind "$scratch/left" "$BUILD_DIR/debian12/var/left-mounted" || return 1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
  display=$(head -n1 "$scratch/display")
  bash scripts/check-deb.sh "$BUILD_DIR" "$display" || status=1
  kill "$xvfb" 2>/dev/null || true
  if [ -f "$scratch/left/marker" ] && ! mountpoint -q "$scratch/left"; then
    echo "check-deb: the mount left by an earlier run was undone, and what it showed is whole"
  else
    echo "check-deb: the mount left by an earlier run was not handled safely"
    status=1
  fi
  umount "$BUILD_DIR/debian12/var/left-mounted" 2>/dev/null || true
  rm -rf --one-file-system "$scratch"
  echo "check-deb: took $((SECONDS - start)) s"
  return $status
}
package_pid=
if [ "$(id -u)" -eq 0 ]; then
  package_check >"$BUILD_DIR/package-check.log" 2>&1 &
  package_pid=$!
else
  echo "== The Debian package on a fresh Debian 12: skipped, making a fresh system in a folder needs root"
fi

# One clang build serves the sanitized tests and the fuzz targets. Line
# tables are all a sanitizer's report needs, and -O1, which the sanitizers'
# documentation suggests for them, takes less compiling than -O2.
sanitized_build() {
  CC=clang CXX=clang++ cmake -S . -B "$SANITIZE_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
    -DCLIPVANE_SANITIZE=ON -DCLIPVANE_FUZZ=ON >/dev/null &&
  cmake --build "$SANITIZE_DIR" -j"$cores" --target sanitizer-suite fuzzers
}
sanitized_suite() {
  # Qt and the system libraries keep memory until exit: leaks are not faults here.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$SANITIZE_DIR" --output-on-failure -j"$TEST_JOBS"
}
stage "build under ASan and UBSan (clang)" sanitized_build
stage "suite under ASan and UBSan" sanitized_suite

thread_tests=(tst_mp3encoder tst_normalizer tst_normalizehook)
thread_suite() {
  cmake -S . -B "$TSAN_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    -DCLIPVANE_TSAN=ON >/dev/null &&
  cmake --build "$TSAN_DIR" -j"$cores" --target "${thread_tests[@]}" &&
  # Qt's wait condition orders itself through a futex the sanitizer cannot
  # see (tsan.supp); QProcess's children must outlive a fork.
  TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp:die_after_fork=0:second_deadlock_stack=1" \
    ctest --test-dir "$TSAN_DIR" --output-on-failure -j"$cores" \
      -R "^($(IFS='|'; echo "${thread_tests[*]}"))\$"
}
stage "encoder and normaliser under TSan" thread_suite

fuzz_one() {
  local target=$1 name corpus seeds
  name=$(basename "$target")
  corpus="$SANITIZE_DIR/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=(tests/fixtures/transcripts)
  [ -d "fuzz/seeds/$name" ] && seeds+=("fuzz/seeds/$name")
  if ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$FUZZ_SECONDS" -max_len=70000 \
    -print_final_stats=1 "$corpus" "${seeds[@]}" >"$SANITIZE_DIR/fuzz/$name.log" 2>&1; then
    echo "$name: $(grep -m1 'stat::number_of_executed_units' "$SANITIZE_DIR/fuzz/$name.log" | awk '{print $2}') runs"
  else
    echo "$name: FAILED"
    tail -n 40 "$SANITIZE_DIR/fuzz/$name.log"
    return 1
  fi
}
fuzz_all() {
  export SANITIZE_DIR FUZZ_SECONDS
  export -f fuzz_one
  find "$SANITIZE_DIR/fuzz" -maxdepth 1 -name 'fuzz_*' -type f -executable -print0 |
    xargs -0 -n1 -P2 bash -c 'fuzz_one "$1"' _
}
stage "fuzz targets, ${FUZZ_SECONDS} s each, two at a time" fuzz_all

if [ -n "$package_pid" ]; then
  echo "== The Debian package on a fresh Debian 12"
  wait "$package_pid" || failed=1
  cat "$BUILD_DIR/package-check.log"
  took=$(sed -n 's/^check-deb: took \([0-9]*\) s$/\1/p' "$BUILD_DIR/package-check.log")
  times+=("$(printf '%-40s %4d s (beside the stages above)' "package on a fresh Debian 12" "${took:-0}")")
  grep -q "undone, and what it showed is whole" "$BUILD_DIR/package-check.log" || failed=1
fi
report
exit $failed
