#!/usr/bin/env bash
# Pictures of today's practice as a pupil sees it: the start window, the drill
# window during the series, the summary at its end, the progress window with
# its calendar, and a certificate, in one language at one scale.
#   scripts/look-at-today.sh OUTDIR [LANGUAGE] [SCALE]
# LANGUAGE is en, fr, nl, de, it or es (default en), SCALE 1 or 2 (default 1).
# Two pupils: Anna, with two weeks of made-up practice
# (scripts/simulate-practice.py), chosen at start, and Ben; the certificate
# comes from a second folder where one fact of Anna's table of 1 is all that
# is missing. The answers are typed with xdotool: the day's
# series is read first from the worksheet the command line prints, which holds
# the questions the drill poses (scripts/screenshot.sh types them, one key every
# half second).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: scripts/look-at-today.sh OUTDIR [LANGUAGE] [SCALE]}"
language="${2:-en}"
scale="${3:-1}"
build="${BUILD:-build}"
mkdir -p "$out"
# The shortcut letters of the language: Today's practice, the File menu, Certificate.
declare -A today=([en]=t [fr]=j [nl]=f [de]=t [it]=o [es]=h)
declare -A file=([en]=f [fr]=f [nl]=b [de]=d [it]=f [es]=a)
declare -A certificate=([en]=c [fr]=d [nl]=o [de]=u [it]=a [es]=d)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_SCALE_FACTOR="$scale"
export SIZE="$((1024 * scale))x$((768 * scale))"

# The answers of the day's series, as xdotool key names, one answer a line.
answers() {
    local folder="$1"
    "$folder/numerillo" --pdf "$work/series.pdf" --sheet today --pupil "$pupil" --language en >/dev/null
    python3 - "$work/series.pdf" <<'PY'
import re, subprocess, sys
text = subprocess.run(["pdftotext", "-layout", sys.argv[1], "-"], capture_output=True, text=True).stdout
rows = [r for r in (re.findall(r"(\d+) (x|:|\u00f7) (\d+) =", l) for l in text.splitlines()) if r]
series = [row[c] for c in range(max(map(len, rows))) for row in rows if len(row) > c]
for a, s, b in series:
    print(*str(int(a) * int(b) if s == "x" else int(a) // int(b)), "Return")
PY
}

# Return first answers "Who is practising?": Anna's button has the focus.
shot() { # NAME FOLDER KEYS...
    local name="$1" folder="$2"
    shift 2
    NUMERILLO_KEEP_PUPILS=1 NUMERILLO_KEYS="Return $*" BUILD="$folder" NUMERILLO_LANGUAGE="$language" \
        scripts/screenshot.sh "$out/$name-$language-${scale}x.png" 4 >/dev/null
    echo "$out/$name-$language-${scale}x.png"
}

# Two weeks of practice of the tables 2, 5 and 10; the series of day 15.
pupil=Anna
anna="$work/pupil/sys/pupils/anna"
python3 scripts/simulate-practice.py --build "$build" --keep "$work/pupil" --tables 2,5,10 --pupil "$pupil" >/dev/null
mkdir -p "$work/pupil/sys/pupils/ben"
printf '[PUPIL]\r\nName=Ben\r\n' > "$work/pupil/sys/pupils/ben/multable.ini"
printf '3\r\n' > "$work/pupil/sys/pupils/ben/choices.txt"
# Sound off (a machine without an audio device would say so first), ten questions.
sed -i 's/^Bouton=.*/Bouton=0\r/' "$work/pupil/sys/multable.ini"
printf '[PRACTICE]\r\nQuestions=10\r\n' >> "$anna/multable.ini"
answers "$work/pupil" > "$work/answers"
all=$(tr '\n' ' ' < "$work/answers")
three=$(head -3 "$work/answers" | tr '\n' ' ')
shot start "$work/pupil"
shot series "$work/pupil" alt+${today[$language]} $three
shot summary "$work/pupil" alt+${today[$language]} $all
shot calendar "$work/pupil" alt+${file[$language]} Return

# The table of 1 mastered but for 12 ÷ 1, answered right twice some days
# ago and due first.
mkdir -p "$work/table"
cp -r "$work/pupil/." "$work/table/"
python3 - "$work/table/sys/pupils/anna/history.txt" <<'PY'
import datetime, sys
lines = ["date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms"]
today = datetime.date.today()
for back in (5, 4, 3, 2, 1):
    day = (today - datetime.timedelta(days=back)).isoformat()
    for m in range(1, 13):
        for sign in ("x", "\u00f7"):
            if (m == 12 and sign != "x") != (back > 3):
                continue
            lines.append(f"{day}\t17:{m:02}:00\t1\t{m}\t{sign}\t{m}\tright\t1500")
open(sys.argv[1], "wb").write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
PY
printf '1\r\n' > "$work/table/sys/pupils/anna/choices.txt"
certificate_keys=$(answers "$work/table" | tr '\n' ' ')
shot certificate "$work/table" alt+${today[$language]} $certificate_keys alt+${certificate[$language]}
