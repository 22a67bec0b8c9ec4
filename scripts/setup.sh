# Sourced by ./run and ./check: brings a Debian 12 machine to the point where drov builds.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '%s\n' "$*" >&2; }

# Without a runtime folder Qt makes one in /tmp and leaves it there, so each run has one of its own, which goes when
# the script ends. A script that sets its own trap on EXIT calls remove_runtime_dir in it.
own_runtime_dir=
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    own_runtime_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$own_runtime_dir
fi
remove_runtime_dir() { [ -z "$own_runtime_dir" ] || rm -rf "$own_runtime_dir"; }
trap remove_runtime_dir EXIT

# Installs those packages of the given lists that are missing.
install_packages() {
    local wanted missing
    wanted=$(sed 's/#.*//' "$@" | xargs -n1 | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u) | xargs)
    [ -n "$missing" ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    say "Installing Debian packages${as_root:+ with sudo}: $missing"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# Unpacks the pinned data packages into build/packages. They are only downloaded; none of their code runs.
fetch_data_packages() {
    local folder package checksum target scratch
    while read -r folder package checksum; do
        target=build/packages/$folder
        [ "$(cat "$target/.checksum" 2>/dev/null)" != "$checksum" ] || continue

        command -v npm >/dev/null || install_packages <(echo npm)
        say "Fetching $package"
        mkdir -p build/packages
        scratch=$(mktemp -d "$PWD/build/packages/.fetch.XXXXXX")
        if ! (cd "$scratch" && npm pack --silent --ignore-scripts "$package" >/dev/null </dev/null); then
            rm -rf "$scratch"
            say "$package could not be fetched from the npm registry; 'npm pack $package' tells why."
            return 1
        fi
        if [ "$(sha256sum "$scratch"/*.tgz | cut -d' ' -f1)" != "$checksum" ]; then
            rm -rf "$scratch"
            say "$package does not have the pinned checksum."
            return 1
        fi
        tar -xzf "$scratch"/*.tgz -C "$scratch" --no-same-owner
        echo "$checksum" >"$scratch/package/.checksum"
        rm -rf "$target"
        mv "$scratch/package" "$target"
        rm -rf "$scratch"
    done < <(grep -v '^#' scripts/data-packages.txt)
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
