#!/usr/bin/env bash
# Builds the Debian package of the editor and the command-line tool with CPack, checks it and
# prints its path. The programs are built in Release into build-package/, or taken from the
# folder named by BUILD_DIR (CI packs its own build/; CPack strips them on the way in).
# The check: the package holds exactly the two programs, the desktop entry, the MIME type, the
# icon and the translations, and every shared library the programs load comes from a package
# that its Depends line names (dpkg-shlibdeps derives that line from the programs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build_dir=${BUILD_DIR:-build-package}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRINO_BUILD_TESTS=OFF \
    -DTAVRINO_BUILD_BENCH=OFF -DTAVRINO_BUILD_FUZZ=OFF -DTAVRINO_SANITIZE=
fi
cmake --build "$build_dir" -j "$(nproc)" --target tavrino tavrino-cli tavrino_translations
out="$build_dir/package"
rm -rf "$out"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >"$build_dir/cpack.log" || { cat "$build_dir/cpack.log"; exit 1; }
deb=$(find "$out" -maxdepth 1 -name 'tavrino_*.deb')
[ -n "$deb" ] || { echo "no package was made" >&2; cat "$build_dir/cpack.log"; exit 1; }

fail() { echo "package check: $*" >&2; exit 1; }

expected="./usr/bin/tavrino
./usr/bin/tavrino-cli
./usr/share/applications/tavrino.desktop
./usr/share/icons/hicolor/scalable/apps/tavrino.svg
./usr/share/mime/packages/tavrino-sdx.xml
$(for language in ar de el es fa fr it pl ru tr zh_CN; do echo "./usr/share/tavrino/translations/tavrino_$language.qm"; done | sort)"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] || fail "the files are
$files
instead of
$expected"

[ "$(dpkg-deb -f "$deb" Package)" = tavrino ] || fail "the package is not named tavrino"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
depends=$(dpkg-deb -f "$deb" Depends)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
libraries=$(objdump -p "$unpacked/usr/bin/tavrino" "$unpacked/usr/bin/tavrino-cli" | awk '$1 == "NEEDED" { print $2 }' | sort -u)
for library in $libraries; do
  owner=""
  for folder in /lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu /lib64 /usr/lib /lib; do
    owner=$(dpkg -S "$folder/$library" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
  done
  [ -n "$owner" ] || fail "no installed package holds $library"
  [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] || fail "$library comes from $owner, which Depends does not name: $depends"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$unpacked/usr/share/applications/tavrino.desktop" || fail "the desktop entry is not valid"
fi

echo "Depends: $depends"
echo "$deb"
