#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the game and its tools.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh
install_missing $(packages_to_check) clang-tidy-16

[[ -f build/compile_commands.json ]] || cmake --preset release
find src tools/author tools/drive -name '*.cpp' | xargs -P "$(nproc)" -n 8 clang-tidy-16 -p build --quiet
