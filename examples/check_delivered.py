"""Checks, in the host folder a script ran in, which prepared results its commands delivered.

    check_delivered.py [--also FILE...] [--] KEY... TRANSCRIPT

Every KEY was delivered: Rumo/Result/KEY.TXT is a byte-for-byte copy of Rumo/DEMO/KEY.TXT, and the drawing
saved as Rumo/Result/KEY.DWG holds the prepared drawing KEY as its last insert. Rumo/Result/ holds nothing
else but the files named after --also (what other commands of the script write there). Without a KEY,
nothing was delivered.
"""
import sys
from pathlib import Path

import ezdxf

arguments = sys.argv[1:-1]
also = []
if arguments[:1] == ["--also"]:
    arguments = arguments[1:]
    while arguments and arguments[0] != "--":
        also.append(arguments.pop(0))
    arguments = arguments[1:]
keys = arguments
demo, result = Path("Rumo/DEMO"), Path("Rumo/Result")
problems = []

for key in keys:
    text = result / f"{key}.TXT"
    if not text.exists() or text.read_bytes() != (demo / f"{key}.TXT").read_bytes():
        problems.append(f"{key}.TXT is not a copy of its prepared text")
        continue
    inserted = [e.dxf.name for e in ezdxf.readfile(result / f"{key}.DWG").modelspace().query("INSERT")]
    if not inserted or inserted[-1] != key:
        problems.append(f"{key}.DWG ends with {inserted[-1:] or 'nothing'}")

expected = sorted([f"{key}.TXT" for key in keys] + [f"{key}.DWG" for key in keys] + also)
present = sorted(p.name for p in result.iterdir())
if present != expected:
    problems.append(f"Rumo/Result/ holds {present}, expected {expected}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
