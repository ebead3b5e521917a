# Shared by ./run and ./check, which source it from the project's root.

# Installs those of the named packages that are missing, and says so.
install_missing() {
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: make sure that you have the equivalents of packages.txt." >&2
        return 0
    fi
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

packages_to_play() { sed -n '/^# Checking/q; /^[a-z]/p' packages.txt; }
packages_to_check() { sed -n '/^[a-z]/p' packages.txt; }
