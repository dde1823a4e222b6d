#!/usr/bin/env bash
# Starts Numerillo under a virtual X display and saves a PNG of the screen,
# to look at what a pupil sees.
#   scripts/screenshot.sh OUT.png [SECONDS] [-- program arguments]
# The program runs from a copy of the program folder without its pupils
# (NUMERILLO_KEEP_PUPILS=1 keeps them, with their histories), so its settings
# there can be changed freely. NUMERILLO_LANGUAGE=fr starts it in
# French (it passes --language fr to the program); NUMERILLO_CHOICES="2 5"
# ticks tables, NUMERILLO_PUPILS="Anna Ben" makes pupils of these names
# (NUMERILLO_SAMPLE_HISTORY=1 gives each a made-up history).
# NUMERILLO_KEYS="alt+a Down Return" types those keys (xdotool's names) once
# the program has started, one every half second, before the picture.
# Other variables: BUILD (program folder, default build), SIZE (1024x768),
# NUMERILLO_ARGS (arguments of the program), QT_SCALE_FACTOR.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: scripts/screenshot.sh OUT.png [SECONDS]}"
wait_seconds="${2:-3}"
build="${BUILD:-build}"
size="${SIZE:-1024x768}"

appdir=$(mktemp -d)
trap 'rm -rf "$appdir"' EXIT
cp -r "$build/numerillo" "$build/numerillo-audio.so" "$build/numerillo-print.so" "$build/sys" "$appdir/"
[[ -n "${NUMERILLO_KEEP_PUPILS:-}" ]] || rm -rf "$appdir/sys/pupils"
[[ -d "$build/sounds" ]] && cp -r "$build/sounds" "$appdir/"
[[ -d "$build/pictures" ]] && cp -r "$build/pictures" "$appdir/"
[[ -f "$build/default.wav" ]] && cp "$build/default.wav" "$appdir/"
arguments="${NUMERILLO_ARGS:-}"
if [[ -n "${NUMERILLO_LANGUAGE:-}" ]]; then
    arguments="--language ${NUMERILLO_LANGUAGE} $arguments"
fi
if [[ -n "${NUMERILLO_CHOICES:-}" ]]; then
    printf '%s\r\n' $NUMERILLO_CHOICES > "$appdir/sys/choices.txt"
fi
for name in ${NUMERILLO_PUPILS:-}; do
    mkdir -p "$appdir/sys/pupils/${name,,}"
    printf '[PUPIL]\r\nName=%s\r\n' "$name" > "$appdir/sys/pupils/${name,,}/multable.ini"
    # The pupil's ticked tables: those given, else none.
    : > "$appdir/sys/pupils/${name,,}/choices.txt"
    [[ -n "${NUMERILLO_CHOICES:-}" ]] && printf '%s\r\n' $NUMERILLO_CHOICES > "$appdir/sys/pupils/${name,,}/choices.txt"
    if [[ -n "${NUMERILLO_SAMPLE_HISTORY:-}" ]]; then
        scripts/make-sample-history.py "$appdir/sys/pupils/${name,,}/history.txt" --seed "${#name}" >/dev/null
    fi
done

# Keys reach the windows' shortcuts only under a window manager.
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
    [[ -n '${NUMERILLO_KEYS:-}' ]] && { openbox >/dev/null 2>&1 & sleep 1; }
    '$appdir/numerillo' $arguments &
    pid=\$!
    sleep $wait_seconds
    for key in ${NUMERILLO_KEYS:-}; do xdotool key \$key; sleep 0.5; done
    [[ -n '${NUMERILLO_KEYS:-}' ]] && sleep 1
    import -window root '$out'
    # The program saves as it ends; its folder goes only after that.
    kill \$pid 2>/dev/null && wait \$pid
    true
"
echo "$out"
