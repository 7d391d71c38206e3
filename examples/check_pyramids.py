"""Checks, in the host folder a script ran in, what the pyramid module's commands delivered.

    check_pyramids.py accepted TRANSCRIPT   every key delivered: its text copied, its drawing inserted
    check_pyramids.py cancelled TRANSCRIPT  nothing delivered
"""
import sys
from pathlib import Path

import ezdxf

keys = [f"HEA{n:02d}" for n in range(1, 26) if n != 4]
demo, result = Path("Rumo/DEMO"), Path("Rumo/Result")
problems = []

if sys.argv[1] == "accepted":
    for key in keys:
        if (result / f"{key}.TXT").read_bytes() != (demo / f"{key}.TXT").read_bytes():
            problems.append(f"{key}.TXT is not a copy of its prepared text")
        drawing = ezdxf.readfile(result / f"{key}.DWG")
        inserted = [e.dxf.name for e in drawing.modelspace().query("INSERT")]
        # Each command's save holds its own insert last, after those of the commands before it.
        if not inserted or inserted[-1] != key:
            problems.append(f"{key}.DWG ends with {inserted[-1:] or 'nothing'}")
else:
    delivered = sorted(p.name for p in result.iterdir())
    if delivered:
        problems.append(f"cancelled commands delivered {delivered}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
