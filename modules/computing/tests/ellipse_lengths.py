#!/usr/bin/python3
"""The lengths of arcs of an elliptical head, to 30 digits: the expected values of the ellipse test.

The head is the upper half of the ellipse x = a cos t, y = b sin t with a = D/2 and b = H; the arc runs
between the points at x = Ly and x = Lz, that is between t = acos(2 Ly / D) and t = acos(2 Lz / D). Its
length is the integral of sqrt((a sin t)^2 + (b cos t)^2) dt between them, taken here with double
exponential (tanh-sinh) quadrature in 50-digit decimals: nothing of the host's geometry library is used.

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
    return cos(PI / 2 - x)


def acos(c):
    """Newton's method on cos(t) = c, from the bisection's start; exact at the ends."""
    if c == 1:
        return D(0)
    if c == -1:
        return PI
    lo, hi = D(0), PI
    for _ in range(60):  # bisection close enough for Newton to take over
        mid = (lo + hi) / 2
        if cos(mid) > c:
            lo = mid
        else:
            hi = mid
    t = (lo + hi) / 2
    for _ in range(20):
        t = t + (cos(t) - c) / sin(t)
    return t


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


def arc_length(diameter, height, ly, lz):
    a, b = D(diameter) / 2, D(height)
    t1, t2 = acos(2 * D(ly) / D(diameter)), acos(2 * D(lz) / D(diameter))
    speed = lambda t: ((a * sin(t)) ** 2 + (b * cos(t)) ** 2).sqrt()
    return tanh_sinh(speed, min(t1, t2), max(t1, t2))


if __name__ == "__main__":
    for case in CASES:
        print(" ".join(case), format(arc_length(*case), ".30E"))
