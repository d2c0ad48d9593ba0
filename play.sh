#!/usr/bin/env bash
# Installs what is missing, builds the game with its pictures and sounds, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}"
[[ -f build/build.ninja ]] || configure build -DGRAVENHOLD_TESTS=OFF
cmake --build build --target gravenhold assets
exec build/gravenhold
