#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/build/build.sh"

build default build tarnhold audio
exec "$root/build/tarnhold" "$@"
