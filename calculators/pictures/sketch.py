"""A type's sketch: its profile drawn as a section of the solid (both halves about the axis) white on black,
lettered with its dimensions, above a white strip with its formula."""

import math

import solids
from svg import CJK, SANS, Svg, lettered

WIDTH, HEIGHT = 278, 267
INK, GROUND, STRIP, STRIP_INK = "#ffffff", "#000000", "#ffffff", "#000000"
GAP = 18  # between stacked dimension lines, and from the part to the first


def sample(segment, step_degrees=3):
    """Points along a segment, its ends included."""
    kind = segment[0]
    if kind == "line":
        return [segment[1], segment[2]]
    if kind == "arc":
        (cx, cy), r, a0, a1 = segment[1:]
        count = max(2, int(abs(a1 - a0) / step_degrees) + 1)
        return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / count)),
                 cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / count))) for k in range(count + 1)]
    p, x0, x1 = segment[1:]
    return [(x, x * x / (2 * p)) for x in (x0 + (x1 - x0) * k / 40 for k in range(41))]


class View:
    """Model to picture: x the radius (the axis at ox), y the height (y = 0 at oy), one scale."""

    def __init__(self, scale, ox, oy):
        self.s, self.ox, self.oy = scale, ox, oy

    def __call__(self, x, y):
        return self.ox + self.s * x, self.oy - self.s * y


def levels(annotations, kinds, side):
    return max([a[-1] for a in annotations if a[0] in kinds.split() and a[-2] == side] + [0])


def anchors(annotations):
    """The points of the model the dimension lines start from: they must be in the picture too."""
    points = []
    for a in annotations:
        if a[0] == "dia":
            points.append((a[2], a[3]))
        elif a[0] == "half":
            points.append((a[2], a[3]))
        elif a[0] == "height":
            points += [(a[2], a[3]), (a[2], a[4])]
        elif a[0] in ("centre",):
            points.append((a[1], a[2]))
        elif a[0] in ("radius", "ray"):
            centre = a[2] if a[0] == "radius" else a[1]
            points.append(centre)
    return points


def fit(points, annotations, box):
    """The view that fits the part and its dimension lines into box (left, top, right, bottom)."""
    left, top, right, bottom = box
    points = list(points) + anchors(annotations)
    xs = [x for x, _ in points] + [-x for x, _ in points]
    ys = [y for _, y in points]
    x_extent = max(abs(x) for x in xs) or 1
    y_lo, y_hi = min(ys), max(ys)
    margin_left = 8 + GAP * levels(annotations, "height", "left") + (14 if levels(annotations, "height", "left") else 0)
    margin_right = 8 + GAP * levels(annotations, "height", "right") + (14 if levels(annotations, "height", "right") else 0)
    margin_top = 16 + GAP * levels(annotations, "dia half", "above")
    margin_bottom = 10 + GAP * levels(annotations, "dia half", "below")
    # The axis stays in the middle of the room the side dimensions leave.
    width = right - left - 2 * max(margin_left, margin_right)
    height = bottom - top - margin_top - margin_bottom
    scale = min(width / (2 * x_extent), height / max(y_hi - y_lo, 1e-9))
    ox = (left + right) / 2
    used = (y_hi - y_lo) * scale
    oy = top + margin_top + (height - used) / 2 + y_hi * scale
    return View(scale, ox, oy), (ox - x_extent * scale, oy - y_hi * scale, ox + x_extent * scale, oy - y_lo * scale)


class Sketch:
    def __init__(self, svg, view, bounds, size=13):
        self.svg, self.view, self.bounds, self.size = svg, view, bounds, size

    def label(self, x, y, text, anchor="middle", size=None):
        family = CJK if any(ord(c) > 0x2E80 for c in text) else SANS
        self.svg.text(x, y, lettered(text), INK, size or self.size, family, anchor, halo=GROUND)

    def profile(self, segments, mirrored=True, width=2):
        for segment in segments:
            points = [self.view(x, y) for x, y in sample(segment)]
            self.svg.polyline(points, INK, width)
            if mirrored:
                self.svg.polyline([(2 * self.view.ox - x, y) for x, y in points], INK, width)

    def axis(self):
        _, top, _, bottom = self.bounds
        self.svg.line(self.view.ox, top - 10, self.view.ox, bottom + 10, INK, 1, dash="10 3 2 3")

    def annotate(self, annotation):
        kind = annotation[0]
        getattr(self, "_" + kind)(*annotation[1:])

    def _dia(self, label, half, y, side, level):
        """A diameter across both halves at height y, drawn above or below the part."""
        x0, y_px = self.view(-half, y)
        x1, _ = self.view(half, y)
        _, top, _, bottom = self.bounds
        line_y = bottom + GAP * level if side == "below" else top - GAP * level
        reach = 3 if side == "below" else -3
        for x in (x0, x1):
            self.svg.line(x, y_px + (2 if side == "below" else -2), x, line_y + reach, INK, 1)
        self.svg.line(x0, line_y, x1, line_y, INK, 1, arrows="12")
        self.label((x0 + x1) / 2, line_y - 3, label)

    def _half(self, label, x, y, side, level):
        """A radius from the axis out to x at height y, drawn above or below the part."""
        x0, y_px = self.view(0, y)
        x1, _ = self.view(x, y)
        _, top, _, bottom = self.bounds
        line_y = bottom + GAP * level if side == "below" else top - GAP * level
        reach = 3 if side == "below" else -3
        self.svg.line(x1, y_px + (2 if side == "below" else -2), x1, line_y + reach, INK, 1)
        self.svg.line(x0, line_y, x1, line_y, INK, 1, arrows="2")
        self.label((x0 + x1) / 2, line_y - 3, label)

    def _height(self, label, x, y0, y1, side, level):
        """A height between y0 and y1 beside the part, extended from the points at radius x."""
        px, p0 = self.view(x, y0)
        _, p1 = self.view(x, y1)
        left, _, right, _ = self.bounds
        if side == "right":
            line_x = right + GAP * level
            start = px + 2
            ext = 3
        else:
            line_x = left - GAP * level
            start = 2 * self.view.ox - px - 2
            ext = -3
        for py in (p0, p1):
            self.svg.line(start, py, line_x + ext, py, INK, 1)
        self.svg.line(line_x, p0, line_x, p1, INK, 1, arrows="12")
        self.label(line_x + (4 if side == "right" else -4), (p0 + p1) / 2 + 5, label,
                   "start" if side == "right" else "end")

    def _slant(self, label, p, q, offset, unused_side=None, unused_level=None):
        """A length along a slant line, drawn parallel to it `offset` pixels out."""
        x0, y0 = self.view(*p)
        x1, y1 = self.view(*q)
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = dy / length, -dx / length  # the outer side of a line going out and up
        if nx < 0:
            nx, ny = -nx, -ny
        a = (x0 + nx * offset, y0 + ny * offset)
        b = (x1 + nx * offset, y1 + ny * offset)
        self.svg.line(x0 + nx * 2, y0 + ny * 2, a[0] + nx * 3, a[1] + ny * 3, INK, 1)
        self.svg.line(x1 + nx * 2, y1 + ny * 2, b[0] + nx * 3, b[1] + ny * 3, INK, 1)
        self.svg.line(a[0], a[1], b[0], b[1], INK, 1, arrows="12")
        self.label((a[0] + b[0]) / 2 + nx * 10, (a[1] + b[1]) / 2 + ny * 10 + 5, label)

    def _radius(self, label, centre, r, angle, reach, unused=None):
        """A radius: an arrow onto the arc at `angle`, its leader going on `reach` pixels (outwards when
        positive, from the centre when 0)."""
        cx, cy = self.view(*centre)
        a = math.radians(angle)
        ax, ay = cx + r * self.view.s * math.cos(a), cy - r * self.view.s * math.sin(a)
        ux, uy = math.cos(a), -math.sin(a)
        if reach == 0:
            self.svg.line(cx, cy, ax, ay, INK, 1, arrows="2")
            # Beside the line: a label as long as "r=d1/2" reaches from the side it stands on, not across.
            side = -uy
            anchor = "end" if side < -0.3 else "start" if side > 0.3 else "middle"
            self.label((cx + ax) / 2 - uy * 9, (cy + ay) / 2 + ux * 9 + 4, label, anchor)
        else:
            ex, ey = ax + ux * reach, ay + uy * reach
            self.svg.line(ex, ey, ax, ay, INK, 1, arrows="2")
            self.label(ex + ux * 8, ey + uy * 8 + 5, label)

    def _label(self, text, x, y, dx, dy, anchor="middle"):
        px, py = self.view(x, y)
        self.label(px + dx, py + dy, text, anchor)

    def _centre(self, x, y):
        """The centre of an arc, on both halves."""
        px, py = self.view(x, y)
        for cx in (px, 2 * self.view.ox - px):
            self.svg.line(cx - 3, py, cx + 3, py, INK, 1)
            self.svg.line(cx, py - 3, cx, py + 3, INK, 1)

    def _angle(self, label, centre, radius_px, a0, a1):
        """An angle marked by an arc about a centre, with an arrow at its end."""
        cx, cy = self.view(*centre)
        points = [(cx + radius_px * math.cos(math.radians(a)), cy - radius_px * math.sin(math.radians(a)))
                  for a in (a0 + (a1 - a0) * k / 20 for k in range(21))]
        self.svg.polyline(points, INK, 1)
        self.svg.arrow(points[-2][0], points[-2][1], points[-1][0], points[-1][1], INK)
        mid = math.radians((a0 + a1) / 2)
        self.label(cx + (radius_px + 9) * math.cos(mid), cy - (radius_px + 9) * math.sin(mid) + 5, label)

    def _ray(self, centre, r, angle):
        """A thin line from an arc's centre to the arc, at an angle."""
        cx, cy = self.view(*centre)
        a = math.radians(angle)
        self.svg.line(cx, cy, cx + r * self.view.s * math.cos(a), cy - r * self.view.s * math.sin(a), INK, 1,
                      dash="3 2")


def strip_height(lines):
    return 10 + 16 * len(lines)


def draw_sketch(description, profile, annotations, formula, bpp=4, extras=(), mirrored=True, outline=True):
    """The picture of a type: the profile, its dimensions and the formula strip."""
    svg = Svg(WIDTH, HEIGHT, bpp, description)
    strip = strip_height(formula)
    sketch_bottom = HEIGHT - strip
    svg.rect(0, 0, WIDTH, sketch_bottom, GROUND)
    svg.rect(0, sketch_bottom, WIDTH, strip, STRIP)
    points = [p for segment in profile for p in sample(segment)]
    for extra in extras:
        if extra[0] == "points":
            points += extra[1]
    view, bounds = fit(points, annotations, (6, 6, WIDTH - 6, sketch_bottom - 4))
    sketch = Sketch(svg, view, bounds)
    if mirrored:
        sketch.axis()
    if outline:
        sketch.profile(profile, mirrored)
    for extra in extras:
        if extra[0] == "draw":
            extra[1](sketch)
    for annotation in annotations:
        sketch.annotate(annotation)
    strip_lines(svg, formula, sketch_bottom + 19)
    return svg


def strip_lines(svg, lines, baseline):
    """The formula's lines, and notes in Chinese (starting with '#'), from a baseline down."""
    run = []
    for number, line in enumerate(lines + ["#"]):
        if line.startswith("#"):
            if run:
                svg.formula(run, WIDTH / 2, baseline + 16 * (number - len(run)), STRIP_INK)
                run = []
            if line[1:]:
                svg.text(WIDTH / 2, baseline + 16 * number, line[1:], STRIP_INK, 12, CJK, "middle")
        else:
            run.append(line)


def draw_thumbnail(svg, profile, box, number, mirrored=True, extras=(), outline=True):
    """A small sketch of a type without its dimensions, for the index pages."""
    left, top, right, bottom = box
    points = [p for segment in profile for p in sample(segment)]
    for extra in extras:
        if extra[0] == "points":
            points += extra[1]
    view, bounds = fit(points, [], (left + 4, top + 16, right - 4, bottom - 4))
    sketch = Sketch(svg, view, bounds, size=10)
    if outline:
        sketch.profile(profile, mirrored, width=1.5)
    for extra in extras:
        if extra[0] == "draw":
            extra[1](sketch)
    svg.text(left + 4, top + 13, "%d" % number, "#ffff00", 12, SANS, weight="bold")
