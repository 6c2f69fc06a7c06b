#!/bin/sh
# power counts a castle as it would fight and tells how many of its rooms would fall: a room that nothing carries
# scores nothing and counts as fallen, and a file that the game refuses says why and ends with status 2.
# Usage: castle_power.sh TARNHOLD_DEV CASTLES
set -eu

floating=$("$1" power "$2/floating_room.json")
alone=$("$1" power "$2/throne_only.json")
echo "$floating"
echo "$alone"
field() { echo "$1" | sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p"; }
[ "$(field "$floating" power)" -eq "$(field "$alone" power)" ] || { echo "The floating room counted"; exit 1; }
[ "$(field "$floating" fallen)" -eq 1 ] || { echo "The floating room did not fall"; exit 1; }
[ "$(field "$alone" fallen)" -eq 0 ] || { echo "A room of the throne alone fell"; exit 1; }

refused=$(mktemp)
trap 'rm -f "$refused"' EXIT
echo '{"Rooms": []}' > "$refused"
status=0
line=$("$1" power "$refused") || status=$?
echo "$line"
[ "$status" -eq 2 ] || { echo "A refused castle ended with status $status"; exit 1; }
echo "$line" | grep -q '"refused":' || { echo "No reason for the refusal"; exit 1; }
