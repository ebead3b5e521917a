#!/usr/bin/env bash
# Feeds every reader of outside input with libFuzzer, all at once, for so many seconds (300 by default).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh
install_missing $(packages_to_check) clang-16 libclang-rt-16-dev

cmake --preset fuzz
cmake --build build-fuzz --target velkorinth-fuzz resources

fuzz() {
    local corpus=build-fuzz/corpus/$1
    mkdir -p "$corpus"
    if FUZZ_TARGET=$1 build-fuzz/bin/velkorinth-fuzz -max_total_time="$2" -timeout=25 -artifact_prefix="$corpus-" \
        "$corpus" 2>"$corpus.log"; then
        echo "$1: $(tail -n 1 "$corpus.log")"
    else
        echo "$1: FAILED, see $corpus.log"
        return 1
    fi
}
export -f fuzz
build-fuzz/bin/velkorinth-fuzz | xargs -P 0 -I{} bash -c 'fuzz "$@"' fuzz {} "${1-300}"
