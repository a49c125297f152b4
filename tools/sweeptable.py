#!/usr/bin/env python3
"""The result table of the sweep of headless battles.

Reads the output that each battle of the sweep (ctest -L sweep) keeps in the
sweep folder of the build, one NAME.txt a battle: a "battle:" line with the
options, the battle's own output (a line per turn, the result table, the
state checker's findings) and an "exit:" line once the program ended. A
battle that failed is read as well, as far as it got.

Prints wins, draws and losses per nation and per mission, the mean turns
played, the mean and slowest turn time per map size, the failed battles and
the kinds of state findings.

    python3 tools/sweeptable.py [SWEEP_FOLDER]     (default: build/sweep)
"""
import argparse
import os
import re
import sys
from collections import defaultdict

TURN_LINE = re.compile(r"^turn\s+(\d+)\s+units\s+\d+\s+\d+\s+lost\s+\d+\s+\d+\s+(\d+) ms$")
LOSS_ROWS = ("Men", "Artillery", "Soft Vehicles", "APCs", "AFVs", "Air Transports/Helos",
             "Aircraft")
# The result table's rows: a label of 22 characters and two columns of 20.
LABEL_WIDTH, COLUMN_WIDTH = 22, 20
MISSION_ORDER = ("Assault", "Defend", "Advance", "Delay")
HANG_EXITS = (124, 137)  # stopped by the battle's time limit


class Battle:
    def __init__(self, name):
        self.name = name
        self.options = {}
        self.rows = {}  # result table label -> (player 1, player 2)
        self.turn_ms = []
        self.findings = []
        self.finding_count = None
        self.exit = None

    def map_size(self):
        return self.options.get("--map", "?")

    def cell(self, label, side):
        row = self.rows.get(label)
        return row[side] if row else ""

    def number(self, label, side):
        try:
            return int(self.cell(label, side))
        except ValueError:
            return 0

    def has_table(self):
        return "Victory level" in self.rows

    def losses(self):
        return sum(self.number(row, side) for row in LOSS_ROWS for side in (0, 1))

    def turns_played(self):
        row = self.rows.get("Turns played")
        return int(row[0]) if row and row[0].isdigit() else len(self.turn_ms)

    def is_large(self):
        m = re.match(r"^(\d+)x(\d+)$", self.map_size())
        return bool(m) and int(m.group(1)) * int(m.group(2)) >= 80 * 80

    def failure(self):
        """Why the battle failed, or None when it passed."""
        if self.exit is None:
            return "did not finish (still running, or stopped by the CTest timeout)"
        if self.exit in HANG_EXITS:
            return "hung: stopped by the battle's time limit"
        if self.exit >= 128:
            return "crashed: signal %d" % (self.exit - 128)
        if self.exit == 1 and self.finding_count:
            return "exit 1: %d state finding(s)" % self.finding_count
        if self.exit != 0:
            return "exit %d" % self.exit
        if not self.has_table():
            return "no result table"
        if self.is_large() and self.losses() == 0:
            return "passive: neither side lost anything"
        return None


def parse_row(line):
    """A row of the result table: its label and its two cells."""
    label = line[:LABEL_WIDTH].rstrip()
    first = line[LABEL_WIDTH + 1:LABEL_WIDTH + 1 + COLUMN_WIDTH].strip()
    second = line[LABEL_WIDTH + 2 + COLUMN_WIDTH:].strip()
    return label, (first, second)


def read_battle(path):
    battle = Battle(os.path.splitext(os.path.basename(path))[0])
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("battle: "):
                words = line[len("battle: "):].split()
                for i, word in enumerate(words):
                    if word.startswith("--"):
                        nxt = words[i + 1] if i + 1 < len(words) else ""
                        battle.options[word] = "" if nxt.startswith("--") else nxt
            elif line.startswith("exit: "):
                battle.exit = int(line[len("exit: "):])
            elif line.startswith("state checks: "):
                battle.finding_count = int(line.split()[2])
            elif line.startswith("state: "):
                battle.findings.append(line[len("state: "):])
            elif TURN_LINE.match(line):
                battle.turn_ms.append(int(TURN_LINE.match(line).group(2)))
            elif line.startswith("Turns played"):
                battle.rows["Turns played"] = (line[LABEL_WIDTH:].strip(), "")
            elif len(line) > LABEL_WIDTH and not line.startswith("turn"):
                label, cells = parse_row(line)
                if label:
                    battle.rows[label] = cells
    return battle


def outcome(level):
    if level.endswith("Victory"):
        return "wins"
    if level.endswith("Defeat"):
        return "losses"
    return "draws" if level == "Draw" else None


def tally(battles):
    """Wins, draws and losses by nation and by mission (with its opponent's)."""
    by_nation = defaultdict(lambda: defaultdict(int))
    by_mission = defaultdict(lambda: defaultdict(int))
    for b in battles:
        if not b.has_table():
            continue
        missions = (b.cell("Mission", 0), b.cell("Mission", 1))
        for side in (0, 1):
            result = outcome(b.cell("Victory level", side))
            if result is None:
                continue
            by_nation[b.cell("Nation", side)][result] += 1
            by_mission["%s v %s" % (missions[side], missions[1 - side])][result] += 1
    return by_nation, by_mission


def mission_key(name):
    parts = name.split(" v ")
    return tuple(MISSION_ORDER.index(p) if p in MISSION_ORDER else 9 for p in parts)


def size_key(size):
    m = re.match(r"^(\d+)x(\d+)$", size)
    return (int(m.group(1)) * int(m.group(2)), size) if m else (0, size)


def print_results(title, counts, order):
    print("%-22s %7s %5s %5s %6s" % (title, "played", "wins", "draws", "losses"))
    for key in sorted(counts, key=order):
        c = counts[key]
        played = c["wins"] + c["draws"] + c["losses"]
        print("%-22s %7d %5d %5d %6d" % (key, played, c["wins"], c["draws"], c["losses"]))
    print()


def finding_kind(finding):
    """A finding without its step, its turn and its numbers."""
    text = finding.split(": ", 1)[1] if ": " in finding else finding
    text = re.sub(r"-?\d+", "#", text)
    return re.sub(r"\(side #, [^)]*\)", "(side #, ...)", text)  # without the unit's name


def report(battles, folder):
    finished = [b for b in battles if b.has_table()]
    print("Sweep: %d battle(s) in %s, %d with a result table" % (len(battles), folder,
                                                                 len(finished)))
    print()
    by_nation, by_mission = tally(battles)
    print_results("Nation", by_nation, lambda k: k)
    print_results("Mission", by_mission, mission_key)

    sizes = defaultdict(list)
    for b in finished:
        sizes[b.map_size()].append(b)
    all_turns = [b.turns_played() for b in finished]
    mean_turns = sum(all_turns) / len(all_turns) if all_turns else 0
    print("Mean turns played: %.1f" % mean_turns)
    print()
    print("%-10s %7s %10s %12s %12s  %s" % ("Map", "battles", "mean turns", "mean turn ms",
                                           "slowest ms", "slowest battle"))
    for size in sorted(sizes, key=size_key):
        group = sizes[size]
        times = [(ms, b.name) for b in group for ms in b.turn_ms]
        turns = sum(b.turns_played() for b in group) / len(group)
        mean_ms = sum(t for t, _ in times) / len(times) if times else 0
        slowest = max(times) if times else (0, "-")
        print("%-10s %7d %10.1f %12.0f %12d  %s" % (size, len(group), turns, mean_ms,
                                                     slowest[0], slowest[1]))
    print("(turn times are wall-clock and include the state checks after every step)")
    print()

    failed = [(b, b.failure()) for b in battles if b.failure()]
    print("Failed battles: %d of %d" % (len(failed), len(battles)))
    for b, why in sorted(failed, key=lambda f: f[0].name):
        print("  %-28s %s" % (b.name, why))
    print()

    kinds = defaultdict(list)  # kind -> the battle of each finding
    for b in battles:
        for f in b.findings:
            kinds[finding_kind(f)].append(b.name)
    if kinds:
        print("State findings by kind (findings, battles, first battle):")
        for kind, names in sorted(kinds.items(), key=lambda k: (-len(set(k[1])), k[0])):
            print("  %6d %4d  %s  (%s)" % (len(names), len(set(names)), kind, min(names)))


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=os.path.join(root, "build", "sweep"),
                        help="the sweep folder (default: build/sweep)")
    args = parser.parse_args(argv)
    if not os.path.isdir(args.folder):
        print("sweeptable.py: the folder %s does not exist (run ctest -L sweep first)"
              % args.folder, file=sys.stderr)
        return 2
    names = sorted(n for n in os.listdir(args.folder) if n.endswith(".txt"))
    battles = [read_battle(os.path.join(args.folder, n)) for n in names]
    report(battles, args.folder)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
