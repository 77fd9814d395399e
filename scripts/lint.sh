#!/usr/bin/env bash
# Runs clang-tidy over our own sources and the QML linter over every QML module; fails on any finding.
# clang-tidy needs a clang build of its own, as clang cannot read GCC's precompiled headers.
# Options: --qml only the QML linter, in the build of --preset=NAME (dev); --tidy only clang-tidy, with -jN jobs (4),
# then the folders or files it checks, as regexes from the root.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
source scripts/setup.sh

jobs=4 qml=1 tidy=1 preset=dev files=()
for arg; do
    case $arg in
    --qml) tidy=0 ;;
    --tidy) qml=0 ;;
    --preset=*) preset=${arg#--preset=} ;;
    -j*) jobs=${arg#-j} ;;
    *) files+=("^$PWD/$arg") ;;
    esac
done

status=0
# clang-tidy parses our code only from version 16 on.
if ((tidy)); then install_packages clang-16 clang-tidy-16; else install_packages; fi
if ((tidy)); then
    [[ -f build/lint/compile_commands.json ]] ||
        cmake -S . -B build/lint -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-16 \
            -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DPONDREL_DEVELOPMENT=ON
    # Generated files stay out: only the sources under the checkout's own folders.
    ((${#files[@]})) || files=("^$PWD/(src|tests|tools|benchmarks)/.*\\.cpp\$")
    run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -p build/lint -quiet -j "$jobs" "${files[@]}" || status=1
fi
if ((qml)); then
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target all_qmllint || status=1
fi
exit $status
