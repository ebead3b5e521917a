#!/usr/bin/env bash
# Renews the pictures in docs/: every screen in three shapes, every kind of piece, the nine palettes and a sheet of all
# the levels. It builds what it needs first.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh
install_missing $(packages_to_check) imagemagick

[[ -f build/build.ninja ]] || cmake --preset release -DBUILD_TESTING=ON
cmake --build --preset release --target velkorinth-drive velkorinth-author resources

pictures=docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$pictures/screens"

# The shapes of screen that the interface must fit, from the squarest to the widest.
declare -A shapes=([4x3]=1024x768 [16x9]=1280x720 [21x9]=1680x720)

# Plays the script on standard input at that size; `shot NAME` writes $work/SHAPE/NAME.png.
drive() {
    local shape=$1
    shift
    mkdir -p "$work/$shape"
    sed "s|^shot \(.*\)|shot $work/$shape/\1.png|" |
        build/bin/velkorinth-drive --size "${shapes[$shape]}" "$@" >/dev/null
}

# A first start: consent, the five pages of help, the map, a level from its dialog to its end, and the offers.
first_start() {
    cat <<'EOF'
shot splash
wait 3
shot consent
tap toggleAge
tap buttonOk
wait 1
shot help-1
tap buttonNext
wait 0.6
shot help-2
tap buttonNext
wait 0.6
shot help-3
tap buttonNext
wait 0.6
shot help-4
tap buttonNext
wait 0.6
shot help-5
tap buttonClose
wait 2
shot map
tap button level 1
wait 1
shot level-dialog
tap buttonPlay
wait 2
autopilot 3
shot level
tap buttonPause
wait 1
shot pause
tap buttonPlay
wait 1
autopilot
wait 3
shot level-mastered
tap outsideCloserDialogs
wait 1
shot finish
tap buttonMenu
wait 1.5
shot map-points
wait 4
tap buttonNotifications
wait 1
shot offers
EOF
}

# With no spheres left, a level asks for them, and with free play cards it offers one of those too.
out_of_lives() {
    local wildcards=$1 name=$2 data=$work/data-$1-$shape
    printf '%s\n' map | build/bin/velkorinth-drive --data-dir "$data" >/dev/null
    sed -i "s/\"kLives\": [0-9]*/\"kLives\": 0/; s/\"kWildcards\": [0-9]*/\"kWildcards\": $wildcards/" \
        "$data/preferences.json"
    rm -f "$data/preferences.json.spare"
    printf '%s\n' map 'tap button level 2' 'wait 1' 'tap buttonPlay' 'wait 1' "shot $name" | drive "$shape" --data-dir "$data"
}

for shape in "${!shapes[@]}"; do
    first_start | drive "$shape"
    out_of_lives 0 no-lives
    out_of_lives 2 no-lives-wildcard
    for dialog in dialogRateOurApp dialogCrossPromo dialogLockedLevel dialogNoWildcards dialogConsentError; do
        printf '%s\n' map "open $dialog" "shot $dialog" | drive "$shape"
    done
done

# Pictures of the game itself are kept as JPEG, which holds them at a fifth of the size.
rm -f "$pictures"/screens/*.jpg
for screen in "$work"/16x9/*.png; do
    convert "$screen" -quality 88 "$pictures/screens/$(basename "$screen" .png).jpg"
done
# The other shapes on a sheet each, at a third of their size.
declare -A thirds=([4x3]=341x256 [21x9]=560x240)
for shape in "${!thirds[@]}"; do
    montage "$work/$shape"/*.png -tile 5x -geometry "${thirds[$shape]}+4+4" -background white -quality 88 \
        "$pictures/screens-$shape.jpg"
done

# The nine palettes, each seen from the player's camera a few seconds into the first level of its arena.
for arena in $(seq 1 9); do
    level=$(printf '%02d' $((arena * 6 - 5)))
    printf '%s\n' 'wait 1' 'autopilot 5' "shot palette-$arena" | drive 16x9 --course "content/levels/$level.yaml"
done
montage "$work"/16x9/palette-*.png -tile 3x -geometry 480x270+4+4 -background white -quality 88 "$pictures/palettes.jpg"

# The picture that opens the README: a level in full swing.
printf '%s\n' 'wait 1' 'autopilot 10.5' 'shot play' | drive 16x9 --course content/levels/40.yaml
convert "$work/16x9/play.png" -quality 90 "$pictures/play.jpg"

# All 54 levels from above and at an angle.
for source in content/levels/*.yaml; do
    build/bin/velkorinth-author preview "$source" --plain --size 180 -o "$work/level-$(basename "$source" .yaml).png"
done
montage "$work"/level-*.png -tile 6x -geometry 360x180+4+4 -background white -quality 90 "$pictures/levels.jpg"

scripts/piece-pictures.sh
echo "Renewed the pictures in $pictures."
