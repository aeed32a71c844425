# The set-up that the scripts share. Sourcing it enters the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly PACKAGES=(
    cmake g++ ninja-build pkg-config python3
    libtbb-dev libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
    libgl-dev libglu1-mesa-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    opencl-c-headers ocl-icd-libopencl1 pocl-opencl-icd
)
readonly WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 xvfb libglx-mesa0 googletest dpkg-dev)
readonly WINDOWS_DEPS=$PWD/build/windows-deps

say() { printf '\n== %s\n' "$*"; }

fail() {
    printf '\n%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

# step DESCRIPTION COMMAND...: announces the command and ends the script if it fails.
step() {
    say "$1"
    "${@:2}" || fail "failed: $1"
}

# quietly COMMAND...: shows the command's output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        printf '%s\n' "$output" >&2
        return 1
    }
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this is not Debian; install the equivalents of: $*"
    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    say "Installing ${missing[*]}"
    # An unreachable third-party source must not stop us; a missing package fails below.
    quietly "${sudo[@]}" apt-get update || true
    quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" || fail "cannot install ${missing[*]}"
}

# fetch_source PACKAGE DIRECTORY: unpacks a Debian source package into DIRECTORY/source. The source
# list is a private copy of the machine's, so the system's apt set-up stays as it is.
fetch_source() (
    rm -rf "$2" && mkdir -p "$2"/{sources,lists/partial,cache} && cd "$2" || return
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ ! -r $list ]] ||
            sed -E '/^deb-src/d; s/^deb\b/deb-src/; s/^Types:.*/Types: deb-src/' "$list" >"sources/${list##*/}"
    done
    apt=(apt-get -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$PWD/sources"
        -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD/cache")
    "${apt[@]}" update || true
    "${apt[@]}" source --download-only "$1" && dpkg-source --extract "$1"_*.dsc source
)

# cross_build NAME SOURCE CMAKE_ARGUMENT...: builds a dependency for Windows and installs it in WINDOWS_DEPS.
cross_build() {
    local build=$WINDOWS_DEPS/work/$1/build
    cmake -G Ninja -S "$2" -B "$build" --toolchain "$PWD/cmake/MinGW.cmake" -DCMAKE_BUILD_TYPE=Release \
        --install-prefix "$WINDOWS_DEPS" "${@:3}" &&
        cmake --build "$build" --target install &&
        touch "$WINDOWS_DEPS/$1.done"
}

prepare_windows() {
    install_packages "${WINDOWS_PACKAGES[@]}"
    if [[ ! -e $WINDOWS_DEPS/onetbb.done ]]; then
        step "Fetching the sources of oneTBB" quietly fetch_source onetbb "$WINDOWS_DEPS/work/onetbb"
        step "Building oneTBB for Windows" quietly cross_build onetbb "$WINDOWS_DEPS/work/onetbb/source" \
            -DTBB_TEST=OFF -DTBB_STRICT=OFF -DTBBMALLOC_BUILD=OFF -DTBB_DISABLE_HWLOC_AUTOMATIC_SEARCH=ON
    fi
    if [[ ! -e $WINDOWS_DEPS/googletest.done ]]; then
        step "Building GoogleTest for Windows" quietly cross_build googletest /usr/src/googletest
    fi
    rm -rf "$WINDOWS_DEPS/work"
    # These headers serve any target, but MinGW must not see the rest of the system's include directory.
    mkdir -p "$WINDOWS_DEPS/include"
    cp -rpu /usr/include/{CL,stb} "$WINDOWS_DEPS/include"
}

# prepare PRESET: installs and builds all that the preset needs.
prepare() {
    [[ $1 =~ ^(linux|windows|asan|tsan)$ ]] || fail "unknown preset '$1'; choose linux, windows, asan or tsan"
    install_packages "${PACKAGES[@]}"
    [[ $1 != windows ]] || prepare_windows
}

# build PRESET [TARGET...]
build() {
    prepare "$1"
    step "Configuring $1" quietly cmake --preset "$1"
    step "Building $1" cmake --build --preset "$1" ${2:+--target "${@:2}"}
}

# run_for PRESET COMMAND...: runs the command where the preset's programs can run.
run_for() {
    if [[ $1 == windows ]]; then
        scripts/with-wine "${@:2}"
    else
        "${@:2}"
    fi
}
