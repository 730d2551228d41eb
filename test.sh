#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, then runs them again under the sanitizers.
# Options go to CTest: ./test.sh -R Chapter3
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/tools/prepare.sh"

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

build_and_test() {
    cmake --build "$ROOT/$1"
    ctest --test-dir "$ROOT/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

configure build -DWITH_TESTS=ON
build_and_test build "$@"
configure build/sanitized -DWITH_TESTS=ON -DSANITIZE=ON -DBAKED_ASSETS="$ROOT/build/assets"
build_and_test build/sanitized "$@"
