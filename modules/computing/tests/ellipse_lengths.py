#!/usr/bin/python3
"""The lengths of arcs of an elliptical head, to 30 digits: the expected values of the ellipse test.

The head is the upper half of the ellipse x = a sin p, y = b cos p with a = D/2 and b = H, p measured from
the crown; the arc runs between the points at x = Ly and x = Lz. From the crown to the point at x >= 0 the
length is the integral of sqrt((a cos p)^2 + (b sin p)^2) dp from 0 to asin(x / a), taken here with double
exponential (tanh-sinh) quadrature in 50-digit decimals; an arc across the crown is the sum of two such
lengths, one on one side their difference. The inputs are the doubles their texts read as, so that a head
of subnormal size is the head the dialog measures. Nothing of the host's geometry library is used.

usage: ellipse_lengths.py    (prints one line per case: D, H, Ly, Lz, length)
"""

from decimal import Decimal, getcontext

getcontext().prec = 50
D = Decimal

CASES = [
    ("200", "50", "100", "44.72"),
    ("200", "50", "100", "-100"),
    ("200", "100", "100", "0"),
    ("200", "50", "60", "60"),
    ("100", "80", "30", "-10"),
    ("200", "50", "44.72", "100"),
    ("200", "50", "0", "-100"),
    ("2000", "1", "999", "-950"),
    ("300", "50", "100", "44.72"),
    ("1", "0.2", "0.5", "0"),
    # Ends close together, or close to the crown or the rim.
    ("200", "50", "44.72", "44.7200001"),
    ("200", "50", "0", "1e-9"),
    ("200", "50", "100", "99.9999999"),
    # Tiny and huge heads.
    ("1e-12", "1e-12", "5e-13", "-5e-13"),
    ("1e-300", "2.5e-301", "5e-301", "2.236e-301"),
    ("1e300", "2.5e299", "5e299", "-1e299"),
    ("1e308", "5e307", "5e307", "-5e307"),
    # Very flat and very tall heads, large and tiny.
    ("2", "1e-6", "1", "-0.5"),
    ("2", "1e-300", "0.999", "-0.3"),
    ("2", "1e6", "1", "-1"),
    ("2", "1e6", "0.7", "0.2"),
    ("1e-11", "1e-20", "5e-12", "-5e-12"),
    ("2e-12", "1e-6", "1e-12", "-5e-13"),
    ("1e-300", "1e300", "0", "1e-310"),
    # Subnormal widths and heights.
    ("2e-310", "1", "1e-310", "-1e-310"),
    ("2e-310", "1", "0", "5e-311"),
    ("2", "1e-310", "1", "-0.25"),
    ("200", "50", "0", "1e-300"),
]


def pi():
    """Machin's formula: pi = 16 atan(1/5) - 4 atan(1/239)."""
    def atan_inverse(n):
        total, term, k, sign = D(0), D(1) / n, 1, 1
        n2 = D(n) * n
        while term != 0:
            total += sign * term / k
            term /= n2
            k += 2
            sign = -sign
        return total
    return 16 * atan_inverse(5) - 4 * atan_inverse(239)


PI = pi()


def cos(x):
    x = x % (2 * PI)
    total, term, k = D(1), D(1), 0
    while True:
        k += 2
        term = -term * x * x / ((k - 1) * k)
        if abs(term) < D(10) ** -60:
            return total
        total += term


def sin(x):
    """Its own series, so that a tiny angle keeps its digits."""
    x = x % (2 * PI)
    if x > PI:
        x -= 2 * PI
    total, term, k = x, x, 1
    while True:
        k += 2
        term = -term * x * x / ((k - 1) * k)
        if abs(term) <= abs(total) * D(10) ** -60:
            return total
        total += term


def asin(s):
    """Newton's method on sin(p) = s, rising to the root from below: from s itself, which keeps the digits of
    a tiny s, or for s near 1 from the bisection's start; exact at the ends."""
    if s == 1:
        return PI / 2
    p = s
    if s > D("0.5"):
        lo, hi = D(0), PI / 2
        for _ in range(60):
            mid = (lo + hi) / 2
            if sin(mid) < s:
                lo = mid
            else:
                hi = mid
        p = lo
    for _ in range(20):
        p = p - (sin(p) - s) / cos(p)
    return p


def tanh_sinh(f, a, b):
    """The integral of f from a to b: halves the step until two estimates agree to 40 digits."""
    half, centre = (b - a) / 2, (a + b) / 2
    if half == 0:
        return D(0)

    def node(t):
        e = t.exp()
        sinh, cosh = (e - 1 / e) / 2, (e + 1 / e) / 2
        u = (PI / 2 * sinh).exp()
        tanh = (u - 1 / u) / (u + 1 / u)
        weight = PI / 2 * cosh / (((u + 1 / u) / 2) ** 2)
        return tanh, weight

    previous = None
    h = D(1)
    while True:
        total = D(0)
        k = 0
        while True:
            t = k * h
            x, w = node(t)
            if w < D(10) ** -55 or x == 1:
                break
            total += w * f(centre + half * x)
            if k > 0:
                total += w * f(centre - half * x)
            k += 1
        estimate = total * h * half
        if previous is not None and abs(estimate - previous) <= D(10) ** -40 * abs(estimate):
            return estimate
        previous = estimate
        h /= 2


def from_crown(a, b, x):
    """The length from the crown to the point of the outline at the distance x >= 0 from the centre line."""
    speed = lambda p: ((a * cos(p)) ** 2 + (b * sin(p)) ** 2).sqrt()
    return tanh_sinh(speed, D(0), asin(min(x / a, D(1))))


def arc_length(diameter, height, ly, lz):
    a, b = D(float(diameter)) / 2, D(float(height))
    y, z = D(float(ly)), D(float(lz))
    if (y < 0) != (z < 0):
        return from_crown(a, b, abs(y)) + from_crown(a, b, abs(z))
    return abs(from_crown(a, b, abs(y)) - from_crown(a, b, abs(z)))


if __name__ == "__main__":
    for case in CASES:
        print(" ".join(case), format(arc_length(*case), ".30E"))
