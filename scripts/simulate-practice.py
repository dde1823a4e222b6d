#!/usr/bin/env python3
"""Simulates a pupil doing today's practice every day for two weeks.

Each day the program's command line prints that day's series for the pupil
(numerillo --pdf FILE --sheet today --pupil NAME --date DAY), pdftotext reads
its questions back, and the made-up pupil answers them, right with the given
chance and in one to three seconds; the answers go into the pupil's history
file (sys/pupils/FOLDER/history.txt) in a copy of the program folder, as the
drill would write them, so that the next day's series is chosen from them. Each day it says how many facts are
mastered (the last three answers right and quicker than the fluency
threshold, as the progress window counts them, worked out here); at the end
also the program's own count (numerillo --export-progress), and it leaves the
folder for a look at the progress window.

The pupil answers the series as it is printed: the wrong answer's return
within the series, which the drill window adds on screen, is not simulated,
so the figures are a little below those of a pupil at the screen.

Usage: scripts/simulate-practice.py [--build build] [--days 14] [--right 0.8]
                                    [--tables 2,5,10] [--pupil Sam] [--seed 1]
                                    [--keep FOLDER]
"""

import argparse
import datetime
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

HEADER = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms"
OPERATION = re.compile(r"(\d+) (x|:|\u00f7) (\d+) =")


def series_of(pdf):
    """The questions of a today sheet, in the order of the series: down the
    first column, then the second and the third."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    rows = [OPERATION.findall(line) for line in text.splitlines()]
    rows = [row for row in rows if row]
    columns = max(len(row) for row in rows)
    series = []
    for column in range(columns):
        series += [row[column] for row in rows if len(row) > column]
    return series


def fact_of(first, sign, second):
    """(table, multiplicator, sign) as the history keeps it."""
    first, second = int(first), int(second)
    if sign == "x":
        return second, first, "x"
    return second, first // second, "\u00f7"


def pupil_folder(name):
    """The folder the program makes for a pupil of that name: its letters
    without accents, lower case, digits, and "-" for everything else."""
    plain = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode().lower()
    folder = re.sub(r"[^a-z0-9]+", "-", plain).strip("-")[:24].rstrip("-")
    return folder or "pupil"


def threshold(answers):
    """The fluency threshold of FluencyThreshold: the median time of the last
    30 right answers with a factor 1 or 10, plus 1.5 s, kept in 2 to 6 s."""
    easy = [a["ms"] for a in answers if a["verdict"] == "right" and (a["table"] in (1, 10) or a["mult"] in (1, 10))]
    easy = easy[-30:]
    if len(easy) < 10:
        return 3000
    easy.sort()
    return min(max(easy[len(easy) // 2] + 1500, 2000), 6000)


def mastered(answers):
    limit = threshold(answers)
    attempts = {}
    for a in answers:
        attempts.setdefault((a["table"], a["mult"], a["sign"]), []).append(
            a["verdict"] == "right" and a["ms"] < limit)
    return sorted(fact for fact, tries in attempts.items() if len(tries) >= 3 and all(tries[-3:])), limit


def program_mastered(folder, pupil):
    """The facts the program itself counts as mastered, from its CSV export."""
    csv_path = os.path.join(folder, "progress.csv")
    subprocess.run([os.path.join(folder, "numerillo"), "--export-progress", csv_path, "--pupil", pupil],
                   check=True, capture_output=True)
    with open(csv_path, encoding="utf-8-sig") as rows:
        return sum(1 for row in rows if row.rstrip("\r\n").endswith(",mastered"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--days", type=int, default=14)
    parser.add_argument("--right", type=float, default=0.8)
    parser.add_argument("--tables", default="2,5,10")
    parser.add_argument("--pupil", default="Sam", help="the pupil's name")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="the program folder to leave behind, with its history")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    folder = args.keep or tempfile.mkdtemp(prefix="numerillo-simulation-")
    if os.path.exists(folder):
        shutil.rmtree(folder)
    shutil.copytree(args.build, folder, ignore=shutil.ignore_patterns(
        "CMakeFiles", "tests", "benchmarks", "tools", "generated", "*.ninja*", "CMakeCache.txt", "*.a", "Testing"))
    # The pupil alone in the folder, with a folder of their own.
    shutil.rmtree(os.path.join(folder, "sys", "pupils"), ignore_errors=True)
    pupil = os.path.join(folder, "sys", "pupils", pupil_folder(args.pupil))
    os.makedirs(pupil)
    with open(os.path.join(pupil, "multable.ini"), "wb") as settings:
        settings.write(f"[PUPIL]\r\nName={args.pupil}\r\n".encode("cp1252"))
    with open(os.path.join(pupil, "choices.txt"), "wb") as choices:
        choices.write("".join(t + "\r\n" for t in args.tables.split(",")).encode("cp1252"))
    history_path = os.path.join(pupil, "history.txt")

    answers = []
    lines = [HEADER]
    today = datetime.date.today()
    print("day         questions  new  right  mastered")
    for day_number in range(args.days):
        day = today - datetime.timedelta(days=args.days - 1 - day_number)
        pdf = os.path.join(folder, "today.pdf")
        subprocess.run([os.path.join(folder, "numerillo"), "--pdf", pdf, "--sheet", "today", "--pupil", args.pupil,
                        "--date", day.isoformat(), "--language", "en"], check=True, capture_output=True)
        seen = {(a["table"], a["mult"], a["sign"]) for a in answers}
        moment = datetime.datetime.combine(day, datetime.time(17, 0))
        series = [fact_of(*question) for question in series_of(pdf)]
        new = len({fact for fact in series if fact not in seen})
        rights = 0
        for table, mult, sign in series:
            right = rng.random() < args.right
            expected = mult if sign != "x" else table * mult
            given = expected if right else expected + rng.choice([-1, 1]) * rng.randint(1, 3) or expected + 1
            ms = rng.randint(1000, 3000) if right else rng.randint(2000, 6000)
            moment += datetime.timedelta(milliseconds=ms + 1500)
            verdict = "right" if right else "wrong"
            rights += right
            answers.append({"table": table, "mult": mult, "sign": sign, "verdict": verdict, "ms": ms})
            lines.append("\t".join([day.isoformat(), moment.strftime("%H:%M:%S"), str(table), str(mult), sign,
                                    str(max(given, 0)), verdict, str(ms)]))
        with open(history_path, "wb") as history:
            history.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
        print(f"{day.isoformat()}  {len(series):9}  {new:3}  {rights:5}  {len(mastered(answers)[0]):8}")

    facts, limit = mastered(answers)
    print(f"After {args.days} days: {len(facts)} facts mastered (fluent under {limit} ms), "
          f"{len({(a['table'], a['mult'], a['sign']) for a in answers})} facts met, {len(answers)} answers.")
    print(f"The program counts {program_mastered(folder, args.pupil)} facts mastered.")
    print("Program folder with the history:", folder)
    print("Pupil's history:", history_path)


if __name__ == "__main__":
    sys.exit(main())
