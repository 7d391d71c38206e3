#!/usr/bin/python3
"""An independent reader of cadhost's drawing files, through ezdxf.

  dxf_check.py list DRAWING              prints the drawing the way cadhost's LIST does
  dxf_check.py agree DRAWING TRANSCRIPT  checks that the last LIST of a cadhost transcript shows what ezdxf
                                         reads from DRAWING, and that ezdxf's audit finds nothing to mend
  dxf_check.py label DRAWING             writes a drawing with attribute definitions and a block of its own

Numbers are printed as "%.15g", angles in degrees, texts quoted with '"' and '\\' escaped.
"""
import sys

import ezdxf
from ezdxf import recover


def number(value):
    return "%.15g" % value


def point(p):
    return ",".join(number(c) for c in (p[0], p[1], p[2] if len(p) > 2 else 0.0))


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def read(path):
    doc, auditor = recover.readfile(path)
    problems = [f"{e.code} {e.message}" for e in list(auditor.errors) + list(auditor.fixes)]
    return doc, problems


def entity_line(e):
    line = f"{e.dxftype()} {quote(e.dxf.layer)}"
    if e.dxf.color != 256:
        line += f" colour {e.dxf.color}"
    t = e.dxftype()
    if t == "LINE":
        line += f" {point(e.dxf.start)} {point(e.dxf.end)}"
    elif t == "ARC":
        line += f" {point(e.dxf.center)} radius {number(e.dxf.radius)} from {number(e.dxf.start_angle)} to {number(e.dxf.end_angle)}"
    elif t == "CIRCLE":
        line += f" {point(e.dxf.center)} radius {number(e.dxf.radius)}"
    elif t == "3DFACE":
        line += "".join(" " + point(e.dxf.get(f"vtx{i}")) for i in range(4))
    elif t == "TEXT":
        line += f" {point(e.dxf.insert)} height {number(e.dxf.height)} rotation {number(e.dxf.rotation)} {quote(e.dxf.text)}"
    elif t == "MTEXT":
        line += f" {point(e.dxf.insert)} height {number(e.dxf.char_height)} rotation {number(e.dxf.get('rotation', 0.0))} {quote(e.text)}"
    elif t == "ATTDEF":
        line += f" {point(e.dxf.insert)} tag {quote(e.dxf.tag)} prompt {quote(e.dxf.prompt)} default {quote(e.dxf.text)}"
    elif t == "INSERT":
        line += (f" {quote(e.dxf.name)} {point(e.dxf.insert)} scale {number(e.dxf.xscale)},{number(e.dxf.yscale)},"
                 f"{number(e.dxf.zscale)} rotation {number(e.dxf.rotation)}")
        line += "".join(f" {a.dxf.tag}={quote(a.dxf.text)}" for a in e.attribs)
    return line


def listing(doc):
    lines = []
    current = doc.header.get("$CLAYER", "0")
    for layer in doc.layers:
        name = layer.dxf.name
        if name == "Defpoints" and "Defpoints" not in written_layers:
            continue  # ezdxf adds it to every drawing it reads
        lines.append(f"LAYER {quote(name)} colour {abs(layer.dxf.color)}"
                     f"{' on' if layer.is_on() else ' off'}{' frozen' if layer.is_frozen() else ' thawed'}"
                     f"{' locked' if layer.is_locked() else ' unlocked'}{' current' if name.upper() == current.upper() else ''}")
    lines += [entity_line(e) for e in doc.modelspace()]
    active = doc.viewports.get_config("*Active")[0]
    lines.append(f"VIEW centre {number(active.dxf.center[0])},{number(active.dxf.center[1])} height {number(active.dxf.height)}")
    return lines


written_layers = set()


def layers_in_file(path):
    """The layer names the file itself holds (ezdxf adds one of its own)."""
    names, in_layer = set(), False
    with open(path, "rb") as f:
        lines = [l.strip() for l in f.read().split(b"\n")]
    for code, value in zip(lines[0::2], lines[1::2]):
        if code == b"0":
            in_layer = value == b"LAYER"
        elif code == b"2" and in_layer:
            names.add(value.decode("gbk", "replace"))
    return names


def last_listing(transcript):
    with open(transcript, encoding="utf-8") as f:
        lines = f.read().split("\n")
    starts = [i for i, l in enumerate(lines) if l.rstrip() == "Command: LIST"]
    if not starts:
        sys.exit("no LIST in the transcript")
    out = []
    for l in lines[starts[-1] + 1:]:
        if l.startswith("Command:"):
            break
        out.append(l)
        if l.startswith("VIEW "):
            break
    return out


def label(path):
    doc = ezdxf.new("R2000")
    doc.layers.add("LABEL", color=3)
    frame = doc.blocks.new("FRAME")
    frame.add_line((0, 0), (60, 0))
    frame.add_line((60, 0), (60, 20))
    msp = doc.modelspace()
    msp.add_blockref("FRAME", (0, 0), dxfattribs={"layer": "LABEL"})
    msp.add_attdef("NAME", (2, 12), dxfattribs={"prompt": "零件名称", "height": 3.5, "layer": "LABEL"})
    msp.add_attdef("SIZE", (2, 4), "100", dxfattribs={"prompt": "Size", "height": 3.5, "layer": "LABEL"})
    msp.add_attdef("MAKER", (40, 4), "RUMO", dxfattribs={"prompt": "Maker", "height": 2.5, "flags": 8})
    doc.saveas(path)


def main():
    global written_layers
    mode = sys.argv[1]
    if mode == "list":
        written_layers = layers_in_file(sys.argv[2])
        doc, problems = read(sys.argv[2])
        print("\n".join(listing(doc)))
        for p in problems:
            print("AUDIT " + p)
    elif mode == "agree":
        written_layers = layers_in_file(sys.argv[2])
        doc, problems = read(sys.argv[2])
        expected, got = last_listing(sys.argv[3]), listing(doc)
        ok = expected == got and not problems
        if not ok:
            print("cadhost LIST:\n  " + "\n  ".join(expected))
            print("ezdxf reads:\n  " + "\n  ".join(got))
            for p in problems:
                print("ezdxf audit: " + p)
        sys.exit(0 if ok else 1)
    elif mode == "label":
        label(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
