#!/usr/bin/env bash
# Long random play under the sanitizers: WORKERS processes side by side, each playing ROUNDS rounds of ACTIONS
# actions in every edition, each round on seeds of its own. Logs go to OUT; a summary is printed at the end.
# Usage: scripts/random-play.sh [WORKERS=6] [ROUNDS=5] [ACTIONS=2000] [OUT=/tmp/random-play] [FIRST_SEED=0]
set -uo pipefail
workers=${1:-6} rounds=${2:-5} actions=${3:-2000} out=${4:-/tmp/random-play} first=${5:-0}
program=build/sanitize/tests/journeys_tests
[[ -x $program ]] || { echo "Build the sanitize preset first" >&2; exit 1; }
mkdir -p "$out"

play() {
    local worker=$1 round seed
    for ((round = 0; round < rounds; ++round)); do
        seed=$((first + (worker * rounds + round) * 10))
        RANDOM_PLAY_ACTIONS=$actions RANDOM_PLAY_SEED=$seed "$program" --gtest_filter='*RandomPlay*' \
            >"$out/seed-$seed.log" 2>&1
        echo "seed $seed exit $?" >>"$out/worker-$worker.txt"
    done
}

started=$(date +%s)
for ((worker = 0; worker < workers; ++worker)); do
    play "$worker" &
done
wait
seconds=$(($(date +%s) - started))

# A session that failed stopped at the action it names.
total=0 failed=0
for log in "$out"/seed-*.log; do
    ok=$(grep -c '^\[       OK \] .*RandomPlay' "$log")
    total=$((total + ok * actions))
    while read -r at; do
        total=$((total + at + 1)) failed=$((failed + 1))
    done < <(grep -o 'at action [0-9]*' "$log" | awk '{print $3}')
done
echo "$total actions in $seconds s, $failed failing sessions; logs in $out"
