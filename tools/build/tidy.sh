#!/usr/bin/env bash
# Runs the checks of .clang-tidy on the .cpp files that differ from BASE, with the compile commands of build/, which
# must be built. BASE is the first parent unless told: for a merge, all that it brings; else the commit before. Where
# there is none, in a first commit or a clone too shallow to hold it, every file is checked.
#   tools/build/tidy.sh [BASE]
set -euo pipefail
root=$(dirname "$(dirname "$(dirname "$(readlink -f "$0")")")")
cd "$root"

base=${1:-HEAD^1}
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
    base=$(git hash-object -t tree /dev/null)
fi
files=()
while IFS= read -r -d '' file; do
    # Only files that some target compiles have commands to check them with.
    if grep -qF "\"file\": \"$root/$file\"" build/compile_commands.json; then files+=("$file"); fi
done < <(git diff -z --name-only --diff-filter=d "$base" -- '*.cpp')
# A header is checked where a source includes it, and a changed one may have no changed source beside it: the check of
# its layer's headers includes every header of that layer.
while IFS= read -r -d '' header; do
    for check in build/headers/*.cpp; do
        if grep -qxF "#include \"${header#*/}\"" "$check"; then
            [[ " ${files[*]} " == *" $check "* ]] || files+=("$check")
            break
        fi
    done
done < <(git diff -z --name-only --diff-filter=d "$base" -- 'src/*.h' 'tools/*.h')

echo "clang-tidy on ${#files[@]} changed files" >&2
((${#files[@]})) || exit 0
# clang counts the warnings that the checks leave out, in system headers and elsewhere, on every file: only noise.
printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P "${TIDY_JOBS:-3}" clang-tidy-19 -p build --quiet \
    2> >(grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
