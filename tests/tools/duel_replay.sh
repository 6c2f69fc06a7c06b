#!/bin/sh
# Each battle of a duel run is the one that its seed gives alone. Usage: duel_replay.sh TARNHOLD_DEV DATA
set -eu

a=$2/castles/ladder_29_tier3_bridge.json
b=$2/castles/ladder_34_tier4_citadel.json
together=$("$1" duel "$a" "$b" --battles 3 --seed 100)
alone=$(for seed in 100 101 102; do "$1" duel "$a" "$b" --seed "$seed"; done)
if [ "$together" != "$alone" ]; then
    printf 'A run of three:\n%s\nEach seed alone:\n%s\n' "$together" "$alone"
    exit 1
fi
