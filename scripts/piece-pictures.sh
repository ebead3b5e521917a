#!/usr/bin/env bash
# Renews the pictures of docs/levels.md. The project must be built.
set -euo pipefail
cd "$(dirname "$0")/.."

author=build/bin/velkorinth-author
kinds=content/examples/Kinds.yaml
pictures=docs/pictures/pieces
mkdir -p "$pictures"

"$author" preview content/examples/Tour.yaml --size 600 -o "$pictures/Tour.png"
for kind in $(sed -n 's/.*{name: \([a-z-]*\).*/\1/p' "$kinds"); do
    "$author" preview "$kinds" --select "$kind" --zoom 6 --plain --size 140 -o "$pictures/$kind.png"
done
