#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   --sanitize     under the address and undefined-behaviour sanitizers
#   --build-only   run no tests
# Other options go to CTest, such as -R PATTERN.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/build/build.sh"

preset=default folder=build run_tests=true ctest_options=()
for option in "$@"; do
    case $option in
    --sanitize) preset=sanitize folder=build-sanitize ;;
    --build-only) run_tests=false ;;
    *) ctest_options+=("$option") ;;
    esac
done

build $preset $folder
$run_tests || exit 0

export LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$root/$folder" -j "$(nproc)" --output-on-failure --no-tests=error "${ctest_options[@]}"
