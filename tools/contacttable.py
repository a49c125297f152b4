#!/usr/bin/env python3
"""The contact table of the contact sweep of headless battles.

Reads the outputs that the contact sweep (ctest -L sweep -R Contact) keeps
in the folder "contact" of the sweep folder, one NAME.txt a battle: a
"battle:" line with the options, the battle's output with the result
table's contact rows ("First enemy seen", "First direct fire", "Closest
approach") and an "exit:" line.

Prints, for each mission pair and for neither side passive, player 1
passive and player 2 passive: the battles, the share in which the sides saw
each other by the half of the battle (any unit of either side saw an
enemy; with a passive side, the side that gives orders saw it), the median
first turn of direct fire by either side ("never" when at least half had none), the
median closest approach, the median gap between the forces when the first
turn began and the mean units lost a side. With --battles it
lists every battle as well.

    python3 tools/contacttable.py [FOLDER] [--battles]   (default: build/sweep/contact)
"""
import argparse
import os
import re
import sys
from collections import defaultdict

NEVER = 10**6
OPTION = re.compile(r"--(\w+) (\S+)")
TURN_LINE = re.compile(r"^turn\s+(\d+)\s+units\s+\d+\s+\d+\s+lost\s+(\d+)\s+(\d+)")


def turn_of(word):
    return NEVER if word in ("never", "") else int(word)


def read_battle(path):
    """The options and figures of one battle's output, None when unreadable."""
    options, rows, lost = {}, {}, (0, 0)
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("battle:"):
                options = dict(OPTION.findall(line))
            m = TURN_LINE.match(line)
            if m:
                lost = (int(m.group(2)), int(m.group(3)))
            for label in ("First enemy seen", "First direct fire", "Closest approach",
                          "Gap at the start", "Victory level"):
                if line.startswith(label):
                    rows[label] = line[22:].split()
    if "First enemy seen" not in rows or "missions" not in options:
        return None
    seen = [turn_of(w) for w in rows["First enemy seen"]]
    fire = [turn_of(w) for w in rows["First direct fire"]]
    return {
        "name": os.path.splitext(os.path.basename(path))[0],
        "missions": options["missions"],
        "passive": int(options.get("passive", 0)),
        "length": int(options.get("length", 10)),
        "seen": seen,
        "fire": fire,
        "closest": int(rows["Closest approach"][0]),
        "gap": int(rows.get("Gap at the start", ["-1"])[0]),
        "lost": lost,
        "result": " ".join(rows.get("Victory level", [])),
    }


def median(values):
    values = sorted(values)
    return values[len(values) // 2] if values else NEVER


def text_turn(t):
    return "never" if t >= NEVER else str(t)


def contact_seen(b):
    """The turn the sides saw each other: with a passive side, the turn the
    side that gives orders saw it; with neither, the first of the two."""
    if b["passive"]:
        return b["seen"][2 - b["passive"]]
    return min(b["seen"])


def table(battles):
    groups = defaultdict(list)
    for b in battles:
        groups[(b["missions"], b["passive"])].append(b)
    lines = ["%-18s %-8s %7s %9s %11s %8s %6s %10s" % (
        "missions", "passive", "battles", "seen@1/2", "fire (med)", "closest", "gap", "lost/side")]
    for (missions, passive), group in sorted(groups.items()):
        by_half = sum(1 for b in group if contact_seen(b) * 2 <= b["length"])
        fire = median([min(b["fire"]) for b in group])
        closest = median([b["closest"] for b in group])
        gap = median([b["gap"] for b in group])
        lost = sum(b["lost"][0] + b["lost"][1] for b in group) / (2.0 * len(group))
        lines.append("%-18s %-8s %7d %8d%% %11s %8d %6d %10.1f" % (
            missions, ("none", "player 1", "player 2")[passive], len(group),
            round(100.0 * by_half / len(group)), text_turn(fire), closest, gap, lost))
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder", nargs="?", default=os.path.join("build", "sweep", "contact"))
    parser.add_argument("--battles", action="store_true", help="list every battle too")
    args = parser.parse_args(argv)
    if not os.path.isdir(args.folder):
        print("no folder %s" % args.folder, file=sys.stderr)
        return 2
    battles = []
    for name in sorted(os.listdir(args.folder)):
        if name.endswith(".txt"):
            b = read_battle(os.path.join(args.folder, name))
            if b:
                battles.append(b)
    if not battles:
        print("no battle with contact rows in %s" % args.folder, file=sys.stderr)
        return 1
    if args.battles:
        for b in battles:
            print("%-28s len %2d  seen %5s %5s  fire %5s %5s  closest %3d  gap %3d  lost %3d %3d"
                  "  %s" % (b["name"], b["length"], text_turn(b["seen"][0]),
                            text_turn(b["seen"][1]), text_turn(b["fire"][0]),
                            text_turn(b["fire"][1]), b["closest"], b["gap"], b["lost"][0],
                            b["lost"][1], b["result"]))
        print()
    print(table(battles))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
