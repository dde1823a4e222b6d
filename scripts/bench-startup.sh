#!/usr/bin/env bash
# Measures the time from launching Numerillo (sound off) to its start window
# viewable on screen and to its first drawing, beside a bare Qt Widgets window
# and the smallest window with a menu bar and text (the yardstick), taking
# turns in one run under one virtual display: first without a window manager,
# then with openbox managing the windows. Ratios are to the menu window
# launched in the same turn.
#   scripts/bench-startup.sh [RUNS] [--class]
# With --class, a class takes its turns too: a program folder of 30 pupils of
# 50,000 answers each, launched until the question who practises shows
# ("class question"), until the start window behind it shows ("class
# window"), and named with --pupil until its start window shows ("class
# named"). Its histories are read when needed, so these launches should be
# level with the one pupil's.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=31 class=
for argument; do
    case "$argument" in
        --class) class=1 ;;
        *) runs=$argument ;;
    esac
done
scripts/setup.sh --tests
scripts/build.sh build >/dev/null

folders=()
trap 'rm -rf "${folders[@]}"' EXIT
# A program folder of the build, sound off.
program_folder() {
    local folder
    folder=$(mktemp -d)
    folders+=("$folder")
    cp -r build/numerillo build/numerillo-audio.so build/numerillo-print.so build/sys build/sounds build/pictures build/default.wav "$folder/"
    sed -i 's/^Bouton=.*/Bouton=0\r/' "$folder/sys/multable.ini"
    echo "$folder"
}
appdir=$(program_folder)
classdir=
if [[ -n "$class" ]]; then
    classdir=$(program_folder)
    scripts/make-sample-history.py "$classdir/full.txt" --weeks 60 --answers-per-day 200 >/dev/null
    # The header and the newest 50,000 answers, as many as a history keeps.
    { head -n 1 "$classdir/full.txt"; tail -n 50000 "$classdir/full.txt"; } > "$classdir/history.txt"
    for pupil in $(seq 30); do
        mkdir -p "$classdir/sys/pupils/pupil-$pupil"
        printf '[PUPIL]\r\nName=Pupil %s\r\n' "$pupil" > "$classdir/sys/pupils/pupil-$pupil/multable.ini"
        printf '3\r\n7\r\n' > "$classdir/sys/pupils/pupil-$pupil/choices.txt"
        cp "$classdir/history.txt" "$classdir/sys/pupils/pupil-$pupil/"
    done
    rm "$classdir/full.txt" "$classdir/history.txt"
    echo "class: 30 pupils of $(($(wc -l < "$classdir/sys/pupils/pupil-1/history.txt") - 1)) answers each"
fi
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -s "$runs" "$appdir/numerillo" "$classdir" <<'INNER'
runs=$1 program=$2 class=$3
names="bare menu numerillo"
[[ -n "$class" ]] && names+=" class-question class-window class-named"
timer=build/benchmarks/startup/launch_to_window
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
log=$(mktemp -d)

# One launch; a window that never shows is counted, not waited for.
launch() {
    timeout 10 "$timer" "$@" 2>/dev/null || echo "no window: $1" >> "$log/missed"
}

# One setup: every program launched in turn, RUNS times.
measure() {
    local setup=$1
    for ((i = 0; i < runs; i++)); do
        launch Bare build/benchmarks/startup/bare_window >> "$log/$setup-bare"
        launch Menu build/benchmarks/startup/menu_window >> "$log/$setup-menu"
        launch Numerillo "$program" >> "$log/$setup-numerillo"
        [[ -z "$class" ]] && continue
        launch "Who is practising?" "$class/numerillo" --language en >> "$log/$setup-class-question"
        launch Numerillo "$class/numerillo" --language en >> "$log/$setup-class-window"
        launch Numerillo "$class/numerillo" --language en --pupil "Pupil 17" >> "$log/$setup-class-named"
    done
}

# Medians of the times, and the median of the ratios to the menu window
# launched in the same turn, which the load of other programs sways less.
report() {
    local setup=$1
    echo "$2"
    printf '%-14s %8s %8s %8s %8s\n' "" viewable ratio drawn ratio
    for name in $names; do
        line=$(printf '%-14s' "$name")
        for column in 1 2; do
            t=$(cut -d' ' -f$column "$log/$setup-$name" | median)
            r=$(paste -d' ' <(cut -d' ' -f$column "$log/$setup-$name") \
                            <(cut -d' ' -f$column "$log/$setup-menu") |
                awk '{print $1 / $2}' | median)
            line+=$(printf ' %8.1f %8.2f' "$t" "$r")
        done
        echo "$line"
    done
}

measure bare-display
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# Openbox manages the screen once it has named itself on the root window.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done
measure openbox
kill "$manager"
echo "runs: $runs each, taking turns; median milliseconds from launch, and median ratio to the menu window of the same turn"
report bare-display "Xvfb alone"
report openbox "Xvfb with openbox"
[[ -f "$log/missed" ]] && sort "$log/missed" | uniq -c
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -rf "$log"
INNER
