#!/usr/bin/env bash
# Measures speed and memory, frames at 1280x720, and prints each figure beside its limit. It builds what it needs first.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh
install_missing $(packages_to_check)
export LC_ALL=C

# ./run leaves the benchmarks out.
[[ -f build/build.ninja ]] && grep -qs '^BUILD_TESTING:BOOL=ON' build/CMakeCache.txt ||
    cmake --preset release -DBUILD_TESTING=ON
cmake --build --preset release

drive=build/bin/velkorinth-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays a level on the autopilot for about so many seconds, drawing some frames after each stretch of the given length,
# and prints each frame's milliseconds and draw calls. The first frames, which also build the shaders, are left out, and
# so is the first after each stretch, which the autopilot runs undrawn: it wakes the rasteriser's threads, which a game
# that draws every frame never has to.
frames_in_level() {
    local level=$1 seconds=$2 stretch=$3 frames=$4
    {
        printf '%s\n' map "level $level" 'frames 3'
        for _ in $(seq "$stretch" "$stretch" "$seconds"); do
            echo "autopilot $stretch"
            printf 'frames 1\n%.0s' $(seq $((frames + 1)))
        done
    } | "$drive" | sed -n 's/.*"medianMs":\([0-9.]*\).*"drawCalls":\([0-9]*\).*/\1 \2/p' |
        awk -v block=$((frames + 1)) 'NR > 1 && (NR - 2) % block != 0'
}
# Of lines of milliseconds and draw calls: the median, the 99th percentile and the most draw calls.
summary() {
    sort -g | awk '{ ms[NR] = $1; if ($2 > calls) calls = $2 }
        END { print ms[int((NR - 1) * 0.5) + 1], ms[int((NR - 1) * 0.99) + 1], calls + 0 }'
}

# Starts the windowed game on a virtual screen, and prints its peak memory in kB three seconds after the map is usable,
# then the seconds from the start of its process until its window shows, which it does with the splash, and until the
# loader hands over to the map, which it logs with the time of each of its steps.
start_window() {
    xvfb-run -a -s '-screen 0 1280x720x24' bash -c '
        log=$1
        shift
        start=$EPOCHREALTIME
        "$@" >"$log" 2>&1 &
        game=$!
        until xdotool search --onlyvisible --name Velkorinth >/dev/null 2>&1; do sleep 0.005; done
        splash=$EPOCHREALTIME
        until grep -qs loadtime "$log"; do sleep 0.005; done
        map=$EPOCHREALTIME
        sleep 3
        peak=$(awk "/^VmHWM:/ { print \$2 }" "/proc/$game/status")
        kill "$game"
        wait "$game" || true
        echo "$peak $(awk -v s="$start" -v a="$splash" -v b="$map" "BEGIN { printf \"%.3f %.3f\", a - s, b - s }")"
    ' _ "$work/window.log" build/bin/velkorinth --size 1280x720 --data-dir "$work/profile" --verbose
}

echo "Proving the levels, undrawn..."
"$drive" prove --fps 60 >"$work/proofs" || echo "Not every level was finished; those that were count all the same."
# Each level's simulated seconds, and the processor's seconds for the whole run and for the game's own frames alone.
runs() { sed -n 's/.*"level":\([0-9]*\),.*"simulatedSeconds":\([0-9.]*\),"cpuSeconds":\([0-9.]*\),"gameCpuSeconds":\([0-9.]*\).*/\1 \2 \3 \4/p'; }
runs <"$work/proofs" >"$work/runs"
# As many simulated seconds to each of the processor's, the autopilot's work included. A level whose CPU seconds read
# as 0 counts as taking 0.005.
speed() { awk '{ printf "%s %.1f %.1f\n", $1, $2 / ($3 > 0.005 ? $3 : 0.005), $2 / ($4 > 0.005 ? $4 : 0.005) }'; }
average=$(awk '{ simulated += $2; spent += $3 } END { printf "%.0f", simulated / spent }' "$work/runs")
# The levels were proved side by side, and so more slowly than each runs in a game of its own. The three slowest are
# proved again one at a time. The slowest of them gives the most processor time that the game spends in a frame.
for level in $(speed <"$work/runs" | sort -k2 -g | head -n 3 | cut -d' ' -f1); do
    "$drive" prove --fps 60 "$level" | runs
done | speed | sort -k2 -g | head -n 1 >"$work/slowest"
read -r slowest_level slowest game_speed <"$work/slowest"
own_work=$(awk -v speed="$game_speed" 'BEGIN { printf "%.3f", 1000 / 60 / speed }')

echo "Drawing some frames all along each level..."
while read -r level seconds _; do
    echo "$level $seconds $(frames_in_level "$level" "$seconds" 2 3 | summary)"
done <"$work/runs" >"$work/levels"
most_calls=$(sort -k5 -n "$work/levels" | tail -n 1 | cut -d' ' -f5)
# So few frames rank the levels only roughly: the three that seem heaviest are drawn at length, and the one of them
# with the slowest median counts.
echo "Drawing more frames in the three levels that seem heaviest..."
sort -k3 -g "$work/levels" | tail -n 3 | while read -r level seconds _; do
    echo "$level $(frames_in_level "$level" "$seconds" 0.5 4 | summary)"
done | sort -k2 -g | tail -n 1 >"$work/heaviest"
read -r heaviest median p99 calls <"$work/heaviest"
most_calls=$((calls > most_calls ? calls : most_calls))
map_median=$(printf '%s\n' map 'frames 3' 'frames 120' | "$drive" | sed -n '2s/.*"medianMs":\([0-9.]*\).*/\1/p')

echo "Starting the windowed game three times..."
printf '%s\n' map | "$drive" --data-dir "$work/profile" >/dev/null # past consent and help
for _ in 1 2 3; do start_window; done >"$work/starts"
peak=$(sort -n "$work/starts" | tail -n 1 | cut -d' ' -f1)
splash=$(cut -d' ' -f2 "$work/starts" | sort -g | sed -n 2p)
usable=$(cut -d' ' -f3 "$work/starts" | sort -g | sed -n 2p)

echo "Running the benchmarks..."
# A table in CSV has the columns of the first benchmark's counters, so those with others of their own run apart.
for filter in '^(LevelStart|PhysicsStep)/' '^DrawCourse' '^LongSitting'; do
    build/bin/velkorinth-bench --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null | tr -d '"'
done >"$work/bench"
step=$(awk -F, '/^PhysicsStep\/staticColliders:300,/ { printf "%.3f", $3 / 1000 }' "$work/bench")
idle=$(awk -F, '/^PhysicsStep\/staticColliders:300,/ { few = $3 } /^PhysicsStep\/staticColliders:3000,/ { many = $3 }
    END { printf "%.2f", many / few }' "$work/bench")
course=$(awk -F, '/^DrawCourse.*_median,/ { printf "%.2f", $3 }' "$work/bench")
growth=$(awk -F, '/^name,/ { for (i = 1; i <= NF; ++i) if ($i == "growthMB") column = i }
    /^LongSitting/ { printf "%.2f", $column }' "$work/bench")
read -r slowest_start start_ms < <(awk -F, '/^LevelStart/ && $3 > most { most = $3; split($1, name, "/"); n = name[2] }
    END { printf "%d %.1f\n", n, most }' "$work/bench")

cmake --install build --prefix "$work/install" --strip >/dev/null
megabytes() { du -sb "$1" | awk '{ printf "%.1f", $1 / 1048576 }'; }

# A row of the table: figure, measured value, unit and limit, which is a most unless it begins with ">".
row() {
    awk -v figure="$1" -v value="$2" -v unit="$3" -v limit="$4" 'BEGIN {
        least = sub(/^>/, "", limit)
        printf "%-56s %9s %-3s %s %5s %-3s %s\n", figure, value, unit, least ? ">=" : "<=", limit, unit,
            (least ? value >= limit : value <= limit) ? "ok" : "over" }'
}

echo
printf '%-56s %-13s %-12s\n' figure measured limit
row "frame in the heaviest level ($heaviest), median" "$median" ms 7.5
row "frame in the heaviest level ($heaviest), 99th percentile" "$p99" ms 10
row "frame on the map, median" "$map_median" ms 7.5
row "draw calls in a level frame, most" "$most_calls" "" 100
row "game's own work in a frame, undrawn, in level $slowest_level" "$own_work" ms 0.3
row "start to the splash, median of three" "$splash" s 0.5
row "start to a usable map, median of three" "$usable" s 1.5
row "peak memory of the windowed game, to the map and 3 s on" "$((peak / 1024))" MB 120
row "installed size, stripped" "$(megabytes "$work/install")" MB 35
row "baked resources" "$(megabytes build/share/velkorinth)" MB 25
row "physics step: 300 static, 30 kinematic, 20 balls" "$step" ms 0.2
row "the same step with ten times the static colliders" "$idle" x 1.5
row "course-like scene with sky, shadow and top bar, median" "$course" ms 7.5
row "heap kept after 200 levels entered and left" "$growth" MB 2
row "level start, slowest (level $slowest_start)" "$start_ms" ms 50
row "simulation speed undrawn, slowest level ($slowest_level), alone" "$slowest" x '>50'
row "simulation speed undrawn, all levels side by side" "$average" x '>100'
