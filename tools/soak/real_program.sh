#!/usr/bin/env bash
# Plays the installed game itself with a real mouse pointer: from the title through the first story, in a resized
# window, to each signal that asks a program to end, to two in quick succession, with no reader of its log, with its
# save or folder deleted or a backup copied or moved over the save, with a folder put in place of the save and then a
# crash, with a second copy that is refused (also while the folder is deleted, through a bind mount of it, in a network
# of its own, for a save deeper than 16 folders, and ended while its box shows), with the names of its lock held by
# another user or called in a loop, with its save locked by another user, a save path too long, a display that goes
# away, beside a FIFO in place of the save's journal or its lock file, after a crash whose save is replaced by an older
# copy, to a crash after its log was deleted or its save moved behind a link, each followed by a new start, under a
# limit of a file's size or of the files that it may open, and through a data folder reached by a link, with the save
# deleted while it plays. The player's runtime folder is there as a login makes it, but where a start is said to have
# none.
# Run it under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$(realpath "$1")
home=$(mktemp -d)
trap 'kill "${game:-}" "${second:-}" "${server:-}" "${squatter:-}" ${callers:-} 2>/dev/null || true
    umount -l "$home/spelling" 2>/dev/null || true
    rm -rf "$home"' EXIT
cmake --install "$build" --prefix "$home/game" >/dev/null
export XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home/runtime SDL_AUDIODRIVER=dummy LANG=C LANGUAGE=en
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP WAYLAND_DISPLAY
cd /

fail() { echo "The real program: $*" >&2 && exit 1; }

saved() {
    printf 'store %s\nentry %s\n' "$home/posy-lane/save.db" "$1" | "$build/bin/playtest" |
        sed -n '2s/.*"value":"\?\([^"}]*\).*/\1/p'
}

# play WIDTH HEIGHT SECONDS: starts the game and keeps clicking where the start button is, until the game is gone.
# The same click moves a story on. Its standard error goes to `log`, and `limits` are set for it first.
play() {
    (eval "${limits:-}" && exec "$home/game/bin/posy-lane") 2>"$log" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Posy Lane$') || fail "no window opened"
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$1" "$2" windowfocus "$window"
    local until=$((SECONDS + $3))
    while ((SECONDS < until)); do
        xdotool mousemove --window "$window" $(($1 / 2)) $(($2 * 29 / 32)) click 1 sleep 0.3 2>/dev/null || break
    done
}
log=$home/errors

# end SIGNAL [PAUSE SIGNAL]...: sends them with pauses of so many seconds between, and leaves the status with which
# the game ended in `status`. One that finds the game gone already is for the status to tell.
end() {
    kill -"$1" "$game" 2>/dev/null || true
    shift
    while (($#)); do
        sleep "$1"
        kill -"$2" "$game" 2>/dev/null || true
        shift 2
    done
    status=0
    wait "$game" || status=$?
    game=
}

# A start that reaches the garden counts a login, which only a save keeps.
expect_saved_start() {
    [[ $(saved DDS_LoginDays) != "$starts" ]] || fail "the start before $1 was not saved"
}

play 480 640 30
end TERM
((status == 0)) || fail "SIGTERM ended it with status $status"
[[ $(saved DS_PlotDataDoneState3001001) == 1 ]] || fail "the first story was not played to its end"

for signal in HUP INT QUIT; do
    starts=$(saved DDS_LoginDays)
    play 360 640 10
    end "$signal"
    ((status == 0)) || fail "SIG$signal ended it with status $status"
    expect_saved_start "SIG$signal"
done

# A logout sends SIGTERM and then SIGHUP, a closed terminal may send SIGHUP twice, and an impatient player presses on:
# the later signal waits for the save of the first, whenever it comes.
for signals in "TERM 0.002 HUP" "TERM 0.002 TERM" "HUP 0.002 HUP" "TERM 0.05 HUP"; do
    starts=$(saved DDS_LoginDays)
    play 360 640 10
    end $signals
    ((status == 0)) || fail "the signals $signals ended it with status $status"
    expect_saved_start "the signals $signals"
done
[[ $(saved DS_CurPlotId) == 0 && $(saved DS_PlotDataDoneState3001001) == 1 ]] || fail "the progress was lost"

# Nobody reads its standard error any more, as when the launcher that started it has ended. An entry of the wrong kind
# makes it log a line as soon as the title shows.
printf 'store %s\nset-string DS_GameMobileShakeState loud\n' "$home/posy-lane/save.db" | "$build/bin/playtest" >/dev/null
exec {unread}> >(:)
wait $!
starts=$(saved DDS_LoginDays)
log=/dev/fd/$unread play 360 640 10
exec {unread}>&-
end TERM
((status == 0)) || fail "with nobody to read its log, SIGTERM ended it with status $status"
expect_saved_start "SIGTERM, with nobody to read its log,"

# The save is deleted, its folder too, or a backup is copied or moved over it, while the game rests after a write: the
# quit writes everything at the path, in a folder made again for the player alone, and sets the backup aside as it
# came.
save=$home/posy-lane/save.db
cp "$save" "$home/backup.db"
for spoil in 'rm "$save"' 'rm -r "$home/posy-lane"' 'cp "$home/backup.db" "$save"' \
    'cp "$home/backup.db" "$home/moved.db" && mv "$home/moved.db" "$save"'; do
    starts=$(saved DDS_LoginDays)
    play 360 640 8
    sleep 32
    eval "$spoil"
    end TERM
    ((status == 0)) || fail "after $spoil, SIGTERM ended it with status $status"
    [[ -s $save ]] || fail "after $spoil, nothing was saved"
    expect_saved_start "$spoil"
    [[ $(stat -c %a "$home/posy-lane") == 700 ]] || fail "after $spoil, the folder is not the player's alone"
done
cmp -s "$home/backup.db" "$save.damaged-1" || fail "the backup copied over the save was not set aside as it was"
cmp -s "$home/backup.db" "$save.damaged-2" || fail "the backup moved over the save was not set aside as it was"
rm "$save.damaged-1" "$save.damaged-2"

# The save is moved away and a folder put in its place while the game plays; the write after that fails, and the game
# is killed. The log of the last write that landed is still beside the path, so the save put back holds it.
starts=$(saved DDS_LoginDays)
play 360 640 8
sleep 32
mv "$save" "$home/moved.db"
mkdir "$save"
sleep 31
end KILL
[[ -s $save-wal ]] || fail "with a folder in place of the save, the log of its last write is gone"
rmdir "$save"
mv "$home/moved.db" "$save"
expect_saved_start "a folder in place of the save and a crash"

# A refused start shows a box as well: a player who started it from a menu sees no log. The box has no class, which
# tells it from the game's window. box_of WHAT: leaves in `box` the box of the copy started as `second`, and its width
# in `box_width`. A loaded machine may take some seconds to show it.
box_of() {
    box=
    for _ in {1..300}; do
        read -r box box_width < <(xwininfo -root -children |
            sed -n 's/^ *\(0x[0-9a-f]*\) "Posy Lane": ()  \([0-9]*\)x.*/\1 \2/p') || true
        [[ $box ]] && return || sleep 0.1
    done
    fail "$1 showed no box"
}

# refused WHAT WHY: a copy started now (through `via`, where set) is refused in a box, which the player closes, and
# says WHY.
refused() {
    ${via:-} "$home/game/bin/posy-lane" 2>"$home/refused" &
    second=$!
    box_of "$1"
    xdotool key --window "$box" Return
    status=0
    wait "$second" || status=$?
    second=
    ((status == 1)) || fail "$1 ended with status $status"
    grep -q "$2" "$home/refused" || fail "$1 did not say \"$2\""
}

starts=$(saved DDS_LoginDays)
play 360 640 10
refused "a second copy" "already running"
# Ended while its box shows, as a launcher or a logout may end it, it takes the box with it.
for signal in TERM KILL TERM KILL TERM; do
    "$home/game/bin/posy-lane" 2>/dev/null &
    second=$!
    box_of "a second copy"
    kill -"$signal" "$second"
    wait "$second" 2>/dev/null || true
    second=
    for _ in {1..20}; do
        xwininfo -id "$box" >/dev/null 2>&1 || break
        sleep 0.1
    done
    ! xwininfo -id "$box" >/dev/null 2>&1 || fail "a second copy ended by SIG$signal left its box on the screen"
done
# While the save's folder is deleted, and before the game makes it again, a copy started finds the game running.
rm -r "$home/posy-lane"
refused "a copy started while the folder was deleted" "already running"
end TERM
((status == 0)) || fail "the copy that was playing ended with status $status after a second was refused"
expect_saved_start "a second copy was refused while the folder was deleted"

# The data folder is reached by a bind mount as well as by its own path, which no resolving of links unites. A copy
# started through the mount finds the game running, also once the game's folder is deleted and the lock file with it,
# and the quit of the first keeps its session.
mkdir "$home/spelling"
if mount --bind "$home" "$home/spelling" 2>/dev/null; then
    starts=$(saved DDS_LoginDays)
    play 360 640 10
    XDG_DATA_HOME=$home/spelling refused "a copy through a bind mount" "already running"
    rm -r "$home/posy-lane"
    XDG_DATA_HOME=$home/spelling refused "a copy through a bind mount once the folder was deleted" "already running"
    end TERM
    ((status == 0)) || fail "the copy that was playing ended with status $status after one through a mount was refused"
    expect_saved_start "a copy through a bind mount was refused once the folder was deleted"
    umount "$home/spelling"
else
    echo "The real program: no bind mount can be made here, so no second spelling of the folder was tried." >&2
fi
rmdir "$home/spelling"

# With no runtime folder, the lock is on names that anyone can work out, and another user may hold them first (here
# nobody, whose process learned them while the game ran): that is no copy of this player's game, which starts and
# keeps its session, whether that process listens on them or not. The same names held by a process of this player's
# are a copy running.
names_held_by() {
    find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' | tr -dc '0-9\n' |
        awk 'NR == FNR { held[$1]; next } ($7 in held) && $8 ~ /^@posy-save\// { print substr($8, 2) }' - /proc/net/unix
}
# squat USER bind|listen: holds the names in `names` as that user until `squatter` is ended.
squat() {
    setpriv --reuid="$1" --regid="$1" --clear-groups /usr/bin/python3 -c '
import socket, sys, time
held = []
for name in sys.argv[2:]:
    holder = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    holder.bind("\0" + name)
    if sys.argv[1] == "listen":
        holder.listen()
    held.append(holder)
print("held", flush=True)
time.sleep(600)' "$2" $names >"$home/squatting" &
    squatter=$!
    for _ in {1..50}; do [[ -s $home/squatting ]] && return || sleep 0.1; done
    fail "no process of user $1 held the names of the lock"
}
unsquat() {
    kill "$squatter"
    wait "$squatter" 2>/dev/null || true
    squatter=
    rm "$home/squatting"
}
XDG_RUNTIME_DIR= play 360 640 10
names=$(names_held_by "$game")
end TERM
[[ $names ]] || fail "the game held no names of its lock"
squat 0 listen
XDG_RUNTIME_DIR= refused "a copy whose names a process of the player holds" "already running"
unsquat
for how in bind listen; do
    squat 65534 "$how"
    starts=$(saved DDS_LoginDays)
    XDG_RUNTIME_DIR= play 360 640 10
    end TERM
    ((status == 0)) || fail "with the names held by another user, SIGTERM ended it with status $status"
    expect_saved_start "the names of the lock held by another user's process that does $how"
    unsquat
done

# Six processes of another user's connect to the names in a loop, as fast as they can: the game's writes still land,
# the next after half a minute of play and the quit's.
starts=$(saved DDS_LoginDays)
XDG_RUNTIME_DIR= play 360 640 8
names=$(names_held_by "$game")
callers=
for _ in {1..6}; do
    setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 -c '
import socket, sys
names = ["\0" + name for name in sys.argv[1:]]
while True:
    for name in names:
        caller = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM | socket.SOCK_NONBLOCK)
        caller.connect_ex(name)
        caller.close()' $names &
    callers+=" $!"
done
sleep 32
end TERM 10 KILL
kill $callers
wait $callers 2>/dev/null || true
callers=
((status == 0)) || fail "with another user calling the names in a loop, SIGTERM ended it with status $status"
expect_saved_start "another user calling the names of the lock in a loop"

# In the runtime folder, the lock is out of every other user's and every network's reach, and has a name for every
# folder above the save. A copy started once the game's folder is deleted is refused, also where another user took the
# names of sockets before the game started, for a copy in a network of its own, and for a save deeper than those names.
squat 65534 bind
play 360 640 10
rm -r "$home/posy-lane"
refused "a copy once the folder was deleted, its names of sockets taken by another user" "already running"
end TERM
unsquat
play 360 640 10
rm -r "$home/posy-lane"
via="unshare -n" refused "a copy in a network of its own once the folder was deleted" "already running"
end TERM
deep=$home/deep/$(printf '%s/' {1..17})
XDG_DATA_HOME=$deep play 360 640 10
rm -r "$home/deep"
XDG_DATA_HOME=$deep refused "a copy of a save 18 folders deep once a folder above them all was deleted" "already running"
end TERM
((status == 0)) || fail "the copy of a deep save ended with status $status after a second was refused"
rm -r "$home/deep"

# A save restored in a folder that others may read, as they may read the save, can be locked by another user: that is
# no copy of this player's game, which starts, with its runtime folder or without, and keeps its session.
chmod 755 "$home" "$home/posy-lane"
chmod 644 "$home/posy-lane/save.db"
setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 -c '
import fcntl, sys, time
held = open(sys.argv[1])
fcntl.flock(held, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(600)' "$home/posy-lane/save.db" >"$home/squatting" &
squatter=$!
for _ in {1..50}; do [[ -s $home/squatting ]] && break || sleep 0.1; done
[[ -s $home/squatting ]] || fail "no process of another user locked the save"
for runtime in "$XDG_RUNTIME_DIR" ""; do
    starts=$(saved DDS_LoginDays)
    XDG_RUNTIME_DIR=$runtime play 360 640 10
    end TERM
    ((status == 0)) || fail "with the save locked by another user, SIGTERM ended it with status $status"
    expect_saved_start "the save locked by another user${runtime:+, with a runtime folder}"
done
unsquat
chmod 700 "$home" "$home/posy-lane"

# A second copy's box speaks the system's language, as the game does until the player picks one.
play 360 640 10
LANG=zh_CN.UTF-8 refused "a second copy in Chinese" "already running"
end TERM

# A save path longer than SQLite opens is refused saying so, in a box that fits on the screen.
long=$home/$(printf 'long/%.0s' {1..100})
mkdir -p "$long"
XDG_DATA_HOME=$long refused "a start with a save path too long" "characters long"
((box_width < 1280)) || fail "the box of a save path too long is $box_width pixels wide"
rm -r "$home/long"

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
expect_saved_start "the display went away"
((status != 0)) || fail "it went on as if nothing had happened when its display went away"
grep -q "display was lost" "$home/errors" || fail "it did not say that it lost its display"

# A FIFO in place of the save's journal, were it read, would stop the start before any window opened.
saves=$home/posy-lane
starts=$(saved DDS_LoginDays)
mkfifo "$saves/save.db-journal"
play 360 640 10
end TERM
((status == 0)) || fail "beside a FIFO, SIGTERM ended it with status $status"
[[ -p $saves/save.db.damaged-1-journal ]] || fail "the FIFO beside the save was not moved aside"
expect_saved_start "a FIFO beside the save"
rm "$saves/save.db.damaged-1-journal"
# Nor is one at the name of the lock file used as it, and deleted at the close: it goes aside as it came.
starts=$(saved DDS_LoginDays)
mkfifo "$saves/save.db.lock"
play 360 640 10
end TERM
((status == 0)) || fail "with a FIFO at the lock file's name, SIGTERM ended it with status $status"
aside=$(find "$saves" -name 'save.db.damaged-*.lock' -type p)
[[ $aside ]] || fail "the FIFO at the lock file's name was not moved aside"
expect_saved_start "a FIFO at the lock file's name"
rm "$aside"

# A limit on the size of a file that the first write passes (`ulimit -f`) fails that write as a full disk does: the
# game goes on, says so, and what was saved before is kept. The save, damaged and bigger than the limit, is then
# refused at the start in a box that says why, rather than end every start with nothing said.
starts=$(saved DDS_LoginDays)
limits='ulimit -f 4' play 360 640 40
end TERM
((status == 1)) || fail "under a limit of a file's size, SIGTERM ended it with status $status"
grep -q "Could not save" "$log" || fail "under a limit of a file's size, it did not say that it could not save"
[[ $(saved DDS_LoginDays) == "$starts" && $(saved DS_PlotDataDoneState3001001) == 1 ]] ||
    fail "under a limit of a file's size, what was saved before was lost"
cp "$saves/save.db" "$home/sound.db"
size=$(stat -c %s "$saves/save.db")
printf '\x5a%.0s' {1..4096} | dd of="$saves/save.db" bs=1 seek=$((size - 4096)) conv=notrunc status=none
via="prlimit --fsize=4096 --" refused "a start beside a damaged save bigger than the limit of a file's size" \
    "Cannot make a new"
rm -f "$saves/save.db".*
cp "$home/sound.db" "$saves/save.db"

# With few files that it may open, a start is refused for that reason, and not told that there is no display. With no
# runtime folder the lock holds a socket for each folder above the save, so that 14 leave none for the display.
(ulimit -n 14 && XDG_RUNTIME_DIR= exec "$home/game/bin/posy-lane") 2>"$home/refused" &
second=$!
box_of "a start that may open few files"
xdotool key --window "$box" Return
status=0
wait "$second" || status=$?
second=
((status == 1)) || fail "a start that may open few files ended with status $status"
grep -q "Too many open files" "$home/refused" || fail "a start that may open few files did not say so"
! grep -q "there is no display" "$home/refused" || fail "a start that may open few files said that there is no display"

# A crash, and then the player puts an older copy of the save back and deletes the lock file: the crash's log does not
# continue from that copy, and is moved aside as it was.
cp "$saves/save.db" "$home/older.db"
play 360 640 10
end TERM
! cmp -s "$saves/save.db" "$home/older.db" || fail "the save did not move on from the older copy"
play 360 640 50 # Long enough in the garden for the write after 30 s of play.
end KILL
[[ -s $saves/save.db-wal ]] || fail "the crash left no log"
cp "$saves/save.db-wal" "$home/crash.db-wal"
cp "$home/older.db" "$saves/save.db"
rm -f "$saves/save.db.lock"
play 360 640 10
end TERM
((status == 0)) || fail "after an older copy was put back, SIGTERM ended it with status $status"
cmp -s "$saves/save.db.damaged-1-wal" "$home/crash.db-wal" || fail "the crash's log was not moved aside as it was"
grep -q "did not belong with it" "$home/errors" || fail "it did not say where the crash's log went"

# The log is deleted while the game plays, or the save is moved into another folder and a link put in its place (as
# one does to sync a save): the game would go on writing into a log where no start looks. The next chance to save
# writes everything where the next start looks, so that a crash after it keeps the session.
for spoil in 'rm "$saves/save.db-wal"' \
    'mkdir "$home/synced" && mv "$saves/save.db" "$home/synced/" && ln -s "$home/synced/save.db" "$saves/save.db"'; do
    starts=$(saved DDS_LoginDays)
    play 360 640 8
    sleep 34
    [[ -s $saves/save.db-wal ]] || fail "before $spoil, the write after half a minute left no log"
    eval "$spoil"
    sleep 33
    end KILL
    expect_saved_start "$spoil and a crash"
done

# The data folder is reached through a link, as a home moved to another disk is: the save deleted while the game plays
# is written again by the quit, through the link, for the player alone, and the next start keeps the progress.
ln -s "$home" "$home/linked"
linked_save=$home/posy-lane/save.db
starts=$(saved DDS_LoginDays)
XDG_DATA_HOME=$home/linked play 360 640 8
sleep 32
rm "$linked_save"
end TERM
((status == 0)) || fail "through a linked data folder, after the save was deleted, SIGTERM ended it with status $status"
[[ -f $linked_save && ! -L $linked_save ]] || fail "through a linked data folder, the deleted save was not written again"
[[ $(stat -c %a "$linked_save") == 600 ]] || fail "through a linked data folder, the save is not the player's alone"
expect_saved_start "the save deleted through a linked data folder"
[[ $(saved DS_PlotDataDoneState3001001) == 1 ]] || fail "through a linked data folder, the progress was lost"
rm "$home/linked"

echo "The real program played, quit on each signal, on two, with no reader of its log and on losing its display, \
wrote its save again after the save, its folder or a backup over it, kept its log beside a folder put in place of \
the save, refused a second copy in a box (also while its folder was deleted, through a bind mount, in a network of \
its own, and of a save deeper than 16 folders) and a save path too long, started though another user held the names \
of its lock or its save, wrote while another called the names in a loop, took a box away with its copy, started at \
once beside a FIFO and set aside one at the lock file's name, kept a crash's log out of an older copy of its save, \
kept its session through a crash after its log was deleted or its save moved behind a link, went on under a limit \
of a file's size and refused a damaged save bigger than it, said why it could open no window with few files, wrote \
its save again through a linked data folder, and kept its progress."
