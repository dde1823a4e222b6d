#!/usr/bin/env bash
# Runs Numerillo with the Orca screen reader under a virtual display, drives
# it by keyboard alone and prints what Orca said, step by step.
#
#   scripts/orca-drill.sh [OPTIONS] STEP...
#
# Options:
#   --language CODE   the program's language (en, fr, nl, de, it, es)
#   --tables LIST     the ticked tables, as 7 or 3,7,8 (default 7)
#   --think SECONDS   the stopwatch's thinking time (default 6)
#   --keep DIR        keep Orca's debug log, the speech log and the program
#                     folder in DIR
# Steps (see scripts/orca-steps.py): key:KEYS (xdotool key names, e.g.
# key:Return, key:alt+t, key:shift+Tab), type:TEXT, wait:SECONDS, answer
# (types the right answer to the question Orca said last, then Enter),
# wrong (a wrong answer and Enter), timeup (waits for the thinking time),
# note:TEXT (printed as it stands).
#
# Everything runs in a private session: its own X display, D-Bus session
# bus, accessibility bus, speech-dispatcher (espeak-ng, its sound written
# to a file over ALSA's null device) and Orca with its default settings and
# a debug log. BUILD names the program folder (default build). Installs
# what it needs with apt-get, as scripts/setup.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts="$PWD/scripts"
build="$(realpath "${BUILD:-build}")"

language=en
tables=7
think=6
keep=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --language) language="$2"; shift 2 ;;
        --tables) tables="$2"; shift 2 ;;
        --think) think="$2"; shift 2 ;;
        --keep) keep="$2"; shift 2 ;;
        --) shift; break ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
[[ $# -gt 0 ]] || { sed -n '2,24p' "$0"; exit 2; }

packages=(orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core python3-pyatspi
          dbus dbus-x11 xdotool xvfb xauth openbox)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    echo "Installing: ${missing[*]}" >&2
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program folder: sound off, so nothing waits for a sound to end.
app="$work/app"
mkdir -p "$app"
cp -r "$build/numerillo" "$build/numerillo-audio.so" "$build/numerillo-print.so" "$build/sys" "$app/"
for extra in sounds pictures default.wav; do
    [[ -e "$build/$extra" ]] && cp -r "$build/$extra" "$app/"
done
sed -i -e "s/^Language=.*/Language=${language}\r/" -e "s/^Bouton=.*/Bouton=0\r/" \
    -e "s/^Timer1=.*/Timer1=${think}\r/" "$app/sys/multable.ini"
printf '%s\r\n' ${tables//,/ } > "$app/sys/choices.txt"

# A home of its own: Orca's settings are its defaults, speech-dispatcher
# writes its sound into a file.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat > "$HOME/.asoundrc" <<EOF
pcm.!default { type file slave.pcm "null" file "$work/speech.raw" format "raw" }
EOF
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work"
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
Include "/etc/speech-dispatcher/clients/*.conf"
EOF

# Inside the private session bus: the accessibility bus, a window manager,
# Orca, the program, then the steps.
cat > "$work/session.sh" <<'EOF'
#!/usr/bin/env bash
set -u
work="$1"; app="$2"; scripts="$3"; language="$4"; think="$5"; shift 5
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
sleep 1
openbox >/dev/null 2>&1 &
/usr/bin/python3 "$work/orca-lines.py" "$work/orca.log" >"$work/orca.out" 2>&1 &
orca=$!
for _ in $(seq 60); do
    grep -qa "Startup complete" "$work/orca.log" 2>/dev/null && break
    sleep 0.5
done
(cd "$app" && exec ./numerillo) >"$work/program.log" 2>&1 &
program=$!
python3 "$scripts/orca-steps.py" --log "$work/orca.log" --language-file "$app/sys/$language.lng" \
    --think "$think" "$@"
status=$?
kill "$program" 2>/dev/null
sleep 1
kill "$orca" 2>/dev/null
wait "$orca" 2>/dev/null
exit $status
EOF
chmod +x "$work/session.sh"

# Orca, run by the system's Python (which has its modules), with its debug
# log written line by line, so that the steps read each text as soon as Orca
# hands it to speech-dispatcher; block-buffered, the log lags seconds behind.
cat > "$work/orca-lines.py" <<'EOF'
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open_by_lines(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_by_lines
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
EOF

status=0
xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- "$work/session.sh" "$work" "$app" "$scripts" "$language" "$think" "$@" \
    2> >(grep -v "dbus-daemon" >&2) || status=$?
if [[ -n "$keep" ]]; then
    mkdir -p "$keep"
    cp -r "$work/orca.log" "$work/orca.out" "$work/program.log" "$work/app" "$keep/" 2>/dev/null || true
fi
exit $status
