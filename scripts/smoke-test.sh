#!/usr/bin/env bash
# Starts the real program as a user would, without a display, and checks what can be seen from outside.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software XDG_RUNTIME_DIR=$folder XDG_CACHE_HOME=$folder

fail() {
    echo "Smoke test: $1" >&2
    cat "$folder/log" >&2
    exit 1
}

# refuses MESSAGE OPTION...
refuses() {
    local status=0 answer
    answer=$(timeout 20 "$game" "${@:2}" 2>&1) || status=$?
    [[ $status == 2 && $answer == *"$1"* ]] || fail "${*:2} gave status $status and \"$answer\""
}

"$game" --data-dir "$folder/data" >"$folder/log" 2>&1 &
sleep 8
kill -0 $! 2>/dev/null || fail "the game stopped by itself"
[[ -f $folder/data/prefs.db ]] || fail "the game made no preference store"
! grep -E '^exception|qrc:' "$folder/log" || fail "the game complained"

refuses "already running" --data-dir "$folder/data"
refuses "Unknown option" --colour
refuses "cannot read" --services "$folder/absent.json"
echo "Smoke test: the release program starts"
