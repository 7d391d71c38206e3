"""The solids of the calculators as geometry: each type's profile (the right half of its section at the
neutral layer, x the radius and y the height), built from its dimensions.

The profiles draw the sketches of the programs' pictures (make_pictures.py) and, integrated numerically,
give the surface areas the tests expect (../tests/expected_values.py). Neither use looks at the programs'
formulas.

A profile is a list of segments:
  ("line", (x0, y0), (x1, y1))
  ("arc", (cx, cy), r, a0, a1)      from angle a0 to angle a1 (degrees, counter-clockwise from +x)
  ("parabola", p, x0, x1)           y = x^2 / (2p) for x from x0 to x1
"""

import math


def line(p0, p1):
    return ("line", p0, p1)


def arc(centre, r, a0, a1):
    return ("arc", centre, r, a0, a1)


def end(segment):
    """The point a segment ends at."""
    kind = segment[0]
    if kind == "line":
        return segment[2]
    if kind == "arc":
        (cx, cy), r, _, a1 = segment[1:]
        return (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    p, _, x1 = segment[1:]
    return (x1, x1 * x1 / (2 * p))


def rise(slant, run):
    """The height of a slant line of length `slant` that runs `run` outwards."""
    return math.sqrt(max(slant * slant - run * run, 0.0))


# ---------------------------------------------------------------------------------------------------------
# Pieces the KELDA profiles are made of, each going on from the point where the one before ended.

def bottom(radius):
    return [line((0, 0), (radius, 0))]


def corner(x, r):
    """A quarter arc from the flat bottom at radius x up into a wall at x + r."""
    return [arc((x, r), r, -90, 0)]


def up(point, height):
    return [line(point, (point[0], point[1] + height))]


def out(point, radius):
    """A flat ring from the point out to a radius."""
    return [line(point, (radius, point[1]))]


def cone_out(point, radius, slant):
    """A conical piece of the given slant length from the point out to a radius, rising."""
    return [line(point, (radius, point[1] + rise(slant, radius - point[0])))]


def rim(point, r):
    """A quarter arc of radius r turning a wall outwards at its top."""
    x, y = point
    return [arc((x + r, y), r, 180, 90)]


def cap(chord, height):
    """A spherical cap from its lowest point up to the chord, `height` above."""
    a = chord / 2
    radius = (a * a + height * height) / (2 * height)
    return [arc((0, radius), radius, -90, math.degrees(math.atan2(height - radius, a)))]


def hemisphere(diameter):
    return [arc((0, diameter / 2), diameter / 2, -90, 0)]


def chain(*builders):
    """Segments built one after the other: each builder takes the point the profile has reached."""
    segments = []
    point = (0.0, 0.0)
    for build in builders:
        new = build(point) if callable(build) else build
        segments += new
        point = end(new[-1])
    return segments


def kelda_profile(n, v):
    """Type n of KELDA with the dimensions v (a dict of the row letters)."""
    g = v.get
    corner_r = (g("d2", 0) - g("d1", 0)) / 2
    cup_corner = lambda: chain(bottom(g("d1") / 2), corner(g("d1") / 2, corner_r))
    profiles = {
        1: lambda: chain(bottom(g("d") / 2), lambda p: up(p, g("h"))),
        2: lambda: chain(cup_corner(), lambda p: up(p, g("h"))),
        3: lambda: chain(bottom(g("d1") / 2), lambda p: up(p, g("h")), lambda p: out(p, g("d2") / 2)),
        4: lambda: chain(cup_corner(), lambda p: up(p, g("h")), lambda p: out(p, g("d3") / 2)),
        5: lambda: chain(bottom(g("d1") / 2), corner(g("d1") / 2, (g("d2") - g("d1")) / 4),
                         lambda p: rim(p, (g("d2") - g("d1")) / 4)),
        6: lambda: chain(cup_corner(), lambda p: up(p, g("h")), lambda p: rim(p, corner_r)),
        7: lambda: chain(bottom(g("d1") / 2), lambda p: cone_out(p, g("d2") / 2, g("l"))),
        8: lambda: chain(cup_corner(), lambda p: up(p, g("h")), lambda p: rim(p, corner_r),
                         lambda p: out(p, g("d3") / 2)),
        9: lambda: chain(bottom(g("d1") / 2), lambda p: up(p, g("h1")), lambda p: out(p, g("d2") / 2),
                         lambda p: up(p, g("h2"))),
        10: lambda: chain(bottom(g("d1") / 2), lambda p: up(p, g("h1")), lambda p: out(p, g("d2") / 2),
                          lambda p: up(p, g("h2")), lambda p: out(p, g("d3") / 2)),
        11: lambda: chain(cup_corner(), lambda p: up(p, g("h1")), lambda p: cone_out(p, g("d3") / 2, g("l"))),
        12: lambda: chain(bottom(g("d1") / 2), lambda p: up(p, g("h")), lambda p: cone_out(p, g("d2") / 2, g("l"))),
        13: lambda: chain(bottom(g("d") / 2), corner(g("d") / 2, g("r"))),
        14: lambda: chain(bottom(g("d1") / 2), lambda p: up(p, g("h1")), lambda p: out(p, g("d2") / 2),
                          lambda p: up(p, g("h2")), lambda p: cone_out(p, g("d3") / 2, g("l"))),
        15: lambda: chain(cup_corner(), lambda p: cone_out(p, g("d3") / 2, g("l"))),
        16: lambda: chain(bottom(g("d1") / 2), lambda p: cone_out(p, g("d2") / 2, g("l")),
                          lambda p: out(p, g("d3") / 2)),
        17: lambda: chain(bottom(g("d1") / 2), lambda p: cone_out(p, g("d2") / 2, g("l")), lambda p: up(p, g("h"))),
        18: lambda: chain(lambda p: cone_out(p, g("d") / 2, g("l")), lambda p: up(p, g("h"))),
        19: lambda: chain(lambda p: cone_out(p, g("d") / 2, g("l"))),
        20: lambda: chain(lambda p: cone_out(p, g("d1") / 2, g("l")), lambda p: up(p, g("h")),
                          lambda p: out(p, g("d2") / 2)),
        21: lambda: hemisphere(g("d")),
        22: lambda: cap(g("d"), g("h")),
        23: lambda: chain(hemisphere(g("d1")), lambda p: out(p, g("d2") / 2)),
        24: lambda: chain(cap(g("d1"), g("h")), lambda p: out(p, g("d2") / 2)),
        25: lambda: chain(hemisphere(g("d")), lambda p: up(p, g("h"))),
        26: lambda: chain(hemisphere(g("d1")), lambda p: up(p, g("h")), lambda p: out(p, g("d2") / 2)),
        27: lambda: chain(cap(g("d"), g("h1")), lambda p: up(p, g("h2"))),
        28: lambda: chain(cap(g("d1"), g("h1")), lambda p: up(p, g("h2")), lambda p: out(p, g("d2") / 2)),
        29: lambda: chain(hemisphere(g("d1")), lambda p: up(p, g("h")), lambda p: cone_out(p, g("d2") / 2, g("l"))),
        30: lambda: chain(hemisphere(g("d1")), lambda p: cone_out(p, g("d2") / 2, g("l"))),
        31: lambda: chain(cap(g("d1"), g("h")), lambda p: cone_out(p, g("d2") / 2, g("l"))),
        32: lambda: chain(cap(g("d1"), g("h1")), lambda p: up(p, g("h2")), lambda p: cone_out(p, g("d2") / 2, g("l"))),
    }
    return profiles[n]()


def kelmo_profile(n, v):
    """Type n of KELMO (1 to 25) with the dimensions v; type 4, cut obliquely, is no solid of revolution
    and has its own area (oblique_tube_area)."""
    g = v.get
    deg = math.degrees
    profiles = {
        1: lambda: [line((0, 0), (g("d") / 2, 0))],
        2: lambda: [line((g("d1") / 2, 0), (g("d2") / 2, 0))],
        3: lambda: [line((g("d") / 2, 0), (g("d") / 2, g("h")))],
        5: lambda: [line((g("d") / 2, 0), (0, rise(g("l"), g("d") / 2)))],
        6: lambda: [line((g("d") / 2, 0), (0, g("h")))],
        7: lambda: [line((g("d1") / 2, 0), (g("d2") / 2, rise(g("l"), (g("d2") - g("d1")) / 2)))],
        8: lambda: [line((g("d1") / 2, 0), (g("d2") / 2, g("h")))],
        9: lambda: hemisphere(g("d")),
        10: lambda: [arc((0, g("r")), g("r"), -90, deg(math.asin((g("h") - g("r")) / g("r"))))],
        11: lambda: cap(g("d"), g("h")),
        12: lambda: chain(hemisphere(g("d")), lambda p: up(p, g("h") - g("d") / 2)),
        13: lambda: [arc((0, 0), g("r"), -deg(math.asin(g("h") / 2 / g("r"))), deg(math.asin(g("h") / 2 / g("r"))))],
        14: lambda: [arc((g("d") / 2, g("r")), g("r"), -90, 0)],
        15: lambda: [arc((g("d") / 2, g("r")), g("r"), deg(g("β")) - 90, deg(g("α") + g("β")) - 90)],
        16: lambda: [arc((g("d") / 2, g("r")), g("r"), -90, -180)],
        17: lambda: [arc((g("d") / 2, g("r")), g("r"), -90 - deg(g("β")), -90 - deg(g("α") + g("β")))],
        18: lambda: [arc((g("d") / 2, 0), g("r"), 180, 0)],
        19: lambda: [line((0, 0), (g("d") / 2 - g("r"), 0)), arc((g("d") / 2, 0), g("r"), 180, 0)],
        20: lambda: [arc((g("d") / 2, g("r")), g("r"), 180, 360)],
        21: lambda: [arc((g("d") / 2, 0), g("r"), -45, 45)],
        22: lambda: [arc((g("d") / 2, 0), g("r"), -90, 90)],
        23: lambda: [arc((g("d") / 2, 0), g("r"), 270, 90)],
        24: lambda: [("parabola", g("r") ** 2 / (2 * g("h")), 0.0, g("r"))],
        25: lambda: [("parabola", (g("r2") ** 2 - g("r1") ** 2) / (2 * g("h")), g("r1"), g("r2"))],
    }
    return profiles[n]()


# ---------------------------------------------------------------------------------------------------------
# Areas by numeric integration: A = 2π ∫ x ds along the profile.

_NODES, _WEIGHTS = None, None


def _gauss(n=24):
    """Gauss-Legendre nodes and weights on [-1, 1], by Newton's method on the Legendre polynomial."""
    global _NODES, _WEIGHTS
    if _NODES is None:
        nodes, weights = [], []
        for i in range(1, n + 1):
            x = math.cos(math.pi * (i - 0.25) / (n + 0.5))
            for _ in range(100):
                p0, p1 = 1.0, x
                for k in range(2, n + 1):
                    p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
                dp = n * (x * p1 - p0) / (x * x - 1)
                dx = p1 / dp
                x -= dx
                if abs(dx) < 1e-16:
                    break
            nodes.append(x)
            weights.append(2 / ((1 - x * x) * dp * dp))
        _NODES, _WEIGHTS = nodes, weights
    return _NODES, _WEIGHTS


def integrate(f, a, b, pieces=64):
    """∫ f from a to b: Gauss-Legendre on equal pieces."""
    nodes, weights = _gauss()
    total = 0.0
    step = (b - a) / pieces
    for k in range(pieces):
        lo = a + k * step
        mid, half = lo + step / 2, step / 2
        total += sum(w * f(mid + half * t) for t, w in zip(nodes, weights)) * half
    return total


def segment_area(segment):
    kind = segment[0]
    if kind == "line":
        (x0, y0), (x1, y1) = segment[1:]
        length = math.hypot(x1 - x0, y1 - y0)
        return 2 * math.pi * integrate(lambda t: abs(x0 + (x1 - x0) * t) * length, 0.0, 1.0)
    if kind == "arc":
        (cx, _), r, a0, a1 = segment[1:]
        lo, hi = sorted((math.radians(a0), math.radians(a1)))
        return 2 * math.pi * integrate(lambda a: abs(cx + r * math.cos(a)) * r, lo, hi)
    p, x0, x1 = segment[1:]
    return 2 * math.pi * integrate(lambda x: x * math.sqrt(1 + (x / p) ** 2), x0, x1)


def area(profile):
    return sum(segment_area(segment) for segment in profile)


def oblique_tube_area(d, h1, h2):
    """A tube of diameter d cut obliquely: its height runs from h1 to h2 and back around the circumference."""
    height = lambda a: (h1 + h2) / 2 + (h2 - h1) / 2 * math.cos(a)
    return integrate(lambda a: height(a) * d / 2, 0.0, 2 * math.pi)
