#!/usr/bin/env bash
# Renews the tutorial record of level 1 by having the autopilot play it. Run it when that level has changed; the project
# must be built, and built again afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Starts a recording in level 1, and goes on with the given commands.
record() {
    rm -rf "${data:?}"/*
    printf '%s\n' map 'level 1' 'wait 1' 'tap buttonRec' 'wait 0.5' "$@" |
        build/bin/velkorinth-drive --recorder --data-dir "$data"
}

# The gate switches the buttons off, so a first run finds out when to stop, just short of it.
seconds=$(record autopilot state | sed 's/.*"levelTime":\([0-9.]*\).*/\1/' | LC_ALL=C awk '{print $1 - 0.3}')
record "autopilot $seconds" 'tap buttonRec'
install -D -m 644 "$data/GameRecording_Level01.xml" content/recordings/GameRecording_Tutorial01.xml
