#!/usr/bin/env bash
# Installs what is missing, builds, writes a sample Data folder beside the
# executable if there is none, and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}
if [ ! -d "$build_dir/Data" ]; then
  "$build_dir/tools/write-sample-data" small "$build_dir/Data"
fi
if [ -x "$build_dir/brv2000-editor" ]; then
  exec "$build_dir/brv2000-editor"
fi
