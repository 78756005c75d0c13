# Shared by ./play and ./check, which source it from the top of the project.

play_packages=(
    g++ cmake ninja-build pkgconf python3
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libmpg123-dev libpugixml-dev nlohmann-json3-dev
    librsvg2-bin fonts-liberation2
    festival festvox-us-slt-hts abcmidi fluidsynth timgm6mb-soundfont sox lame
)
check_packages=(
    "${play_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy
    default-jdk-headless xvfb xdotool libx11-dev libgl1-mesa-dri
)

# Installs those of the given Debian packages that are not there yet.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install what it has for these packages, and build with CMake:" >&2
        printf '  %s\n' "$@" >&2
        exit 1
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status}:${Package} ' "$@" 2>/dev/null || true)
    for package; do
        [[ " $installed" == *" installed:$package "* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the packages that are missing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "That takes root, and there is no sudo." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Every C++ file of the project, ended by a NUL.
cpp_files() {
    find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0
}
