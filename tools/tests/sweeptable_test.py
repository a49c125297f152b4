#!/usr/bin/env python3
"""Runs tools/sweeptable.py on a made-up sweep folder.

Run from the repository root: python3 tools/tests/sweeptable_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sweeptable.py")


def row(label, a, b):
    return "%-22s %20s %20s\n" % (label, a, b)


def battle(options, turns_ms, levels, missions, nations, losses, exit_code, findings=()):
    """A battle's output as the sweep keeps it; exit_code None: never ended."""
    text = "battle: %s\n" % options
    for turn, ms in enumerate(turns_ms, 1):
        text += "turn %3d  units %4d %4d  lost %4d %4d  %6d ms\n" % (turn, 40, 38, 0, 1, ms)
    if levels:
        text += row("", "Player 1", "Player 2")
        text += row("Nation", *nations)
        text += row("Mission", *missions)
        text += row("Total score", "120", "80")
        text += row("Victory level", *levels)
        for label in ("Men", "Artillery", "Soft Vehicles", "APCs", "AFVs",
                      "Air Transports/Helos", "Aircraft"):
            text += row(label, losses, losses) if label == "Men" else row(label, 0, 0)
        text += "%-22s %20d\n" % ("Turns played", len(turns_ms))
        text += "turn time: median 10 ms, slowest 20 ms\n"
        for f in findings:
            text += "state: %s\n" % f
        text += "state checks: %d finding(s)\n" % len(findings)
    if exit_code is not None:
        text += "exit: %d\n" % exit_code
    return text


AD, DA = ("Assault", "Defend"), ("Defend", "Assault")
BATTLES = {
    # USA beats Germany on 80x80; two turns of 100 and 300 ms.
    "N12_N16_AsDf_80x80_s1": battle("--battle 12,16 --missions Assault,Defend --map 80x80",
                                    [100, 300], ("Decisive Victory", "Decisive Defeat"), AD,
                                    ("USA", "Germany"), 5, 0),
    # A draw on 20x20 in which nobody lost anything: not passive on a small map.
    "N12_N12_AvAv_20x20_s1": battle("--battle 12,12 --missions Advance,Advance --map 20x20",
                                    [10, 30, 20], ("Draw", "Draw"), ("Advance", "Advance"),
                                    ("USA", "USA"), 0, 0),
    # Exited 1 with two findings of one kind: still counted in the results.
    "N16_N12_AsDf_80x80_s2": battle("--battle 16,12 --missions Assault,Defend --map 80x80",
                                    [200], ("Marginal Defeat", "Marginal Victory"), AD,
                                    ("Germany", "USA"), 3, 1,
                                    ["phase 3 turn 1: unit 7 (side 1, Pz IV) stands on the edge",
                                     "phase 5 turn 2: unit 12 (side 1, Sdkfz 251/1) stands on the"
                                     " edge"]),
    # Nobody lost anything on 160x200: a passive computer.
    "N11_N7_AsDf_160x200_s1": battle("--battle 11,7 --missions Assault,Defend --map 160x200",
                                     [900], ("Draw", "Draw"), DA, ("Russia", "GB"), 0, 0),
    # Crashed before the table; and one that never ended.
    "N7_N7_AvDl_40x200_s3": battle("--battle 7,7 --missions Advance,Delay --map 40x200",
                                   [50], None, None, None, 0, 139),
    "N7_N11_AvDl_40x200_s1": battle("--battle 7,11 --missions Advance,Delay --map 40x200",
                                    [], None, None, None, 0, None),
}


class SweepTableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        for name, text in BATTLES.items():
            with open(os.path.join(cls.folder.name, name + ".txt"), "w") as f:
                f.write(text)
        with open(os.path.join(cls.folder.name, "N7_N7_AvDl_40x200_s3.err"), "w") as f:
            f.write("not a battle's output\n")
        run = subprocess.run([sys.executable, SCRIPT, cls.folder.name], capture_output=True,
                             text=True)
        cls.status, cls.out = run.returncode, run.stdout

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def line(self, start):
        found = [l for l in self.out.splitlines() if l.startswith(start)]
        self.assertEqual(len(found), 1, "%r in\n%s" % (start, self.out))
        return found[0].split()

    def test_counts_every_battle_and_those_with_a_table(self):
        self.assertEqual(self.status, 0)
        self.assertIn("Sweep: 6 battle(s)", self.out)
        self.assertIn("4 with a result table", self.out)

    def test_results_per_nation_from_both_sides(self):
        # nation, played, wins, draws, losses
        self.assertEqual(self.line("USA "), ["USA", "4", "2", "2", "0"])
        self.assertEqual(self.line("Germany "), ["Germany", "2", "0", "0", "2"])
        self.assertEqual(self.line("Russia "), ["Russia", "1", "0", "1", "0"])

    def test_results_per_mission_against_the_other(self):
        self.assertEqual(self.line("Assault v Defend"), ["Assault", "v", "Defend", "3", "1", "1",
                                                         "1"])
        self.assertEqual(self.line("Advance v Advance"), ["Advance", "v", "Advance", "2", "0",
                                                          "2", "0"])

    def test_turns_and_turn_times_per_map_size(self):
        self.assertEqual(self.line("Mean turns played"), ["Mean", "turns", "played:", "1.8"])
        # map, battles, mean turns, mean turn ms, slowest ms, slowest battle
        self.assertEqual(self.line("80x80 "), ["80x80", "2", "1.5", "200", "300",
                                               "N12_N16_AsDf_80x80_s1"])
        self.assertEqual(self.line("20x20 "), ["20x20", "1", "3.0", "20", "30",
                                               "N12_N12_AvAv_20x20_s1"])

    def test_failed_battles_with_their_reason(self):
        self.assertIn("Failed battles: 4 of 6", self.out)
        self.assertIn("N16_N12_AsDf_80x80_s2        exit 1: 2 state finding(s)", self.out)
        self.assertIn("N11_N7_AsDf_160x200_s1       passive: neither side lost anything",
                      self.out)
        self.assertIn("N7_N7_AvDl_40x200_s3         crashed: signal 11", self.out)
        self.assertIn("N7_N11_AvDl_40x200_s1        did not finish", self.out)
        self.assertNotIn("N12_N12_AvAv_20x20_s1        ", self.out)

    def test_findings_grouped_by_kind(self):
        # two findings in one battle
        self.assertIn("     2    1  unit # (side #, ...) stands on the edge"
                      "  (N16_N12_AsDf_80x80_s2)", self.out)

    def test_missing_folder_is_an_error(self):
        run = subprocess.run([sys.executable, SCRIPT, os.path.join(self.folder.name, "none")],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 2)
        self.assertIn("does not exist", run.stderr)


if __name__ == "__main__":
    unittest.main()
