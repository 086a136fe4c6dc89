#!/usr/bin/env bash
# Builds the editor and starts it. Arguments (a database file, Qt options) go to the editor as
# they are, relative to the folder the script was started from. Without arguments the editor
# opens a fresh copy of the demo database (tavrino-cli demo) in a temporary folder, which is
# removed when the editor closes: nothing of the user's own is opened or written.
set -euo pipefail
caller=$(pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build.sh >/dev/null
bin="$root/build/src"

if [ $# -gt 0 ]; then
  cd "$caller"
  exec "$bin/app/tavrino" "$@"
fi

demo=$(mktemp -d "${TMPDIR:-/tmp}/tavrino-demo.XXXXXX")
trap 'rm -rf "$demo"' EXIT
"$bin/cli/tavrino-cli" demo "$demo/demo.sdx"
# The editor writes its settings log (log.txt) into the current folder: the demo's own.
cd "$demo"
"$bin/app/tavrino" "$demo/demo.sdx"
