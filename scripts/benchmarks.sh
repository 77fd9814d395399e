#!/usr/bin/env bash
# Builds the release benchmarks and runs each in a window of Xvfb on Mesa's OpenGL, as a phone would draw.
# Writes one JSON file a benchmark into build/release/benchmarks/results and prints the medians.
#   scripts/benchmarks.sh [NAME...]    e.g. scripts/benchmarks.sh BoardBenchmark
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
source scripts/setup.sh
install_packages xvfb xauth
build release benchmarks >&2

folder=build/release/benchmarks
mkdir -p "$folder/results"
names=("$@")
((${#names[@]})) || names=(StartUpBenchmark BoardBenchmark BlockPuzzleBenchmark SaveBenchmark ResourceBenchmark)
for name in "${names[@]}"; do
    echo "== $name" >&2
    QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' "$folder/$name" \
        --benchmark_out="$folder/results/$name.json" --benchmark_out_format=json --benchmark_counters_tabular=true
done
