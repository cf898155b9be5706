# Shared by ./play and ./test. Source it with the project's root as the working directory.

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v groups=" $* " '
        /^#/ { next }
        /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        wanted' scripts/packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        root_is_at_hand "${missing[*]}" || return 1
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# root_is_at_hand PACKAGES: whether sudo can install them here; if not, says in one line how to do it by hand.
root_is_at_hand() {
    local by_hand="apt-get install --no-install-recommends $1"
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: $1. There is no sudo here; as root, run: $by_hand" >&2
        return 1
    fi
    # sudo asks on the terminal itself, whatever the standard input is.
    if ! sudo -n true 2>/dev/null && ! { : </dev/tty; } 2>/dev/null; then
        echo "These Debian packages are missing: $1. sudo needs a password and there is no terminal to ask for it;" \
            "in a terminal, run: sudo $by_hand" >&2
        return 1
    fi
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
