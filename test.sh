#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then plays the scripts and runs the engine's tests
# again under the sanitisers.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

configure build -DGRAVENHOLD_TESTS=ON
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error

configure build/sanitized -DGRAVENHOLD_SANITIZE=ON
cmake --build build/sanitized --target gravenhold-play tests-engine tests-platform
ln -sfn ../data build/sanitized/data
ctest --test-dir build/sanitized --parallel "$(nproc)" --output-on-failure --no-tests=error \
    --tests-regex '^(play|monkey|engine|platform)\.'
