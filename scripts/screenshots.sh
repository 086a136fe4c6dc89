#!/usr/bin/env bash
# Makes the README's pictures of the editor anew (docs/images/*.png): builds the screenshot
# program (tools/screenshots) and runs it on the demo database under a virtual X display. Each
# picture is the window's own, grabbed by Qt: no window manager and no frame. Run it again
# after a change to what the pictures show, and commit the PNG files it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target tavrino-screenshots
# English, so that the demo's names are the same on every machine (ISO 8859-1, accents and all).
env -u QT_QPA_PLATFORM LANG=C.UTF-8 LC_ALL= LC_MESSAGES= \
  xvfb-run -a -s '-screen 0 1280x900x24' "$build_dir/tools/screenshots/tavrino-screenshots" docs/images
