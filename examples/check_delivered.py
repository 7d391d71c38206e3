"""Checks, in the host folder a script ran in, which prepared results its commands delivered.

    check_delivered.py [--accumulating] [--also FILE...] [--drawing FILE=KEY,...]...
                       [--block-text KEY=TEXT]... [--] KEY... TRANSCRIPT

Every KEY was delivered, in the order given: Rumo/Result/KEY.TXT is a byte-for-byte copy of
Rumo/DEMO/KEY.TXT, and the drawing saved as Rumo/Result/KEY.DWG holds the prepared drawing KEY as its last
insert, at the origin like every delivered key it holds. Rumo/Result/ holds nothing else but the files
named after --also and --drawing (what other commands of the script write there). Without a KEY, nothing
was delivered.

    --accumulating          each KEY.DWG holds the inserts of every delivery up to its own, and no other
    --drawing FILE=KEY,...  Rumo/Result/FILE holds these inserts, in this order, and no other
    --block-text KEY=TEXT   the block KEY inserted in KEY.DWG carries the text TEXT
"""
import argparse
from pathlib import Path

import ezdxf


def pair(text):
    name, _, value = text.partition("=")
    return name, value


arguments = argparse.ArgumentParser()
arguments.add_argument("--accumulating", action="store_true")
arguments.add_argument("--also", nargs="*", default=[])
arguments.add_argument("--drawing", type=pair, action="append", default=[])
arguments.add_argument("--block-text", type=pair, action="append", default=[])
arguments.add_argument("keys", nargs="*")
arguments.add_argument("transcript")
options = arguments.parse_args()
keys = options.keys
demo, result = Path("Rumo/DEMO"), Path("Rumo/Result")
problems = []


def inserts(name):
    """The inserts of a drawing of the result folder: (block name, insertion point), in drawing order."""
    drawing = ezdxf.readfile(result / name)
    return drawing, [(e.dxf.name, tuple(e.dxf.insert)) for e in drawing.modelspace().query("INSERT")]


for count, key in enumerate(keys, start=1):
    text = result / f"{key}.TXT"
    if not text.exists() or text.read_bytes() != (demo / f"{key}.TXT").read_bytes():
        problems.append(f"{key}.TXT is not a copy of its prepared text")
        continue
    drawing, inserted = inserts(f"{key}.DWG")
    names = [name for name, _ in inserted]
    if not names or names[-1] != key:
        problems.append(f"{key}.DWG ends with {names[-1:] or 'nothing'}")
    elif options.accumulating and names != keys[:count]:
        problems.append(f"{key}.DWG holds the inserts {names}")
    away = [(name, at) for name, at in inserted if name in keys and at != (0.0, 0.0, 0.0)]
    if away:
        problems.append(f"{key}.DWG holds inserts away from the origin: {away}")
    for block, wanted in options.block_text:
        if block == key and wanted not in [e.dxf.text for e in drawing.blocks[key].query("TEXT")]:
            problems.append(f"the {key} block lacks the text {wanted}")

for file, wanted in options.drawing:
    names = [name for name, _ in inserts(file)[1]]
    if names != wanted.split(","):
        problems.append(f"{file} holds the inserts {names}")

expected = sorted([f"{key}.{ext}" for key in keys for ext in ("TXT", "DWG")] + options.also +
                  [name for name, _ in options.drawing])
present = sorted(p.name for p in result.iterdir())
if present != expected:
    problems.append(f"Rumo/Result/ holds {present}, expected {expected}")

for problem in problems:
    print(problem)
raise SystemExit(1 if problems else 0)
