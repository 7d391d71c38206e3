#!/usr/bin/python3
"""Checks what a computing command left in the host folder, reading the drawing with ezdxf.

  check_result.py [CHECK ...] TRANSCRIPT

  --drawing PATH                 the drawing the checks below read (DXF, whatever its name)
  --agree                        the transcript's last LIST shows what the drawing holds
  --layer NAME:COLOUR:STATE      the layer exists in that colour, STATE "frozen" or "thawed"
  --count LAYER:TYPE:N           the layer holds N entities of the type
  --congruent FLAT:MODEL         the flat pattern's triangles on layer FLAT have the true lengths of the
                                 model's faces on layer MODEL (to 1e-9 relative), the i-th the i-th when the
                                 layers hold as many, and each triangle shares an edge with the one before
  --attributes LAYER:V1,V2,...   the layer's one block reference carries these attribute values, in order
  --report PATH:GOLDEN           the report is GOLDEN (UTF-8, its own path as @PATH@) in code page 936 with
                                 CR LF, @PATH@ standing for the full path of the report itself
  --no-file PATH                 the file does not exist
Paths are relative to the host folder, where the check runs.
"""
import itertools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../platform/host/tests"))
import dxf_check  # noqa: E402

failures = []


def fail(message):
    failures.append(message)


def faces(doc, layer):
    return [e for e in doc.modelspace() if e.dxftype() == "3DFACE" and e.dxf.layer == layer]


def corners(face):
    points = [tuple(face.dxf.get(f"vtx{i}")) for i in range(4)]
    if points[3] == points[2]:
        points = points[:3]
    return points


def sides(points):
    return sorted(math.dist(p, q) for p, q in zip(points, points[1:] + points[:1]))


def congruent(a, b):
    return len(a) == len(b) and all(abs(x - y) <= 1e-9 * max(abs(x), abs(y), 1) for x, y in zip(a, b))


def check_congruent(doc, flat_layer, model_layer):
    flat, model = faces(doc, flat_layer), faces(doc, model_layer)
    if not flat:
        fail(f"no triangles on {flat_layer}")
    model_sides = [sides(corners(f)) for f in model]
    for i, triangle in enumerate(flat):
        points = corners(triangle)
        if len(points) != 3 or any(p[2] != 0 for p in points):
            fail(f"{flat_layer} face {i} is not a flat triangle: {points}")
            continue
        got = sides(points)
        if len(flat) == len(model):
            if not congruent(got, model_sides[i]):
                fail(f"{flat_layer} face {i} has sides {got}, its model face {model_sides[i]}")
        elif not any(congruent(got, s) for s in model_sides):
            fail(f"{flat_layer} face {i} has sides {got}, no model face has")
    for i, (before, after) in enumerate(zip(flat, flat[1:]), start=1):
        shared = [p for p, q in itertools.product(corners(before), corners(after)) if math.dist(p, q) < 1e-9]
        if len(flat) == len(model) and len(shared) < 2:
            fail(f"{flat_layer} face {i} shares no edge with the one before")


def check_report(path, golden):
    if not os.path.isfile(path):
        fail(f"no report {path}")
        return
    with open(golden, encoding="utf-8") as f:
        expected = f.read()
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("gbk")
    # The line with the report's own path: what stands before @PATH@ on it starts that line in the report.
    head = expected[:expected.index("@PATH@")].rsplit("\n", 1)[-1]
    line = next((l for l in text.split("\r\n") if l.startswith(head)), None)
    if line is None or not os.path.isabs(line[len(head):]) or not os.path.samefile(line[len(head):], path):
        fail(f"{path}: its own full path is not on the line that starts with {head!r}: {line!r}")
        return
    wanted = expected.replace("@PATH@", line[len(head):]).replace("\n", "\r\n").encode("gbk")
    if data != wanted:
        fail(f"{path} differs from {golden}:\n{text}")


def options(args):
    """The checks in order, each with its value (None for --agree)."""
    i = 0
    while i < len(args):
        if args[i] == "--agree":
            yield args[i], None
            i += 1
        else:
            yield args[i], args[i + 1]
            i += 2


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    transcript = sys.argv[-1]
    doc = None
    drawing = None
    for option, value in options(sys.argv[1:-1]):
        if option == "--drawing":
            drawing = value
            dxf_check.written_layers = dxf_check.layers_in_file(value)
            doc, problems = dxf_check.read(value)
            for p in problems:
                fail(f"ezdxf audit of {value}: {p}")
        elif option == "--agree":
            expected, got = dxf_check.last_listing(transcript), dxf_check.listing(doc)
            if expected != got:
                fail("LIST shows:\n  " + "\n  ".join(expected) + "\nezdxf reads:\n  " + "\n  ".join(got))
        elif option == "--layer":
            name, colour, state = value.split(":")
            layer = doc.layers.get(name) if doc.layers.has_entry(name) else None
            if layer is None:
                fail(f"no layer {name} in {drawing}")
            elif abs(layer.dxf.color) != int(colour) or layer.is_frozen() != (state == "frozen"):
                fail(f"layer {name}: colour {abs(layer.dxf.color)}, frozen {layer.is_frozen()}; "
                     f"expected {colour}, {state}")
        elif option == "--count":
            layer, kind, n = value.split(":")
            got = sum(1 for e in doc.modelspace() if e.dxf.layer == layer and e.dxftype() == kind)
            if got != int(n):
                fail(f"{got} {kind} on {layer}, expected {n}")
        elif option == "--congruent":
            check_congruent(doc, *value.split(":"))
        elif option == "--attributes":
            layer, values = value.split(":", 1)
            inserts = [e for e in doc.modelspace() if e.dxftype() == "INSERT" and e.dxf.layer == layer]
            got = [[a.dxf.text for a in i.attribs] for i in inserts]
            if got != [values.split(",")]:
                fail(f"attributes on {layer}: {got}, expected {values.split(',')}")
        elif option == "--report":
            path, golden = value.split(":", 1)
            check_report(path, golden)
        elif option == "--no-file":
            if os.path.exists(value):
                fail(f"{value} exists")
        else:
            sys.exit(__doc__)
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
