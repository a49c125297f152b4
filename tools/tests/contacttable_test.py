#!/usr/bin/env python3
"""Runs tools/contacttable.py on a made-up contact sweep folder.

Run from the repository root: python3 tools/tests/contacttable_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "contacttable.py")


def row(label, a, b):
    return "%-22s %20s %20s\n" % (label, a, b)


def battle(missions, passive, length, seen, fire, closest, gap, lost):
    """A battle's output as the contact sweep keeps it."""
    options = "--battle USA,Germany --missions %s --map 40x40 --length %d --seed 1" % (
        missions, length)
    if passive:
        options += " --passive %d" % passive
    text = "battle: %s\n" % options
    text += "turn %3d  units %4d %4d  lost %4d %4d  %6d ms\n" % (length, 40, 38, lost[0], lost[1],
                                                                 10)
    text += row("", "Player 1", "Player 2")
    text += row("Victory level", "Draw", "Draw")
    text += row("First enemy seen", *seen)
    text += row("First direct fire", *fire)
    text += row("Closest approach", closest, "")
    text += row("Gap at the start", gap, "")
    return text + "exit: 0\n"


class ContactTableTest(unittest.TestCase):
    def table(self, battles):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in battles.items():
                with open(os.path.join(folder, name + ".txt"), "w") as f:
                    f.write(text)
            out = subprocess.run([sys.executable, SCRIPT, folder], capture_output=True,
                                 text=True, check=True).stdout
        return {line[:27].strip(): line[27:].split() for line in out.splitlines()[1:]}

    def test_a_passive_side_counts_the_sighting_of_the_side_that_gives_orders(self):
        rows = self.table({
            # Player 2 gives orders and sees player 1 in turn 12 of 20: late.
            "late": battle("Advance,Advance", 1, 20, ("3", "12"), ("4", "13"), 0, 30, (5, 6)),
            # It sees him in turn 10: by the half.
            "half": battle("Advance,Advance", 1, 20, ("never", "10"), ("never", "11"), 2, 28,
                           (1, 2)),
            # Neither passive: the first of the two sightings counts.
            "both": battle("Advance,Advance", 0, 20, ("9", "never"), ("9", "never"), 0, 25,
                           (3, 3)),
        })
        # battles, share by the half, median first fire of either side, median closest,
        # median gap, lost a side
        self.assertEqual(rows["Advance,Advance    player 1"], ["2", "50%", "11", "2", "30", "3.5"])
        self.assertEqual(rows["Advance,Advance    none"], ["1", "100%", "9", "0", "25", "3.0"])

    def test_a_battle_without_fire_gives_never(self):
        rows = self.table({
            "quiet": battle("Assault,Defend", 2, 10, ("never", "never"), ("never", "never"), 14,
                            14, (0, 0)),
        })
        self.assertEqual(rows["Assault,Defend     player 2"],
                         ["1", "0%", "never", "14", "14", "0.0"])


if __name__ == "__main__":
    unittest.main()
