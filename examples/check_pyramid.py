"""Checks what examples/pyramid.scr delivered, run in the host folder it ran in."""
import sys
from pathlib import Path

import ezdxf

demo, result = Path("Rumo/DEMO"), Path("Rumo/Result")
problems = []

for key in ("HEA01", "HEA09"):
    if (result / f"{key}.TXT").read_bytes() != (demo / f"{key}.TXT").read_bytes():
        problems.append(f"{key}.TXT is not a byte-for-byte copy")
for key in ("HEA02", "HEA05", "NOSUCH"):
    if (result / f"{key}.TXT").exists():
        problems.append(f"{key}.TXT was delivered")
for key in ("HEA02", "HEA05"):
    if (result / f"{key}.DWG").exists():
        problems.append(f"{key}.DWG was saved")

# The first save holds the first insert; the last one holds both and nothing else.
first = ezdxf.readfile(result / "HEA01.DWG")
inserts = [(e.dxf.name, tuple(e.dxf.insert)) for e in first.modelspace().query("INSERT")]
if inserts != [("HEA01", (0.0, 0.0, 0.0))]:
    problems.append(f"HEA01.DWG holds {inserts}")
if "三棱锥" not in [e.dxf.text for e in first.blocks["HEA01"].query("TEXT")]:
    problems.append("the HEA01 block lacks the part's name")
last = ezdxf.readfile(result / "NOSUCH.DWG")
names = sorted(e.dxf.name for e in last.modelspace().query("INSERT"))
if names != ["HEA01", "HEA09"]:
    problems.append(f"NOSUCH.DWG holds inserts {names}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
