"""A small SVG writer for the calculators' pictures: shapes, texts in the pictures' fonts, dimension lines,
and formulas set in a monospaced face with their radicals drawn."""

import math
from xml.sax.saxutils import escape

MONO = "DejaVu Sans Mono"
SANS = "DejaVu Sans"
CJK = "WenQuanYi Micro Hei"
CONDENSED = "DejaVu Sans Condensed"
MONO_ADVANCE = 0.602  # DejaVu Sans Mono's advance, in ems

SUBSCRIPTS = str.maketrans("0123456789", "₀₁₂₃₄₅₆₇₈₉")


def lettered(text):
    """Digits right after a dimension's letter as subscripts: "d1" reads d₁, "4d2h" reads 4d₂h."""
    out = []
    for i, c in enumerate(text):
        if c.isdigit() and i > 0 and text[i - 1] in "dhlrf":
            out.append(c.translate(SUBSCRIPTS))
        else:
            out.append(c)
    return "".join(out)


def n(value):
    """A coordinate as short as it can be written."""
    text = "%.2f" % value
    return text.rstrip("0").rstrip(".") if "." in text else text


class Svg:
    def __init__(self, width, height, bpp, description):
        self.width, self.height = width, height
        self.parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
                      'data-bpp="%d">' % (width, height, width, height, bpp),
                      "  <desc>%s</desc>" % escape(description)]

    def add(self, element):
        self.parts.append("  " + element)

    def rect(self, x, y, w, h, fill, stroke=None, width=1):
        stroke_attrs = ' stroke="%s" stroke-width="%s"' % (stroke, n(width)) if stroke else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (n(x), n(y), n(w), n(h), fill, stroke_attrs))

    def line(self, x0, y0, x1, y1, colour, width=1, dash=None, arrows=""):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (n(x0), n(y0), n(x1), n(y1), colour, n(width), extra))
        if "1" in arrows:
            self.arrow(x1, y1, x0, y0, colour)
        if "2" in arrows:
            self.arrow(x0, y0, x1, y1, colour)

    def polyline(self, points, colour, width=2, fill="none", closed=False):
        tag = "polygon" if closed else "polyline"
        self.add('<%s points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                 'stroke-linecap="round"/>' % (tag, " ".join("%s,%s" % (n(x), n(y)) for x, y in points), fill,
                                               colour, n(width)))

    def ellipse(self, cx, cy, rx, ry, colour, width=1, fill="none", dash=None):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (n(cx), n(cy), n(rx), n(ry), fill, colour, n(width), extra))

    def arrow(self, x_from, y_from, x_to, y_to, colour, length=7, half=2.5):
        """An arrow head at (x_to, y_to), pointing away from (x_from, y_from)."""
        dx, dy = x_to - x_from, y_to - y_from
        norm = math.hypot(dx, dy) or 1
        ux, uy = dx / norm, dy / norm
        bx, by = x_to - ux * length, y_to - uy * length
        points = [(x_to, y_to), (bx - uy * half, by + ux * half), (bx + uy * half, by - ux * half)]
        self.add('<polygon points="%s" fill="%s"/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in points), colour))

    def text(self, x, y, text, colour, size=13, family=SANS, anchor="start", weight=None, style=None, halo=None):
        """A text; with a halo, a rim of that colour under its letters hides the lines they stand on."""
        extra = ""
        if anchor != "start":
            extra += ' text-anchor="%s"' % anchor
        if weight:
            extra += ' font-weight="%s"' % weight
        if style:
            extra += ' font-style="%s"' % style
        if halo:
            extra += ' stroke="%s" stroke-width="3" stroke-linejoin="round" paint-order="stroke"' % halo
        # Blanks count: lines are indented with them.
        self.add('<text x="%s" y="%s" fill="%s" font-family="%s" font-size="%s"%s xml:space="preserve">%s</text>'
                 % (n(x), n(y), colour, family, n(size), extra, escape(text)))

    def formula(self, lines, x_centre, y_first, colour, size=12, leading=16):
        """Lines of a formula, each centred on x_centre: "√{...}" is a radical over what the braces hold; a
        line may end inside a radical, which then goes on over the start of the next line."""
        inside = False
        for number, raw in enumerate(lines):
            text = lettered(raw)
            shown = text.replace("√{", "√").replace("}", "")
            advance = MONO_ADVANCE * size
            left = x_centre - len(shown) * advance / 2
            baseline = y_first + number * leading
            self.text(left, baseline, shown, colour, size, MONO)
            column, start = 0, 0 if inside else None
            i = 0
            while i < len(text):
                if text.startswith("√{", i):
                    column += 1  # the radical sign
                    start, inside = column, True
                    i += 2
                    continue
                if text[i] == "}" and inside:
                    self._overline(left, baseline, start, column, advance, size, colour)
                    inside, start = False, None
                    i += 1
                    continue
                column += 1
                i += 1
            if inside:
                self._overline(left, baseline, start, column, advance, size, colour)

    def _overline(self, left, baseline, first, last, advance, size, colour):
        top = baseline - size * 0.93
        self.line(left + first * advance - 0.5, top, left + last * advance, top, colour, 1)

    def write(self, path):
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(self.parts + ["</svg>"]) + "\n")

    def text_of(self):
        return "\n".join(self.parts + ["</svg>"]) + "\n"
