"""Checks of the gazetteer generator's conversions and of how it splits a county."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_gazetteer as g  # noqa: E402


def towns(*names):
    return [(n, 3700, 8500) for n in names]


def names(parts):
    return [[t[0] for t in part] for part in parts]


class EncodeTest(unittest.TestCase):
    def test_degrees_and_rounded_minutes(self):
        cases = [
            (38.05, 3803),       # 3.0 minutes
            (-84.5, 8430),       # west longitudes are positive
            (37.0083, 3700),     # 0.498 minutes round down
            (37.0084, 3701),     # 0.504 minutes round up
            (36.99999, 3700),    # 59.9994 minutes carry into the degree
            (-88.60005, 8836),
        ]
        for value, expected in cases:
            self.assertEqual(g.encode(value), expected, value)


class NameTest(unittest.TestCase):
    def test_postal_spellings_are_mended(self):
        cases = [
            ("Mc Kee", "McKee"),
            ("Falls Of Rough", "Falls of Rough"),
            ("Lexington-Fayette", "Lexington"),
            ("Of Course", "Of Course"),  # a leading word keeps its capital
            ("Mount Vernon", "Mount Vernon"),
        ]
        for raw, expected in cases:
            self.assertEqual(g.mend_name(raw), expected, raw)

    def test_unusable_names(self):
        for name in ["", "#Hash", "-Dash", "A" * 20, "Caf\u00e9"]:
            self.assertFalse(g.usable_name(name), name)
        for name in ["A" * 19, "O'Bannon", "L & E Junction", "Pansy (Gulston PO)"]:
            self.assertTrue(g.usable_name(name), name)


class DistributeTest(unittest.TestCase):
    def test_single_area_takes_every_town(self):
        parts = g.distribute([(None, None)], towns("Alpha", "Zulu"))
        self.assertEqual(names(parts), [["Alpha", "Zulu"]])

    def test_each_town_goes_to_the_part_covering_its_initial(self):
        parts = g.distribute([("A", "F"), ("G", "W")], towns("Absher", "Fox", "Gap", "Webb"))
        self.assertEqual(names(parts), [["Absher", "Fox"], ["Gap", "Webb"]])

    def test_shared_letter_is_split_in_order(self):
        parts = g.distribute([("C", "G"), ("G", "I")],
                             towns("Gable", "Gale", "Gap", "Gate", "Gum", "Gust"))
        self.assertEqual(names(parts), [["Gable", "Gale", "Gap"], ["Gate", "Gum", "Gust"]])

    def test_shared_letter_evens_out_the_parts(self):
        parts = g.distribute([("C", "G"), ("G", "I")],
                             towns("Cane", "Dale", "Gap", "Gate", "Hill"))
        self.assertEqual(names(parts), [["Cane", "Dale"], ["Gap", "Gate", "Hill"]])

    def test_uncovered_letter_goes_to_the_nearest_part(self):
        parts = g.distribute([("B", "D"), ("F", "W")],
                             towns("Ace", "Echo", "Zed"))
        # A is nearest B-D; E is one from both, the earlier part wins; Z is nearest F-W.
        self.assertEqual(names(parts), [["Ace", "Echo"], ["Zed"]])


if __name__ == "__main__":
    unittest.main()
