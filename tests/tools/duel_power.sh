#!/bin/sh
# duel gives the power of each castle as it fights: a room that nothing carries falls when the castle is built, and
# adds nothing. Usage: duel_power.sh TARNHOLD_DEV CASTLES
set -eu

line=$("$1" duel "$2/floating_room.json" "$2/throne_only.json")
echo "$line"
power=$(echo "$line" | sed -n 's/.*"power":\[\([0-9]*\),\([0-9]*\)\].*/\1 \2/p')
set -- $power
[ "$#" -eq 2 ] || { echo "No power in the line"; exit 1; }
[ "$1" -eq "$2" ] || { echo "The floating room counted: $1 against $2"; exit 1; }
