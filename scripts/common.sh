# What the scripts share. Sourcing it moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# How many jobs the builds, tests and checks run at once.
jobs=${VELQUIST_JOBS:-$(nproc)}

# install_packages <purpose>...: installs what scripts/packages.txt lists for those purposes.
# When nothing is missing it needs neither the network nor root.
install_packages() {
    local purpose package missing=() as_root=()
    for purpose; do
        for package in $(sed -n "/^\[$purpose\]/,/^\$/{/^[[#]/!p}" scripts/packages.txt); do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# folder_of <preset>: where CMakePresets.json has that preset built.
folder_of() {
    case $1 in
    release) echo build ;;
    fuzz) echo build/fuzzers ;; # build/fuzz holds the release build of fuzz/
    *) echo "build/$1" ;;
    esac
}

# build <preset> [<target>...]
build() {
    local folder
    folder=$(folder_of "$1")
    [[ -f $folder/build.ninja ]] || cmake --preset "$1" >&2
    ninja -C "$folder" -j "$jobs" "${@:2}" >&2
}
