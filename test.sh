#!/usr/bin/env bash
# Installs what is missing, checks the layout of the code, builds everything with warnings as errors and runs every
# test; then plays the scripts and runs the engine's tests again under the sanitisers, and builds and runs the tests
# once more with clang.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

configure build -DGRAVENHOLD_TESTS=ON -DGRAVENHOLD_WERROR=ON
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error

configure build/sanitized -DGRAVENHOLD_SANITIZE=ON -DGRAVENHOLD_WERROR=ON
cmake --build build/sanitized --target gravenhold-play tests-engine tests-platform
ln -sfn ../data build/sanitized/data
ctest --test-dir build/sanitized --parallel "$(nproc)" --output-on-failure --no-tests=error \
    --tests-regex '^(play|monkey|engine|platform)\.'

CXX=clang++ configure build/clang -DGRAVENHOLD_TESTS=ON -DGRAVENHOLD_WERROR=ON
cmake --build build/clang
ctest --test-dir build/clang --parallel "$(nproc)" --output-on-failure --no-tests=error
