#!/bin/sh
# A battle is a function of the castles, the seed and the data: the same duel fought in four processes at once, each
# with its own decoration, timing and load, gives the same lines. Usage: duel_repeat.sh TARNHOLD_DEV DATA
set -eu

a=$2/castles/gauntlet_11_tier6_bulwark.json # Archers that fight and then shoot again.
b=$2/castles/gauntlet_10_tier6_stronghold.json
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for run in 1 2 3 4; do
    "$1" duel "$a" "$b" --battles 6 --seed 100 >"$folder/$run" &
done
wait
for run in 2 3 4; do
    if ! cmp -s "$folder/1" "$folder/$run"; then
        printf 'The first run:\n%s\nRun %s:\n%s\n' "$(cat "$folder/1")" "$run" "$(cat "$folder/$run")"
        exit 1
    fi
done
