#!/usr/bin/env bash
# Builds everything and runs every test: the core and GUI tests and the Debian package's check,
# then the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer, then a short
# fuzz run of the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
# The Debian package of that build, with its files and dependencies checked.
BUILD_DIR=build bash scripts/package.sh

if [ "${TAVRINO_QUICK:-0}" != "1" ]; then
  BUILD_DIR=build-asan bash scripts/build.sh -DTAVRINO_SANITIZE=address,undefined \
    -DTAVRINO_BUILD_GUI=OFF -DTAVRINO_BUILD_BENCH=OFF
  (cd build-asan && ctest --output-on-failure -j "$(nproc)")
  if [ -x scripts/fuzz.sh ]; then bash scripts/fuzz.sh; fi
fi
