#!/usr/bin/python3
"""The results the calculator tests expect, computed without the programs' formulas.

Each case's surface area comes from the geometry of its solid (../pictures/solids.py): the profile of the
solid at its neutral layer, integrated numerically (A = 2π ∫ x ds, Gauss-Legendre). KELDA's blank diameter
is then D = √(4A/π), KELMO's area is A itself. Where a type's formula is the handbook's approximation and
not the solid's exact area, the handbook's expression is written out here instead, and the case says so
(KELDA 29: the factor 1.414 for √2; KELMO 21 to 23: 0.9 and 0.637 for the centroids of the arcs); the exact
value is printed beside it for comparison.

Run it to print the cases as the tests hold them: python3 expected_values.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
import solids  # noqa: E402

PI = math.pi

# (type, row values in row order, letters of the rows)
KELDA_CASES = [
    (1, [100, 50], "d h"),
    (2, [80, 100, 50], "d1 d2 h"),
    (3, [60, 90, 40], "d1 d2 h"),
    (4, [50, 70, 120, 30], "d1 d2 d3 h"),
    (5, [60, 100], "d1 d2"),
    (6, [40, 60, 25], "d1 d2 h"),
    (7, [50, 80, 40], "d1 d2 l"),
    (8, [40, 60, 110, 30], "d1 d2 d3 h"),
    (9, [40, 70, 30, 20], "d1 d2 h1 h2"),
    (10, [40, 70, 100, 30, 20], "d1 d2 d3 h1 h2"),
    (11, [50, 70, 120, 35, 30], "d1 d2 d3 h1 l"),
    (12, [60, 100, 40, 25], "d1 d2 h l"),
    (13, [80, 15], "d r"),
    (14, [40, 60, 100, 25, 20, 30], "d1 d2 d3 h1 h2 l"),
    (15, [60, 80, 130, 40], "d1 d2 d3 l"),
    (16, [50, 80, 120, 40], "d1 d2 d3 l"),
    (17, [40, 70, 30, 35], "d1 d2 h l"),
    (18, [80, 40, 60], "d h l"),
    (19, [100, 60], "d l"),
    (20, [60, 100, 30, 45], "d1 d2 h l"),
    (21, [100], "d"),
    (22, [100, 30], "d h"),
    (23, [60, 100], "d1 d2"),
    (24, [60, 100, 20], "d1 d2 h"),
    (25, [80, 40], "d h"),
    (26, [60, 100, 35], "d1 d2 h"),
    (27, [80, 25, 40], "d h1 h2"),
    (28, [60, 110, 20, 30], "d1 d2 h1 h2"),
    (29, [60, 110, 20, 40], "d1 d2 h l"),
    (30, [60, 110, 40], "d1 d2 l"),
    (31, [100, 200, 10, 60], "d1 d2 h l"),
    (32, [60, 110, 15, 25, 40], "d1 d2 h1 h2 l"),
]

KELMO_CASES = [
    (1, [100], "d"),
    (2, [60, 100], "d1 d2"),
    (3, [80, 50], "d h"),
    (4, [80, 30, 70], "d h1 h2"),
    (5, [100, 60], "d l"),
    (6, [100, 40], "d h"),
    (7, [60, 100, 50], "d1 d2 l"),
    (8, [60, 100, 40], "d1 d2 h"),
    (9, [100], "d"),
    (10, [50, 30], "r h"),
    (11, [80, 20], "d h"),
    (12, [60, 90], "d h"),
    (13, [50, 40], "r h"),
    (14, [80, 15], "d r"),
    (15, [120, 20, 0.7, 0.3], "d r α β"),
    (16, [120, 15], "d r"),
    (17, [120, 20, 0.7, 0.3], "d r α β"),
    (18, [100, 20], "d r"),
    (19, [100, 20], "d r"),
    (20, [100, 15], "d r"),
    (21, [100, 20], "d r"),
    (22, [100, 20], "d r"),
    (23, [100, 20], "d r"),
    (24, [40, 30], "r h"),
    (25, [20, 40, 30], "r1 r2 h"),
    (26, [1000, 2000, 3000, 0, 0, 500], "f1 f2 f3 f4 f5 f6"),
    (27, [1000, 2000, 3000, 0, 0, 0], "f1 f2 f3 f4 f5 f6"),
]


def letters(names, values):
    return dict(zip(names.split(), values))


def kelda(n, v):
    """D of a KELDA case; and the geometry's D where the handbook's value differs."""
    exact = math.sqrt(4 * solids.area(solids.kelda_profile(n, v)) / PI)
    if n == 29:  # the handbook's 1.414 for √2
        d1, d2, h, l = v["d1"], v["d2"], v["h"], v["l"]
        return 1.414 * math.sqrt(d1 * d1 + 2 * d1 * h + l * (d1 + d2)), exact
    return exact, None


def kelmo(n, v):
    """f (or D for type 27) of a KELMO case; and the geometry's value where the handbook's differs."""
    if n == 4:
        return solids.oblique_tube_area(v["d"], v["h1"], v["h2"]), None
    if n in (26, 27):
        total = sum(v["f%d" % i] for i in range(1, 7))
        return (total if n == 26 else math.sqrt(4 * total / PI)), None
    exact = solids.area(solids.kelmo_profile(n, v))
    d, r = v.get("d"), v.get("r")
    handbook = {
        21: lambda: PI ** 2 * r * (d / 2 + 0.9 * r),
        22: lambda: 2 * PI ** 2 * r * (d / 2 + 0.637 * r),
        23: lambda: 2 * PI ** 2 * r * (d / 2 - 0.637 * r),
    }
    if n in handbook:
        return handbook[n](), exact
    return exact, None


def rows(program, cases, compute, symbol):
    out = []
    for n, values, names in cases:
        value, exact = compute(n, letters(names, values))
        text = " %s = %.4f" % (symbol(n), value)
        # A value on the edge of its fourth decimal would make the expected text a matter of rounding.
        fraction = value * 1e4 - math.floor(value * 1e4)
        if abs(fraction - 0.5) < 1e-5:
            raise SystemExit("%s type %d: %r lies on a rounding edge" % (program, n, value))
        note = "" if exact is None else "  // handbook's; the solid's own: %.4f" % exact
        numbers = ", ".join("%g" % x for x in values)
        out.append('        {%d, {%s}, "%s"},%s' % (n, numbers, text, note))
    return out


def main():
    print("KELDA")
    print("\n".join(rows("KELDA", KELDA_CASES, kelda, lambda n: "D")))
    print("KELMO")
    print("\n".join(rows("KELMO", KELMO_CASES, kelmo, lambda n: "D" if n == 27 else "f")))


if __name__ == "__main__":
    main()
