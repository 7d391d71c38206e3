"""The bounds the fitting dialogs' tests cross, worked out here apart from the modules' code.

    python3 bounds.py

Each value comes from the part's geometry as the dialog describes it, written afresh in Python (sin(a + b)
in place of cos(pi/2 - a - b), the slope of hmax - h found from two points); the tests quote the numbers
printed here.
"""
from math import atan, cos, degrees, radians, sin, sqrt, tan


def frustum_tube(D, d, H, r, h, beta):
    """A tube r in radius whose axis leaves the frustum's axis at the height h at beta degrees.

    a is the half apex angle of the cone the frustum is cut from. hmax bounds h from above, hmin from
    below; hmax is evaluated at the given h."""
    a = atan((D - d) / (2 * H))
    b = radians(beta)
    q = (D / 2 - h * tan(a)) / (tan(a) + tan(b))
    r_side = r * cos(a) / sin(a + b)
    return a, H - q - r_side, r_side - (D / 2 - r_side * tan(a)) / tan(b)


def crossing(D, d, H, r, beta):
    """The h at which hmax(h) = h: hmax - h is linear in h."""
    at0 = frustum_tube(D, d, H, r, 0, beta)[1]
    at1 = frustum_tube(D, d, H, r, 1, beta)[1] - 1
    return at0 / (at0 - at1)


def reach(D, d, H, r):
    """How far a tube r in radius reaches up and down the frustum's side: r sin a."""
    a = atan((D - d) / (2 * H))
    return a, r * sin(a)


def half_chord(R, t):
    """Half the chord of a sphere R in radius at the depth t."""
    return sqrt(t * (2 * R - t))


bo07 = dict(D=1624, d=1024, H=1350, r=213, beta=35)
a, hmax, hmin = frustum_tube(h=91.8417, **bo07)
print(f"BO07 defaults: a = {degrees(a):.6f} deg, hmax = {hmax:.10f}, hmin = {hmin:.10f}")
print(f"BO07 h = 300: hmax = {frustum_tube(h=300, **bo07)[1]:.10f}")
print(f"BO07 hmax(h) = h at h = {crossing(**bo07):.10f}")
for h in (247.43, 247.44):
    top = frustum_tube(h=h, **bo07)[1]
    print(f"BO07 h = {h}: hmax - h = {top - h:+.6f}, hmax = {top:.6f}")
for h in (-788.30, -788.31):
    print(f"BO07 h = {h}: hmin - h = {hmin - h:+.6f}")
for beta in (0.5, 89.5):
    _, top, bottom = frustum_tube(D=1624, d=1024, H=1350, r=213, h=91.8417, beta=beta)
    print(f"BO07 beta = {beta}: hmax = {top:.4f}, hmin = {bottom:.4f}")
for h in (-1, 0):
    _, top, bottom = frustum_tube(D=1624, d=1024, H=1350, r=213, h=h, beta=0.5)
    print(f"BO07 beta = 0.5, h = {h}: hmax = {top:.4f}, hmin = {bottom:.4f}")
_, top, bottom = frustum_tube(D=1624, d=0, H=1350, r=213, h=91.8417, beta=35)
print(f"BO07 cone, d = 0: hmax = {top:.4f}, hmin = {bottom:.4f}")

for name, d in (("BO06", 1024), ("BO08", 560), ("BO06 cone, d = 0", 0)):
    a, s = reach(1624, d, 1350, 213)
    print(f"{name}: a = {degrees(a):.6f} deg, s = {s:.10f}, H - s = {1350 - s:.10f}")

print(f"NU04 defaults: half chord at t = 162.5: {half_chord(4634, 162.5):.10f}")
print(f"NU04 E = -162.5: half chord at t = 325: {half_chord(4634, 325):.10f}")
