#!/usr/bin/env bash
# Plays the installed game itself with a real mouse pointer: from the title through the first story, in a resized
# window, to each signal that asks a program to end and to a display that goes away, each followed by a new start.
# Run it under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$(realpath "$1")
home=$(mktemp -d)
trap 'kill "${game:-}" "${server:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
cmake --install "$build" --prefix "$home/game" >/dev/null
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C LANGUAGE=en
unset XDG_CURRENT_DESKTOP WAYLAND_DISPLAY
cd /

fail() { echo "The real program: $*" >&2 && exit 1; }

saved() {
    printf 'store %s\nentry %s\n' "$home/posy-lane/save.db" "$1" | "$build/bin/playtest" |
        sed -n '2s/.*"value":"\?\([^"}]*\).*/\1/p'
}

# play WIDTH HEIGHT SECONDS: starts the game and keeps clicking where the start button is. The same click moves a
# story on.
play() {
    "$home/game/bin/posy-lane" 2>"$home/errors" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Posy Lane$') || fail "no window opened"
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$1" "$2" windowfocus "$window"
    local until=$((SECONDS + $3))
    while ((SECONDS < until)); do
        xdotool mousemove --window "$window" $(($1 / 2)) $(($2 * 29 / 32)) click 1 sleep 0.3
    done
}

# end SIGNAL: sends it, and leaves the status with which the game ended in `status`.
end() {
    kill -"$1" "$game"
    status=0
    wait "$game" || status=$?
    game=
}

play 480 640 30
end TERM
((status == 0)) || fail "SIGTERM ended it with status $status"
[[ $(saved DS_PlotDataDoneState3001001) == 1 ]] || fail "the first story was not played to its end"

# A start that reaches the garden counts a login, which only a save keeps.
for signal in HUP INT QUIT; do
    starts=$(saved DDS_LoginDays)
    play 360 640 10
    end "$signal"
    ((status == 0)) || fail "SIG$signal ended it with status $status"
    [[ $(saved DDS_LoginDays) != "$starts" ]] || fail "the start before SIG$signal was not saved"
done
[[ $(saved DS_CurPlotId) == 0 && $(saved DS_PlotDataDoneState3001001) == 1 ]] || fail "the progress was lost"

# The game's display goes away under it: an X server of its own, which is then ended.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
server=$!
for _ in {1..50}; do [[ -s $home/display ]] && break || sleep 0.1; done
[[ -s $home/display ]] || fail "no X server of its own started"
starts=$(saved DDS_LoginDays)
DISPLAY=:$(<"$home/display") play 360 640 10
kill "$server"
status=0
wait "$game" || status=$?
game=
[[ $(saved DDS_LoginDays) != "$starts" ]] || fail "the start before the display went away was not saved"
((status != 0)) || fail "it went on as if nothing had happened when its display went away"
grep -q "display was lost" "$home/errors" || fail "it did not say that it lost its display"
echo "The real program played, quit on each signal and on losing its display, and kept its progress."
