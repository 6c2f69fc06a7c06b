# Sourced by run.sh and test.sh, which set `root` first.

# Installs whichever of the listed packages, and of those named, are missing.
install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/tools/build/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    install_packages
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    ninja -C "$folder" "$@" >&2
}
