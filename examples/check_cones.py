"""Checks, in the host folder examples/cones.scr ran in, what the cone and tower modules delivered.

Every accepted key has its text copied byte for byte and its drawing inserted and saved under it; the
cancelled commands and the refused OK delivered nothing; the last drawing saved holds every insert in the
order of the deliveries.
"""
import sys
from pathlib import Path

import ezdxf

delivered = [f"HEB{n:02d}" for n in (1, 2, 3, 5, 6, 7, 8, 9)] + ["HED01", "HED02", "HEA01"]
demo, result = Path("Rumo/DEMO"), Path("Rumo/Result")
problems = []

for key in delivered:
    if (result / f"{key}.TXT").read_bytes() != (demo / f"{key}.TXT").read_bytes():
        problems.append(f"{key}.TXT is not a copy of its prepared text")
    inserted = [e.dxf.name for e in ezdxf.readfile(result / f"{key}.DWG").modelspace().query("INSERT")]
    if inserted != delivered[: delivered.index(key) + 1]:
        problems.append(f"{key}.DWG holds the inserts {inserted}")

files = sorted(p.name for p in result.iterdir())
expected = sorted(f"{key}.{ext}" for key in delivered for ext in ("TXT", "DWG"))
if files != expected:
    problems.append(f"the result folder holds {files}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
