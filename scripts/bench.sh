#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ (or the folder named by BUILD_DIR) and runs
# them on a full-capacity database, printing each operation's time as a multiple of zlib's
# on the same payload. Arguments go to both benchmark programs, e.g. --benchmark_filter=Load.
# The numbers are medians of BENCH_REPETITIONS runs (5 by default); on a busy machine compare
# the CPU-time ratios. The temporary files go to TMPDIR: point it at the disk to be measured.
# The editor window's benchmarks (gui_bench) and printing (print_bench), offscreen, follow;
# BENCH_GUI=0 skips them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build_dir=${BUILD_DIR:-build-bench}
gui=${BENCH_GUI:-1}
targets=(core_bench)
[ "$gui" = 1 ] && targets+=(gui_bench print_bench)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRINO_BUILD_BENCH=ON \
  -DTAVRINO_BUILD_GUI="$([ "$gui" = 1 ] && echo ON || echo OFF)" -DTAVRINO_BUILD_TESTS=OFF \
  -DTAVRINO_BUILD_FUZZ=OFF -DTAVRINO_SANITIZE=
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]}"
"$build_dir/bench/core_bench" --benchmark_repetitions="${BENCH_REPETITIONS:-5}" \
  --benchmark_report_aggregates_only=true "$@"
if [ "$gui" = 1 ]; then
  for program in gui_bench print_bench; do
    QT_QPA_PLATFORM=offscreen "$build_dir/bench/$program" --benchmark_repetitions="${BENCH_REPETITIONS:-5}" \
      --benchmark_report_aggregates_only=true "$@"
  done
fi
