#!/usr/bin/env bash
# installed.sh BUILD: the installed game runs from its prefix, away from the build, and stores its settings.
set -euo pipefail
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT

cmake --install "$1" --prefix "$place/prefix" >/dev/null
cd "$place"
XDG_CONFIG_HOME=$place/config SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    prefix/bin/aerovanta --size 160x90 2>log &
game=$!
# The first scene stores the version when it has wiped the settings.
for _ in $(seq 600); do
    grep -qs '"[0-9]*\.[0-9.]*":1' config/aerovanta/settings.json && break
    sleep 0.1
done
sleep 2
kill "$game"
wait "$game"
cat log
grep -q '"[0-9]*\.[0-9.]*":1' config/aerovanta/settings.json
if grep -qE '^(error|exception):' log; then
    exit 1
fi
