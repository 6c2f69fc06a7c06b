#!/usr/bin/env bash
# Runs each fuzzer of tests/fuzz/ for a while from its seeds, and fails at the first input that breaks one. What it
# learns is thrown away; an input that breaks a fuzzer is kept in build-fuzz/crashes/.
#   tools/build/fuzz.sh [SECONDS]   for each fuzzer; 20 unless told
set -euo pipefail
root=$(dirname "$(dirname "$(dirname "$(readlink -f "$0")")")")
source "$root/tools/build/build.sh"
seconds=${1:-20}

# Where each fuzzer starts from, as docs/testing.md lists them.
declare -A seeds=(
    [FuzzCastle]=data/castles
    [FuzzRichText]=tests/fuzz/seeds/text
    [FuzzSave]=tests/play/saves
    [FuzzServer]=tests/fuzz/seeds/server
)
fuzzers=()
for source in "$root"/tests/fuzz/*.cpp; do
    fuzzer=$(basename "$source" .cpp)
    [[ -n ${seeds[$fuzzer]:-} ]] || { echo "$fuzzer has no seeds in $0" >&2; exit 1; }
    fuzzers+=("$fuzzer")
done
build fuzz build-fuzz "${fuzzers[@]}"

cd "$root"
export LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1
learnt=$(mktemp -d)
trap 'rm -rf "$learnt"' EXIT
mkdir -p build-fuzz/crashes
for fuzzer in "${fuzzers[@]}"; do
    echo "Fuzzing $fuzzer for $seconds s" >&2
    mkdir "$learnt/$fuzzer"
    # One input may take at most 30 s; the outer limit catches a fuzzer that hangs outside its inputs.
    timeout --kill-after=10 $((seconds + 120)) "build-fuzz/$fuzzer" -max_total_time="$seconds" -timeout=30 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$fuzzer-" "$learnt/$fuzzer" "${seeds[$fuzzer]}"
done
