#!/usr/bin/python3
"""check-lettering.py [--rsvg-convert PATH] [--convert PATH] PICTURE.svg...

Checks that every mark lettered on a 1-bit picture reads on its own once the picture is rasterised as the
resource compiler rasterises it (rsvg-convert on black, then a pixel is white where its luminance is half or
more): no other ink comes within MARGIN pixels of the box of the mark's own ink, and an 8 keeps the waist on
its left side that tells it from a B, whose left side is one straight stem. Prints each mark that fails and
ends with status 1.
"""

import argparse
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
MARGIN = 2  # pixels of black all round a mark's ink
KEPT = {SVG + "style", SVG + "defs", SVG + "desc", SVG + "title"}  # what draws nothing by itself


class Picture:
    """Which pixels of a rasterised picture are white."""

    def __init__(self, svg, tools):
        root = svg.getroot()
        self.width, self.height = int(root.get("width")), int(root.get("height"))
        png = subprocess.run([tools.rsvg_convert, "--width", str(self.width), "--height", str(self.height),
                              "--background-color", "black", "--format", "png"],
                             input=ET.tostring(root), capture_output=True, check=True).stdout
        ppm = subprocess.run([tools.convert, "png:-", "-alpha", "off", "-depth", "8", "ppm:-"], input=png,
                             capture_output=True, check=True).stdout
        rgb = ppm.split(b"\n", 3)[3]
        self.white = {(i % self.width, i // self.width) for i in range(self.width * self.height)
                      if rgb[3 * i] * 299 + rgb[3 * i + 1] * 587 + rgb[3 * i + 2] * 114 >= 128 * 1000}

    def box(self):
        """The box of all white pixels: left, top, right, bottom (inclusive)."""
        xs = [x for x, _ in self.white]
        ys = [y for _, y in self.white]
        return min(xs), min(ys), max(xs), max(ys)


def copy_with(tree, mark):
    """A copy of the picture, the mark's copy in it and the parent of each element of the copy."""
    copy = ET.ElementTree(ET.fromstring(ET.tostring(tree.getroot())))
    found = next(c for c, o in zip(copy.iter(), tree.iter()) if o is mark)
    return copy, found, {child: parent for parent in copy.iter() for child in parent}


def without(tree, mark):
    """The picture without the mark."""
    copy, found, parents = copy_with(tree, mark)
    parents[found].remove(found)
    return copy


def alone(tree, mark):
    """The picture with nothing drawn but the mark (the styles and the groups around it kept)."""
    copy, found, parents = copy_with(tree, mark)
    around, element = set(), found
    while element in parents:
        element = parents[element]
        around.add(element)

    def prune(element):
        for child in list(element):
            if child in around:
                prune(child)
            elif child.tag not in KEPT and child is not found:
                element.remove(child)
    prune(copy.getroot())
    return copy


def has_waist(ink, box):
    """Whether the left column of the ink's box holds two separate runs of ink (an 8's two bowls)."""
    left, top, _, bottom = box
    column = "".join("#" if (left, y) in ink else "." for y in range(top, bottom + 1))
    return len([run for run in column.split(".") if run]) >= 2


def faults(path, tools):
    tree = ET.parse(path)
    found = []
    for mark in tree.iter(SVG + "text"):
        text = "".join(mark.itertext()).strip()
        if not text:
            continue
        own = Picture(alone(tree, mark), tools)
        if not own.white:
            found.append("%r draws nothing" % text)
            continue
        box = own.box()
        left, top, right, bottom = box
        others = Picture(without(tree, mark), tools)
        near = sorted((x, y) for x, y in others.white
                      if left - MARGIN <= x <= right + MARGIN and top - MARGIN <= y <= bottom + MARGIN)
        if near:
            found.append("%r at (%d, %d)-(%d, %d) has other ink within %d pixels, at %r" %
                         (text, left, top, right, bottom, MARGIN, near[:4]))
        if text == "8" and not has_waist(own.white, box):
            found.append("the 8 at (%d, %d) has a straight left side: it reads as a B" % (left, top))
    return found


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--rsvg-convert", default="rsvg-convert")
    parser.add_argument("--convert", default="convert")
    parser.add_argument("pictures", nargs="+")
    tools = parser.parse_args()
    failed = False
    for path in tools.pictures:
        for fault in faults(path, tools):
            print("%s: %s" % (path, fault))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
