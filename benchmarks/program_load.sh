#!/usr/bin/env bash
# The real program's cost while it runs: starts it under its own Xvfb screen, lets the start-up
# settle, then reads its processor time and memory from /proc over a measured stretch.
#   program_load.sh [program folder] [program] [seconds] [screen sizes...]
# Defaults: build/bin, shoalmark, 60 s, 1280x1024. Prints one line per screen size: share of one
# core, resident and anonymous memory at the end, wakeups of the main thread a second.
# PERIOD_SECONDS=n (land simulator, needs gdb): afterwards, for n seconds, the times between the
# starts of the beam's revolutions (a breakpoint on the sweep that only takes the time).
set -euo pipefail

folder=${1:-build/bin}
prog=${2:-shoalmark}
seconds=${3:-60}
shift $(( $# < 3 ? $# : 3 ))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1280x1024)
settle=${SETTLE_SECONDS:-8}
period=${PERIOD_SECONDS:-0}

command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)" >&2; exit 1; }
[ -x "$folder/$prog" ] || { echo "$folder/$prog is not built" >&2; exit 1; }
ticks=$(getconf CLK_TCK)

free_display() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    echo "$n"
}

cpu_ticks() {   # utime + stime of a process, in clock ticks
    # The command name in field 2 may hold blanks: count fields after its closing parenthesis.
    local rest
    rest=$(sed 's/^.*) //' "/proc/$1/stat")
    set -- $rest
    echo $(( ${12} + ${13} ))
}

switches() {    # voluntary + involuntary context switches of the main thread
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { s += $2 } END { print s }' "/proc/$1/task/$1/status"
}

status_kb() {   # a field of /proc/pid/status in kB
    awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"
}

revolutions() {   # pid, seconds: median, least and most time between starts of the sweep
    local probe
    probe=$(mktemp --suffix=.py)
    cat >"$probe" <<PROBE
import gdb, threading, time
starts = []
class Start(gdb.Breakpoint):
    def stop(self):
        starts.append(time.monotonic())
        return False
Start("modShoalmarkLand::Sweep()", internal=True)
def later():
    time.sleep($2)
    gdb.post_event(lambda: gdb.execute("interrupt"))
threading.Thread(target=later, daemon=True).start()
gdb.execute("continue")
gaps = sorted(1000 * (b - a) for a, b in zip(starts, starts[1:]))
if gaps:
    print("revolution %.1f ms (median of %d; %.1f to %.1f)" % (gaps[len(gaps) // 2], len(gaps), gaps[0], gaps[-1]))
else:
    print("revolution: fewer than two sweeps seen")
gdb.execute("detach")
PROBE
    timeout $(($2 + 30)) gdb -q -batch -p "$1" -ex "set pagination off" -x "$probe" 2>/dev/null | grep '^revolution'
    rm -f "$probe"
}

for size in "${sizes[@]}"; do
    display=$(free_display)
    runtime=$(mktemp -d)
    Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
    DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime" "$folder/$prog" >/dev/null 2>&1 &
    pid=$!
    sleep "$settle"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$size: $prog ended during start-up" >&2
        kill "$xvfb" 2>/dev/null || true
        exit 1
    fi
    c0=$(cpu_ticks "$pid"); w0=$(switches "$pid"); t0=$(date +%s.%N)
    sleep "$seconds"
    c1=$(cpu_ticks "$pid"); w1=$(switches "$pid"); t1=$(date +%s.%N)
    rss=$(status_kb "$pid" VmRSS); anon=$(status_kb "$pid" RssAnon)
    [ "$period" -gt 0 ] && { echo -n "$size: "; revolutions "$pid" "$period"; }
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$runtime"
    awk -v s="$size" -v c=$((c1 - c0)) -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v w=$((w1 - w0)) \
        -v rss="$rss" -v anon="$anon" -v p="$prog" 'BEGIN {
        secs = t1 - t0
        printf "%s %s: %.2f %% of one core over %.0f s, resident %.1f MiB (anonymous %.1f MiB), %.0f wakeups/s\n",
               p, s, 100 * c / hz / secs, secs, rss / 1024, anon / 1024, w / secs
    }'
done
