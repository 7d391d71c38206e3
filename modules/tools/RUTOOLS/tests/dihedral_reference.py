#!/usr/bin/python3
"""The dihedral angle of four points, worked out independently of the module: in exact rational arithmetic
on the doubles the coordinates' texts read as (the points the dialog holds), rounded only by the last square
root and arc tangent.

  dihedral_reference.py P1 P2 P3 P4        prints the angle (17 digits), or "degenerate"; P as x,y,z
  dihedral_reference.py --transcript FILE  checks a cadhost transcript of the dihedral-angle dialog: each
                                           "@show" right after "@click 219" that shows the twelve
                                           coordinates and the result must show the angle of those points
                                           to 1e-9 degrees (points that make no faces are left to the
                                           transcript, which shows the alert)

The angle is the one between the parts of P3 - P1 and P4 - P1 perpendicular to the edge P2 - P1: the
half-planes' own directions, which is another way to it than the module's face normals.
"""
import math
import re
import sys
from fractions import Fraction

TOLERANCE = 1e-9
COORDINATES = [220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231]
RESULT = 202


def sub(a, b):
    return [x - y for x, y in zip(a, b)]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def angle(p1, p2, p3, p4):
    """Degrees, or None when P1 = P2 or P3 or P4 lies on the line P1P2."""
    e, a, b = sub(p2, p1), sub(p3, p1), sub(p4, p1)
    ee = dot(e, e)
    if ee == 0:
        return None
    u = [x - dot(a, e) / ee * y for x, y in zip(a, e)]
    v = [x - dot(b, e) / ee * y for x, y in zip(b, e)]
    if dot(u, u) == 0 or dot(v, v) == 0:
        return None
    c, s2 = dot(u, v), dot(cross(u, v), cross(u, v))
    r2 = c * c + s2
    sine = math.sqrt(s2 / r2)
    cosine = math.sqrt(c * c / r2) * (-1 if c < 0 else 1)
    return math.degrees(math.atan2(sine, cosine))


def number(text):
    return Fraction(float(text))


def point(text):
    return [number(x) for x in text.split(",")]


def check_transcript(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    failures, checked, calculated, shown = [], 0, False, None

    def finish():
        nonlocal checked
        if shown is None or not all(i in shown for i in COORDINATES + [RESULT]):
            return
        values = [number(shown[i]) for i in COORDINATES]
        expected = angle(values[0:3], values[3:6], values[6:9], values[9:12])
        if expected is None:
            return
        checked += 1
        got = float(shown[RESULT])
        if abs(got - expected) > TOLERANCE:
            failures.append(f"points {[shown[i] for i in COORDINATES]}: "
                            f"the dialog shows {shown[RESULT]}, the angle is {expected!r}")

    for line in lines:
        if line.startswith("Command: "):
            finish()
            shown = None
            action = line[len("Command: "):].strip()
            if action.startswith("@show") and calculated:
                shown = {}
            calculated = action == "@click 219"
            continue
        match = re.fullmatch(r'(-?\d+) "(.*)"', line)
        if shown is not None and match:
            shown[int(match.group(1))] = match.group(2)
    finish()
    if checked == 0:
        failures.append("no calculated angle was shown")
    for failure in failures:
        print(failure)
    print(f"{checked} angles checked")
    return not failures


def main(args):
    if len(args) == 2 and args[0] == "--transcript":
        return 0 if check_transcript(args[1]) else 1
    if len(args) == 4:
        result = angle(*[point(a) for a in args])
        print("degenerate" if result is None else f"{result:.17g}")
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
