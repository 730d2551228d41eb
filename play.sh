#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: see --help.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/tools/prepare.sh"

install_packages "${GAME_PACKAGES[@]}"
[ -f "$ROOT/build/build.ninja" ] || configure build
cmake --build "$ROOT/build" --target vandor-quellin replay assets
exec "$ROOT/build/bin/vandor-quellin" "$@"
