#!/usr/bin/env bash
# Builds the libFuzzer targets of the SDX reader, the zlib streams, the name conversions, the
# listing-page import, the comparison and merge of two databases, the channel CSV import, the
# transponder lists (scan tables, satellites.xml) and the order lists with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/ (or the folder named by
# BUILD_DIR), writes the seed corpora and runs each target for FUZZ_SECONDS seconds (30 by default).
# Fails when a target finds a crash; the input that caused it is left in <build>/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build_dir=${BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-30}
targets=(sdx_reader_fuzz sdx_payload_fuzz zlib_stream_fuzz name_bytes_fuzz html_band_scanner_fuzz html_listing_fuzz
  compare_merge_fuzz csv_import_fuzz scan_table_fuzz satellites_xml_fuzz order_list_fuzz)

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVRINO_BUILD_FUZZ=ON -DTAVRINO_BUILD_GUI=OFF -DTAVRINO_BUILD_TESTS=OFF -DTAVRINO_BUILD_BENCH=OFF \
  -DTAVRINO_SANITIZE=address,undefined
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]}" make_fuzz_seeds

seeds="$build_dir/fuzz-seeds"
rm -rf "$seeds"
"$build_dir/fuzz/make_fuzz_seeds" "$seeds/sdx_reader_fuzz" "$seeds/sdx_payload_fuzz" "$seeds/zlib_stream_fuzz" \
  "$seeds/csv_import_fuzz"
# The comparison takes its databases in the payload target's input form.
cp -r "$seeds/sdx_payload_fuzz" "$seeds/compare_merge_fuzz"
# Rows of a listing page in each form the import reads, and the saved sample pages.
for target in html_band_scanner_fuzz html_listing_fuzz; do
  mkdir -p "$seeds/$target"
  for page in tests/data/listing-pages/*.htm; do cp "$page" "$seeds/$target/sample-$(basename "$page" | tr -c 'A-Za-z0-9.\n' '_')"; done
  printf 'Nordsat 1A at 19.2\260E.htm\n<td><A HREF="x">3840</A> R</td><td>27500 - 3/4</td>' >"$seeds/$target/c-band"
  printf '<tr><td>11747 H</td><td>27500 -5/6</td></tr><tr><td>12015 V</td><td>27500 - Auto</td>' >"$seeds/$target/ku-band"
  printf '<td><b>11727 V</b><br>DVB-S2</td><td>30000 3/4</td><td><a>10719&nbsp;V</a></td><td>27500-3/4</td>' \
    >"$seeds/$target/listing"
done

# An order list with every kind of line.
mkdir -p "$seeds/order_list_fuzz"
printf 'Tavrino order list 1\n# comment\ngroup\t1\tNews\nTV\t2\tname\t19.2E\t11837\tH\t1\t1:1 2\tLock\nTV\t1\tN\303\244me\t30.0W\t11837\tV\t2\t\tUnlock\nRadio\t1\tOther\tDVB-T\t11838\t-\t3\t1\tUnlock\n' \
  >"$seeds/order_list_fuzz/list"
# The transponder lists written for the tests and the real ones: the scan tables that
# dtv-scan-tables installs, and the satellites.xml published for set-top boxes. A scan table
# gets its file name as first line.
mkdir -p "$seeds/scan_table_fuzz" "$seeds/satellites_xml_fuzz"
for table in tests/data/scan-tables/*[EW] /usr/share/dvb/dvb-s/*[EW]; do
  [ -f "$table" ] || continue
  { basename "$table"; cat "$table"; } >"$seeds/scan_table_fuzz/$(basename "$table")"
done
cp tests/data/satellites-xml/satellites.xml "$seeds/satellites_xml_fuzz/"
cp tests/data/published-satellites-xml/satellites.xml "$seeds/satellites_xml_fuzz/published.xml"

artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  # New inputs go to the first folder, which a later run starts from again.
  corpus="$build_dir/fuzz-corpus/$target"
  mkdir -p "$corpus" "$seeds/$target"
  echo "== $target: ${seconds}s"
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$corpus" "$seeds/$target"
done
echo "== fuzzing found no crash"
