#!/usr/bin/env bash
# Builds the editor and starts it (any arguments go to the editor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
exec build/src/app/tavrino "$@"
