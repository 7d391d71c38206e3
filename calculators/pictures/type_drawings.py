"""What each type's picture shows: the dimensions it is drawn with, the dimension lines lettered as the
program's rows, and the formula of its strip (a line starting with '#' is a note in Chinese)."""

import math

import solids

rise = solids.rise


def D(label, half, y, side="below", level=1):
    return ("dia", label, half, y, side, level)


def H(label, x, y0, y1, side="right", level=1):
    return ("height", label, x, y0, y1, side, level)


def S(label, p, q, offset=12):
    return ("slant", label, p, q, offset)


def R(label, centre, r, angle, reach=16):
    return ("radius", label, centre, r, angle, reach)


def C(x, y):
    return ("centre", x, y)


def L(text, x, y, dx=0, dy=0, anchor="middle"):
    return ("label", text, x, y, dx, dy, anchor)


def A(label, centre, radius_px, a0, a1):
    return ("angle", label, centre, radius_px, a0, a1)


def ray(centre, r, angle):
    return ("ray", centre, r, angle)


def ellipse(half, y, ratio=0.28, dash=None):
    """A circle of the solid seen slightly from above, drawn as an ellipse about the axis."""
    def draw(sketch):
        x, py = sketch.view(0, y)
        rx = half * sketch.view.s
        sketch.svg.ellipse(x, py, rx, rx * ratio, "#ffffff", 1.5, dash=dash)
    return [("draw", draw), ("points", [(half, y), (-half, y), (0, y + half * ratio), (0, y - half * ratio)])]


def circle(centre, r):
    """A whole circle, dashed: the sphere a cap or a zone is cut from."""
    def draw(sketch):
        x, y = sketch.view(*centre)
        sketch.svg.ellipse(x, y, r * sketch.view.s, r * sketch.view.s, "#ffffff", 1, dash="6 3")
    cx, cy = centre
    return [("draw", draw), ("points", [(cx, cy + r), (cx, cy - r), (cx + r, cy)])]


def sphere_radius(chord, height):
    return (chord * chord / 4 + height * height) / (2 * height)


# ---------------------------------------------------------------------------------------------------------
# KELDA: n -> (dimensions, annotations, formula, description)

def kelda(n):
    """The picture of KELDA's type n."""
    def corner_r(v):
        return (v["d2"] - v["d1"]) / 2

    by_type = {
        1: ({"d": 100, "h": 70}, lambda v: [D("d", 50, 0), H("h", 50, 0, 70)],
            ["D=√{d²+4dh}"], "cylindrical cup"),
        2: ({"d1": 70, "d2": 100, "h": 50},
            lambda v: [D("d1", 35, 0), D("d2", 50, 65, "above"), H("h", 50, 15, 65), R("r", (35, 15), 15, -45)],
            ["D=√{d1²+4d2h+2πrd1+8r²}", "r=(d2−d1)/2"], "cup with bottom corners of radius r"),
        3: ({"d1": 70, "d2": 110, "h": 60},
            lambda v: [D("d1", 35, 0), D("d2", 55, 60, "above"), H("h", 35, 0, 60, "left")],
            ["D=√{4d1h+d2²}"], "cup with a narrow flat flange"),
        4: ({"d1": 60, "d2": 90, "d3": 130, "h": 45},
            lambda v: [D("d1", 30, 0), D("d2", 45, 15, "below", 2), D("d3", 65, 60, "above"),
                       H("h", 45, 15, 60, "left"), R("r", (30, 15), 15, -45)],
            ["D=√{d1²+2πrd1+8r²+4d2h+d3²−d2²}", "r=(d2−d1)/2"], "cup with bottom corners and a flat flange"),
        5: ({"d1": 60, "d2": 120},
            lambda v: [D("d1", 30, 0), D("d2", 60, 30, "above"), R("r", (30, 15), 15, -45),
                       R("r", (60, 15), 15, 135, 14)],
            ["D=√{d1²+2πr(d1+d2)}", "r=(d2−d1)/4"], "shallow dish with a convex and a concave arc"),
        6: ({"d1": 60, "d2": 90, "h": 45},
            lambda v: [D("d1", 30, 0), D("d2", 45, 15, "below", 2), H("h", 45, 15, 60, "left"),
                       R("r", (30, 15), 15, -45), R("r", (60, 60), 15, 135, 14)],
            ["D=√{d1²+4d2h+2πr(d1+d2)+4πr²}", "r=(d2−d1)/2"], "cup with bottom corners and an outward rim arc"),
        7: ({"d1": 60, "d2": 110, "l": 55},
            lambda v: [D("d1", 30, 0), D("d2", 55, rise(55, 25), "above"), S("l", (30, 0), (55, rise(55, 25)))],
            ["D=√{d1²+2l(d1+d2)}"], "conical cup"),
        8: ({"d1": 50, "d2": 80, "d3": 140, "h": 40},
            lambda v: [D("d1", 25, 0), D("d2", 40, 15, "below", 2), D("d3", 70, 70, "above"),
                       H("h", 40, 15, 55, "left"), R("r", (25, 15), 15, -45), R("r", (55, 55), 15, 135, 14)],
            ["D=√{d1²+4d2h+2πr(d1+d2)+4πr²", "+d3²−d2²−4rd2−4r²}", "r=(d2−d1)/2"],
            "cup with bottom corners, an outward arc and a flat flange"),
        9: ({"d1": 60, "d2": 100, "h1": 40, "h2": 40},
            lambda v: [D("d1", 30, 0), D("d2", 50, 80, "above"), H("h1", 30, 0, 40, "left"),
                       H("h2", 50, 40, 80)],
            ["D=√{d2²+4(d1h1+d2h2)}"], "stepped cup"),
        10: ({"d1": 50, "d2": 80, "d3": 120, "h1": 35, "h2": 30},
             lambda v: [D("d1", 25, 0), D("d2", 40, 35, "below", 2), D("d3", 60, 65, "above"),
                        H("h1", 25, 0, 35, "left"), H("h2", 40, 35, 65, "left", 2)],
             ["D=√{d3²+4(d1h1+d2h2)}"], "stepped cup with a flat flange"),
        11: ({"d1": 50, "d2": 70, "d3": 130, "h1": 40, "l": 40},
             lambda v: [D("d1", 25, 0), D("d2", 35, 10, "below", 2), D("d3", 65, 50 + rise(40, 30), "above"),
                        H("h1", 35, 10, 50, "left"), S("l", (35, 50), (65, 50 + rise(40, 30))),
                        R("r", (25, 10), 10, -45)],
             ["D=√{d1²+2πrd1+8r²+4d2h1+2l(d2+d3)}", "r=(d2−d1)/2"], "cup with bottom corners and a conical flange"),
        12: ({"d1": 60, "d2": 120, "h": 50, "l": 40},
             lambda v: [D("d1", 30, 0), D("d2", 60, 50 + rise(40, 30), "above"), H("h", 30, 0, 50, "left"),
                        S("l", (30, 50), (60, 50 + rise(40, 30)))],
             ["D=√{d1²+4d1h+2l(d1+d2)}"], "cup with a conical flange"),
        13: ({"d": 80, "r": 20}, lambda v: [D("d", 40, 0), R("r", (40, 20), 20, -45)],
             ["D=√{d²+2r(πd+4r)}"], "shallow dish with a rim of radius r"),
        14: ({"d1": 40, "d2": 60, "d3": 110, "h1": 30, "h2": 25, "l": 35},
             lambda v: [D("d1", 20, 0), D("d2", 30, 30, "below", 2), D("d3", 55, 55 + rise(35, 25), "above"),
                        H("h1", 20, 0, 30, "left"), H("h2", 30, 30, 55, "left", 2),
                        S("l", (30, 55), (55, 55 + rise(35, 25)))],
             ["D=√{d2²+4(d1h1+d2h2)+2l(d2+d3)}"], "stepped cup with a conical flange"),
        15: ({"d1": 60, "d2": 90, "d3": 140, "l": 40},
             lambda v: [D("d1", 30, 0), D("d2", 45, 15, "below", 2), D("d3", 70, 15 + rise(40, 25), "above"),
                        S("l", (45, 15), (70, 15 + rise(40, 25))), R("r", (30, 15), 15, -45)],
             ["D=√{d1²+2πrd1+8r²+2l(d2+d3)}", "r=(d2−d1)/2"], "dish with bottom corners and a conical flange"),
        16: ({"d1": 50, "d2": 90, "d3": 130, "l": 45},
             lambda v: [D("d1", 25, 0), D("d2", 45, rise(45, 20), "above"), D("d3", 65, rise(45, 20), "above", 2),
                        S("l", (25, 0), (45, rise(45, 20)))],
             ["D=√{d1²+2l(d1+d2)+d3²−d2²}"], "conical cup with a flat flange"),
        17: ({"d1": 50, "d2": 90, "h": 40, "l": 40},
             lambda v: [D("d1", 25, 0), D("d2", 45, rise(40, 20) + 40, "above"),
                        H("h", 45, rise(40, 20), rise(40, 20) + 40), S("l", (25, 0), (45, rise(40, 20)))],
             ["D=√{d1²+2l(d1+d2)+4d2h}"], "conical lower part under a cylinder"),
        18: ({"d": 80, "h": 50, "l": 60},
             lambda v: [D("d", 40, rise(60, 40) + 50, "above"), H("h", 40, rise(60, 40), rise(60, 40) + 50),
                        S("l", (0, 0), (40, rise(60, 40)))],
             ["D=√{2d(l+2h)}"], "cylinder on a pointed cone"),
        19: ({"d": 100, "l": 70}, lambda v: [D("d", 50, rise(70, 50), "above"), S("l", (0, 0), (50, rise(70, 50)))],
             ["D=√{2dl}"], "pointed cone"),
        20: ({"d1": 60, "d2": 100, "h": 40, "l": 50},
             lambda v: [D("d1", 30, 40, "below"), D("d2", 50, 80, "above"), H("h", 30, 40, 80),
                        S("l", (0, 0), (30, 40))],
             ["D=√{d2²−d1²+4d1(h+l/2)}"], "cylinder with a flat flange on a pointed cone"),
        21: ({"d": 100}, lambda v: [D("d", 50, 50, "above"), C(0, 50), R("r=d/2", (0, 50), 50, -35, 0)],
             ["D=√{2d²}"], "hemisphere"),
        22: ({"d": 100, "h": 30},
             lambda v: [D("d", 50, 30, "above"), H("h", 50, 0, 30), C(0, sphere_radius(100, 30)),
                        R("r", (0, sphere_radius(100, 30)), sphere_radius(100, 30), -62, 0)],
             ["D=√{d²+4h²}=√{8rh}"], "spherical cap; r is the sphere's radius"),
        23: ({"d1": 60, "d2": 100},
             lambda v: [D("d1", 30, 30, "below"), D("d2", 50, 30, "above"), C(0, 30), R("r=d1/2", (0, 30), 30, -35, 0)],
             ["D=√{d1²+d2²}"], "hemisphere with a flat flange"),
        24: ({"d1": 60, "d2": 100, "h": 20},
             lambda v: [D("d1", 30, 20, "below"), D("d2", 50, 20, "above"), H("h", 30, 0, 20, "left")],
             ["D=√{d2²+4h²}"], "spherical cap with a flat flange"),
        25: ({"d": 80, "h": 50},
             lambda v: [D("d", 40, 90, "above"), H("h", 40, 40, 90), C(0, 40), R("r=d/2", (0, 40), 40, -35, 0)],
             ["D=√{2(d²+2dh)}"], "hemisphere under a cylinder"),
        26: ({"d1": 60, "d2": 100, "h": 40},
             lambda v: [D("d1", 30, 30, "below"), D("d2", 50, 70, "above"), H("h", 30, 30, 70, "left"), C(0, 30),
                        R("r=d1/2", (0, 30), 30, -35, 0)],
             ["D=√{d1²+d2²+4d1h}"], "hemisphere under a cylinder, with a flat flange"),
        27: ({"d": 80, "h1": 20, "h2": 40},
             lambda v: [D("d", 40, 60, "above"), H("h1", 40, 0, 20), H("h2", 40, 20, 60)],
             ["D=√{d²+4(h1²+dh2)}"], "spherical cap under a cylinder"),
        28: ({"d1": 60, "d2": 110, "h1": 20, "h2": 30},
             lambda v: [D("d1", 30, 20, "below"), D("d2", 55, 50, "above"), H("h1", 30, 0, 20, "left"),
                        H("h2", 30, 20, 50, "left")],
             ["D=√{d2²+4(h1²+d1h2)}"], "cap under a cylinder, with a flat flange"),
        29: ({"d1": 60, "d2": 110, "h": 30, "l": 40},
             lambda v: [D("d1", 30, 30, "below"), D("d2", 55, 60 + rise(40, 25), "above"), H("h", 30, 30, 60, "left"),
                        S("l", (30, 60), (55, 60 + rise(40, 25))), C(0, 30), R("r=d1/2", (0, 30), 30, -35, 0)],
             ["D=1.414√{d1²+2d1h+l(d1+d2)}"], "hemisphere under a cylinder, with a conical flange"),
        30: ({"d1": 60, "d2": 110, "l": 40},
             lambda v: [D("d1", 30, 30, "below"), D("d2", 55, 30 + rise(40, 25), "above"),
                        S("l", (30, 30), (55, 30 + rise(40, 25))), C(0, 30), R("r=d1/2", (0, 30), 30, -35, 0)],
             ["D=√{2(d1²+l(d1+d2))}"], "hemisphere with a conical flange"),
        31: ({"d1": 100, "d2": 180, "h": 20, "l": 50},
             lambda v: [D("d1", 50, 20, "below"), D("d2", 90, 20 + rise(50, 40), "above"), H("h", 50, 0, 20, "left"),
                        S("l", (50, 20), (90, 20 + rise(50, 40)))],
             ["D=√{d1²+4h²+2l(d1+d2)}"], "shallow cap with a conical flange"),
        32: ({"d1": 60, "d2": 110, "h1": 15, "h2": 30, "l": 40},
             lambda v: [D("d1", 30, 15, "below"), D("d2", 55, 45 + rise(40, 25), "above"),
                        H("h1", 30, 0, 15, "left"), H("h2", 30, 15, 45, "left"),
                        S("l", (30, 45), (55, 45 + rise(40, 25)))],
             ["D=√{d1²+4[h1²+d1h2+(l/2)(d1+d2)]}"], "cap under a cylinder, with a conical flange"),
    }
    v, annotations, formula, description = by_type[n]
    return {"profile": solids.kelda_profile(n, v), "annotations": annotations(v), "formula": formula,
            "description": "KELDA type %d: %s" % (n, description), "extras": [], "mirrored": True}


# ---------------------------------------------------------------------------------------------------------
# KELMO: types 1 to 25 are sketches; 26 and 27 are texts (see make_pictures.py).

RADIANS = "#α、β以弧度输入"


def kelmo(n):
    """The picture of KELMO's type n (1 to 25)."""
    deg = math.degrees
    a15, b15 = 0.75, 0.45  # α and β the arcs of types 15 and 17 are drawn with, in radians
    by_type = {
        1: ({"d": 100}, lambda v: [D("d", 50, 0)], ["f=πd²/4"], "flat disc", ellipse(50, 0, 0.35)),
        2: ({"d1": 56, "d2": 100}, lambda v: [D("d1", 28, 0, "above"), D("d2", 50, 0)], ["f=π(d2²−d1²)/4"],
            "flat ring", ellipse(50, 0, 0.35) + ellipse(28, 0, 0.35)),
        3: ({"d": 80, "h": 100}, lambda v: [D("d", 40, 100, "above"), H("h", 40, 0, 100)], ["f=πdh"], "tube",
            ellipse(40, 100) + ellipse(40, 0, dash="4 3")),
        5: ({"d": 100, "l": 70}, lambda v: [D("d", 50, 0), S("l", (50, 0), (0, rise(70, 50)))], ["f=πdl/2"],
            "pointed cone with its slant length", ellipse(50, 0, dash="4 3")),
        6: ({"d": 100, "h": 60}, lambda v: [D("d", 50, 0), H("h", 0, 0, 60)], ["f=(πd/4)√{d²+4h²}"],
            "pointed cone with its height", ellipse(50, 0, dash="4 3")),
        7: ({"d1": 60, "d2": 100, "l": 50},
            lambda v: [D("d1", 30, 0), D("d2", 50, rise(50, 20), "above"), S("l", (30, 0), (50, rise(50, 20)))],
            ["f=πl(d1+d2)/2"], "frustum with its slant length",
            ellipse(50, rise(50, 20)) + ellipse(30, 0, dash="4 3")),
        8: ({"d1": 60, "d2": 100, "h": 45},
            lambda v: [D("d1", 30, 0), D("d2", 50, 45, "above"), H("h", 50, 0, 45)],
            ["f=(π/2)(d1+d2)√{h²+((d2−d1)/2)²}"], "frustum with its height",
            ellipse(50, 45) + ellipse(30, 0, dash="4 3")),
        9: ({"d": 100}, lambda v: [D("d", 50, 50, "above"), H("d/2", 50, 0, 50)], ["f=πd²/2"], "hemisphere",
            ellipse(50, 50)),
        10: ({"r": 50, "h": 30},
             lambda v: [H("h", math.sqrt(2 * 50 * 30 - 900), 0, 30), C(0, 50), R("r", (0, 50), 50, -120, 0)],
             ["f=2πrh"], "spherical cap with the sphere's radius", circle((0, 50), 50)),
        11: ({"d": 80, "h": 20}, lambda v: [D("d", 40, 20, "above"), H("h", 40, 0, 20)], ["f=π(4h²+d²)/4"],
             "spherical cap with its chord", ellipse(40, 20)),
        12: ({"d": 60, "h": 90}, lambda v: [D("d", 30, 90, "above"), H("h", 30, 0, 90)], ["f=πdh"],
             "tube with a hemispherical bottom", ellipse(30, 90)),
        13: ({"r": 50, "h": 50},
             lambda v: [H("h", 50 * math.cos(math.asin(0.5)), -25, 25), C(0, 0), R("r", (0, 0), 50, 160, 0)],
             ["f=2πrh"], "spherical zone", circle((0, 0), 50)),
        14: ({"d": 80, "r": 20}, lambda v: [D("d", 40, 0), C(40, 20), R("r", (40, 20), 20, -45)],
             ["f=π(2πrd+8r²)/4"], "quarter convex ring"),
        15: ({"d": 100, "r": 40, "α": a15, "β": b15},
             lambda v: [D("d", 50, 40, "below"), C(50, 40), ray((50, 40), 40, -90),
                        ray((50, 40), 40, deg(b15) - 90), ray((50, 40), 40, deg(a15 + b15) - 90),
                        A("β", (50, 40), 22, -90, deg(b15) - 90), A("α", (50, 40), 30, deg(b15) - 90,
                                                                        deg(a15 + b15) - 90),
                        L("r", 50 + 40 * math.sin(b15 + a15), 40 - 40 * math.cos(b15 + a15), 8, 0, "start")],
             ["f=πdrα+2πr²[cosβ−cos(α+β)]", RADIANS], "convex ring arc of angle α from angle β"),
        16: ({"d": 120, "r": 20}, lambda v: [D("d", 60, 0), C(60, 20), R("r", (60, 20), 20, -135, 0)],
             ["f=π(2πrd−8r²)/4"], "quarter concave ring"),
        17: ({"d": 120, "r": 40, "α": a15, "β": b15},
             lambda v: [D("d", 60, 40, "below"), C(60, 40), ray((60, 40), 40, -90),
                        ray((60, 40), 40, -90 - deg(b15)), ray((60, 40), 40, -90 - deg(a15 + b15)),
                        A("β", (60, 40), 22, -90, -90 - deg(b15)),
                        A("α", (60, 40), 30, -90 - deg(b15), -90 - deg(a15 + b15)),
                        L("r", 60 - 40 * math.sin(b15 + a15), 40 - 40 * math.cos(b15 + a15), -8, 0, "end")],
             ["f=πdrα−2πr²[cosβ−cos(α+β)]", RADIANS], "concave ring arc of angle α from angle β"),
        18: ({"d": 100, "r": 20}, lambda v: [D("d", 50, 0), C(50, 0), R("r", (50, 0), 20, 60, 0)], ["f=π²dr"],
             "half torus"),
        19: ({"d": 100, "r": 20}, lambda v: [D("d", 50, 0), C(50, 0), R("r", (50, 0), 20, 60, 0)],
             ["f=π²dr+π(d−2r)²/4"], "dish: flat bottom and a half-round rim"),
        20: ({"d": 100, "r": 15}, lambda v: [D("d", 50, 15, "above"), C(50, 15), R("r", (50, 15), 15, -60, 0)],
             ["f=π²dr"], "ring of two arcs between its rims"),
        21: ({"d": 100, "r": 25}, lambda v: [D("d", 50, 0), C(50, 0), R("r", (50, 0), 25, 0, 0),
                                              ray((50, 0), 25, 45), ray((50, 0), 25, -45), L("90°", 50, 0, 10, -9, "start")],
             ["f=π²r(d/2+0.9r)"], "ring whose section is a 90-degree arc"),
        22: ({"d": 80, "r": 25}, lambda v: [D("d", 40, 0), C(40, 0), R("r", (40, 0), 25, 30, 0)],
             ["f=2π²r(d/2+0.637r)"], "ring whose section is an outward semicircle"),
        23: ({"d": 120, "r": 25}, lambda v: [D("d", 60, 0), C(60, 0), R("r", (60, 0), 25, 150, 0)],
             ["f=2π²r(d/2−0.637r)"], "ring whose section is an inward semicircle"),
        24: ({"r": 40, "h": 30}, lambda v: [("half", "r", 40, 30, "above", 1), H("h", 40, 0, 30)],
             ["f=(2π/3p)[√{(r²+p²)³}−p³]", "p=r²/(2h)"], "paraboloid", ellipse(40, 30)),
        25: ({"r1": 20, "r2": 40, "h": 30},
             lambda v: [("half", "r1", 20, 10, "below", 1), ("half", "r2", 40, 40, "above", 1), H("h", 40, 10, 40)],
             ["f=(2π/3p)[√{(r2²+p²)³}−√{(p²+r1²)³}]", "p=(r2²−r1²)/(2h)"], "paraboloid frustum",
             ellipse(40, 40) + ellipse(20, 10, dash="4 3")),
    }
    entry = by_type[n]
    v, annotations, formula, description = entry[:4]
    extras = entry[4] if len(entry) > 4 else []
    # A disc and a ring are drawn by their circles alone: their section is a line on the ground.
    flat = n in (1, 2)
    return {"profile": solids.kelmo_profile(n, v), "annotations": annotations(v), "formula": formula,
            "description": "KELMO type %d: %s" % (n, description), "extras": extras, "mirrored": True,
            "outline": not flat}


def kelmo_oblique_tube():
    """Type 4: a tube cut obliquely, seen from the side: heights h1 and h2 at its two sides."""
    d, h1, h2 = 80, 40, 90
    profile = [solids.line((-40, 0), (-40, h1)), solids.line((-40, h1), (40, h2)), solids.line((40, h2), (40, 0))]
    return {"profile": profile,
            "annotations": [D("d", 40, 0), H("h1", 40, 0, h1, "left"), H("h2", 40, 0, h2, "right")],
            "formula": ["f=πd(h1+h2)/2"], "description": "KELMO type 4: tube of diameter d cut obliquely",
            "extras": ellipse(40, 0), "mirrored": False}
