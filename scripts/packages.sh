# Sourced by the other scripts: the Debian packages that they need, and how to get them.

program_packages=(g++ cmake ninja-build ccache mold libgl-dev qt6-base-dev qt6-svg-dev qt6-multimedia-dev
                  qt6-qpa-plugins libmariadb-dev fonts-liberation fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format mariadb-server poppler-utils
               xvfb xauth xdotool openbox x11-apps x11-utils imagemagick strace)

# Installs those of its arguments that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here; going on as if the equivalents of these were installed: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
