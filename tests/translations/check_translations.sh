#!/usr/bin/env bash
# Every translation source is complete and in step with the code: lupdate, run on copies with
# the options of the tavrino_lupdate target, changes none of them (no text new or gone), and
# none has an entry unfinished, vanished, obsolete or empty.
#
#   check_translations.sh LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 source_dir=$2
shift 2
ts_files=()
while [ "$1" != "--" ]; do ts_files+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copies=()
for ts in "${ts_files[@]}"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
(cd "$source_dir" && "$lupdate" -silent "$@" -ts "${copies[@]}")

failed=0
for ts in "${ts_files[@]}"; do
  name=$(basename "$ts")
  if ! diff -q "$ts" "$work/$name" >/dev/null; then
    echo "$name: not in step with the code (build the tavrino_lupdate target):"
    diff "$ts" "$work/$name" | grep '^[<>].*<source>' | head -n 20 || true
    failed=1
  fi
  for state in unfinished vanished obsolete; do
    count=$(grep -c "type=\"$state\"" "$work/$name" || true)
    if [ "$count" -gt 0 ]; then
      echo "$name: $count $state entries"
      failed=1
    fi
  done
  empty=$(grep -c -E '<translation></translation>|<numerusform></numerusform>' "$work/$name" || true)
  if [ "$empty" -gt 0 ]; then
    echo "$name: $empty empty translations"
    failed=1
  fi
done
exit $failed
