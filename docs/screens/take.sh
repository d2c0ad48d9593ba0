#!/usr/bin/env bash
# Takes the README's screenshots from the game itself: the whole collection is played through (tests/play/omnifold.play)
# with a shot on the first arrival at each of these places, and each shot is enlarged three times.
# Run after a build: docs/screens/take.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
places="MainMenu:hub Room2:hut Transformation:moon Shop2:shop Church1:church Airlock:airlock Lab1:lab Bridge:bridge"

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
awk -v places="$places" '
    BEGIN { n = split(places, list, " "); for (i = 1; i <= n; ++i) { split(list[i], pair, ":"); name[pair[1]] = pair[2] } }
    { print }
    $1 == "await" && ($2 in name) && !taken[$2]++ { print "wait 20"; print "shot " name[$2] }
' tests/play/omnifold.play > "$shots/screens.play"
build/gravenhold-play --shots "$shots" "$shots/screens.play"
for place in $places; do
    build/gravenhold-bake contact "docs/screens/${place#*:}.png" "$shots/${place#*:}.png" --zoom 3 --columns 1
done
