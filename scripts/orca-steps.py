#!/usr/bin/env python3
"""Drives the program by keyboard and prints what Orca said after each step.

Run by scripts/orca-drill.sh inside its private session. Orca's speech is read
from its debug log: every text it hands to speech-dispatcher.
"""

import argparse
import html
import re
import subprocess
import sys
import time


class SpeechLog:
    """What Orca has said so far, read from its debug log."""

    SPOKEN = re.compile(r"SPEECH DISPATCHER: Speaking '(.*)' *$")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []

    def new(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        end = data.rfind(b"\n") + 1
        self.offset += end
        said = []
        for line in data[:end].decode("utf-8", "replace").splitlines():
            match = self.SPOKEN.search(line)
            if match:
                text = html.unescape(re.sub(r"<[^>]*>", "", match.group(1))).strip()
                if text:
                    said.append(text)
        self.heard += said
        return said

    def settle(self, quiet=2.0, longest=20.0):
        """What is said until Orca has been quiet for a while."""
        said = []
        start = last = time.monotonic()
        while time.monotonic() - start < longest:
            fresh = self.new()
            if fresh:
                said += fresh
                last = time.monotonic()
            elif said and time.monotonic() - last >= quiet:
                break
            elif not said and time.monotonic() - start >= quiet * 2:
                break
            time.sleep(0.2)
        return said


def question_patterns(language_file):
    """The spoken question's forms from the language file: "%1 times %2"."""
    patterns = []
    with open(language_file, encoding="cp1252") as texts:
        for line in texts:
            key, _, value = line.rstrip("\r\n").partition("=")
            if key in ("vSayTimes", "vSayDividedBy") and "%1" in value:
                form = re.escape(value).replace("%1", r"(\d+)").replace("%2", r"(\d+)")
                patterns.append((key, re.compile(form)))
    return patterns


def right_answer(heard, patterns):
    """The answer to the last question said."""
    for text in reversed(heard):
        best = None
        for key, pattern in patterns:
            for match in pattern.finditer(text):
                if best is None or match.start() > best[1].start():
                    best = (key, match)
        if best:
            key, match = best
            first, second = int(match.group(1)), int(match.group(2))
            return first * second if key == "vSayTimes" else first // second
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=False)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--language-file", required=True)
    parser.add_argument("--think", type=int, default=4)
    parser.add_argument("steps", nargs="+")
    options = parser.parse_args()

    speech = SpeechLog(options.log)
    patterns = question_patterns(options.language_file)
    print("(the program starts)")
    for text in speech.settle(quiet=3.0, longest=40.0):
        print("  Orca: " + text)
    for step in options.steps:
        kind, _, argument = step.partition(":")
        quiet = 1.5
        if kind == "note":
            print("## " + argument)
            continue
        print("> " + step)
        if kind == "key":
            xdotool("key", "--delay", "120", *argument.split())
        elif kind == "type":
            xdotool("type", "--delay", "150", argument)
        elif kind == "wait":
            time.sleep(float(argument))
        elif kind in ("answer", "wrong"):
            answer = right_answer(speech.heard, patterns)
            if answer is None:
                print("  (no question heard)")
                continue
            typed = str(answer if kind == "answer" else answer + 2)
            print("  (types %s, then Enter)" % typed)
            xdotool("type", "--delay", "100", typed)
            xdotool("key", "Return")
        elif kind == "timeup":
            print("  (waits %d seconds without a key)" % (options.think + 1))
            time.sleep(options.think + 1)
            quiet = 1.0
        else:
            print("unknown step " + step, file=sys.stderr)
            return 2
        for text in speech.settle(quiet=quiet):
            print("  Orca: " + text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
