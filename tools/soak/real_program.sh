#!/usr/bin/env bash
# Plays the installed game itself with a real mouse pointer: from the title through the first story, in a resized
# window, to a SIGTERM and a second start. Run it under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$(realpath "$1")
home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
cmake --install "$build" --prefix "$home/game" >/dev/null
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C LANGUAGE=en
unset XDG_CURRENT_DESKTOP WAYLAND_DISPLAY
cd /

fail() { echo "The real program: $*" >&2 && exit 1; }

saved() {
    printf 'store %s\nentry %s\n' "$home/posy-lane/save.db" "$1" | "$build/bin/playtest" |
        sed -n '2s/.*"value":"\?\([^"}]*\).*/\1/p'
}

# play WIDTH HEIGHT SECONDS: keeps clicking where the start button is. The same click moves a story on.
play() {
    "$home/game/bin/posy-lane" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Posy Lane$') || fail "no window opened"
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$1" "$2" windowfocus "$window"
    local until=$((SECONDS + $3))
    while ((SECONDS < until)); do
        xdotool mousemove --window "$window" $(($1 / 2)) $(($2 * 29 / 32)) click 1 sleep 0.3
    done
    kill -TERM "$game"
    wait "$game" || fail "it ended with status $?"
}

play 480 640 30
[[ $(saved DS_PlotDataDoneState3001001) == 1 ]] || fail "the first story was not played to its end"
starts=$(saved DDS_LoginDays)
play 360 640 15
[[ $(saved DDS_LoginDays) != "$starts" ]] || fail "the second start did not reach the garden"
[[ $(saved DS_CurPlotId) == 0 && $(saved DS_PlotDataDoneState3001001) == 1 ]] || fail "the progress was lost"
echo "The real program played, quit on a signal and kept its progress."
