"""Checks, in the host folder a script ran in, what the fitting modules' commands delivered.

    check_fittings.py accepted TRANSCRIPT   fittings_accepted.scr's keys delivered, in its order, and nothing
                                            else: each text a copy of its prepared text, each drawing saved
                                            with the inserts of every delivery up to its own
    check_fittings.py cancelled TRANSCRIPT  nothing delivered
"""
import sys
from pathlib import Path

import ezdxf

deliveries = ["BO07", "BO09", "BO10", "BO05", "BO06", "BO08", "HEA01", "NU04", "FE01", "FE02"]
demo, result = Path("Rumo/DEMO"), Path("Rumo/Result")
problems = []
delivered = sorted(p.name for p in result.iterdir())

if sys.argv[1] == "accepted":
    expected = sorted(f"{key}.{ext}" for key in deliveries for ext in ("TXT", "DWG"))
    if delivered != expected:
        problems.append(f"delivered {delivered}, expected {expected}")
    for count, key in enumerate(deliveries, start=1):
        if (result / f"{key}.TXT").read_bytes() != (demo / f"{key}.TXT").read_bytes():
            problems.append(f"{key}.TXT is not a copy of its prepared text")
        drawing = ezdxf.readfile(result / f"{key}.DWG")
        inserted = [e.dxf.name for e in drawing.modelspace().query("INSERT")]
        if inserted != deliveries[:count]:
            problems.append(f"{key}.DWG holds the inserts {inserted}")
elif delivered:
    problems.append(f"cancelled commands delivered {delivered}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
