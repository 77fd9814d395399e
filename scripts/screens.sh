#!/usr/bin/env bash
# Plays the development build to every screen and dialog, in both languages at 9:16, 9:20 and 3:4, and saves a
# picture of each in OUT as SCREEN-LANGUAGE-SHAPE.png, with OUT/sheets/SCREEN.png showing all six side by side.
#   scripts/screens.sh OUT [gtest options, e.g. --gtest_filter='Scene.Shop']
# It draws with Mesa under Xvfb, as a desktop would, and installs both if they are missing.
set -euo pipefail
(($#)) || { echo "usage: scripts/screens.sh OUT [gtest options]" >&2; exit 2; }
root=$(dirname "$(dirname "$(realpath "$0")")")
out=$(realpath -m "$1")
shift

cd "$root"
source scripts/setup.sh
install_packages xvfb xauth imagemagick
build dev screens

mkdir -p "$out/sheets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for language in en ru; do
    pids=()
    for size in 540x960 540x1200 720x960; do
        XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1080x1920x24' \
            build/dev/tools/screens/screens "$out" "$language" "$size" "$@" >"$work/$language-$size.log" 2>&1 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
done
grep -h -e '^warning' -e 'exception with' -e '^\[  FAILED'  "$work"/*.log >&2 || true

for first in "$out"/*-en-9x16.png; do
    [[ -e $first ]] || continue
    screen=$(basename "$first" -en-9x16.png)
    pictures=()
    for language in en ru; do
        for shape in 9x16 9x20 3x4; do
            picture=$out/$screen-$language-$shape.png
            [[ -e $picture ]] && pictures+=("$picture")
        done
    done
    montage "${pictures[@]}" -tile 6x1 -geometry 360x800+6+6 -background '#23404A' "$out/sheets/$screen.png"
done
echo "$(ls "$out"/*.png | wc -l) pictures in $out" >&2
exit $status
