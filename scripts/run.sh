#!/usr/bin/env bash
# Installs what is missing, builds and starts VYK Clipvane.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh --target clipvane
exec ./"${BUILD_DIR:-build}"/bin/clipvane
