#!/usr/bin/python3
"""Checks the font of the text style STANDARD in drawings cadhost saved, reading them with ezdxf.

  check_style.py DRAWING=FONT... TRANSCRIPT

Each DRAWING (a path relative to the folder the check runs in) must read back without anything for ezdxf's
audit to mend, and its style STANDARD must name FONT. The transcript is not read.
"""
import sys

from ezdxf import recover


def check(path, font):
    try:
        doc, auditor = recover.readfile(path)
    except (IOError, OSError) as error:
        return [f"{path}: {error}"]
    problems = [f"{path}: {e.code} {e.message}" for e in list(auditor.errors) + list(auditor.fixes)]
    if "STANDARD" not in doc.styles:
        return problems + [f"{path}: no text style STANDARD"]
    got = doc.styles.get("STANDARD").dxf.font
    if got != font:
        problems.append(f"{path}: STANDARD has the font {got!r}, not {font!r}")
    return problems


def main(args):
    if len(args) < 2 or any("=" not in a for a in args[:-1]):
        print(__doc__)
        return 2
    problems = []
    for arg in args[:-1]:
        path, font = arg.split("=", 1)
        problems += check(path, font)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
