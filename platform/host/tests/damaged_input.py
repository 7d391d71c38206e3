#!/usr/bin/env python3
"""Damaged input of every kind through cadhost, each case twice.

As a script: the transcript says what is wrong, the status is the one the README gives (1 when a line
cannot be carried out), standard error names the script line, and every file that was there before is
as it was. At a terminal (standard input a pseudo-terminal): the host says why and goes on, and the
drawings that were open are as they were (LIST and DRAWINGS before and after agree). Under the address
sanitizer, nothing it reports may show up either.

    damaged_input.py CADHOST
"""
import os
import pty
import random
import shutil
import subprocess
import sys
import tempfile
import tty

CADHOST = os.path.abspath(sys.argv[1])
MARK = '(princ "==")'
MARK_OUTPUT = b'=="=="'


def section(name, body):
    return "  0\nSECTION\n  2\n%s\n%s  0\nENDSEC\n" % (name, body)


def drawing(*sections):
    return ("".join(section(n, b) for n, b in sections) + "  0\nEOF\n").encode("latin-1")


LINE = "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n%s\n 21\n1\n 31\n0\n"
BLOCK = "  0\nBLOCK\n  8\n0\n  2\n%s\n 10\n0\n 20\n0\n 30\n0\n 70\n0\n"
INSERT = "  0\nINSERT\n  8\n0\n  2\n%s\n 10\n%s\n 20\n0\n 30\n0\n"
ATTDEF = "  0\nATTDEF\n  8\n0\n 10\n10\n 20\n10\n 30\n0\n 40\n10\n  1\n\n  2\nT\n  3\nT\n 70\n0\n"
TEXT = "  0\nTEXT\n  8\n%s\n 10\n0\n 20\n0\n 30\n0\n 40\n2.5\n 50\n%s\n  1\n%s\n"


def nested(depth):
    blocks = "".join(BLOCK % ("B%d" % i) + LINE % i + (INSERT % ("B%d" % (i + 1), 0) if i + 1 < depth else "")
                     + "  0\nENDBLK\n" for i in range(depth))
    return drawing(("BLOCKS", blocks), ("ENTITIES", INSERT % ("B0", 0)))


def good_drawing():
    return drawing(("HEADER", "  9\n$ACADVER\n  1\nAC1015\n"),
                   ("ENTITIES", LINE % 10 + TEXT % ("0", 0, "label") + LINE % 20))


def cuts(text):
    """The file cut after each of its groups but the last."""
    lines = text.split(b"\n")
    return [b"\n".join(lines[:i]) + b"\n" for i in range(2, len(lines) - 2, 2)]


# The longest input line, in bytes without its line end.
LINE_LIMIT = 131072
UNKNOWN_Q = "Unknown command \"%s...\"." % ("Q" * 80)
TOO_LONG_Q = "The line \"%s...\" is longer than %d bytes." % ("Q" * 80, LINE_LIMIT)

GOOD = good_drawing()
CUT = cuts(GOOD)
rng = random.Random(18)

# name, files to make, input lines, script status, texts the transcript shows[, texts a script's transcript
# does not show, as it stops at the line refused]. A file of None is a folder, "fifo" a pipe.
CASES = [
    ("drawing cut at every group", {"cut%03d.dxf" % i: c for i, c in enumerate(CUT)},
     ["OPEN cut%03d.dxf" % i for i in range(len(CUT))], 1, ["it is cut short."]),
    ("binary garbage", {"garbage.dwg": bytes(rng.randrange(256) for _ in range(5000))},
     ["OPEN garbage.dwg"], 1, ["Cannot open garbage.dwg: "]),
    ("empty file", {"empty.dxf": b""}, ["OPEN empty.dxf"], 1, ["Cannot open empty.dxf: the file is empty."]),
    ("20-digit coordinate", {"digits.dxf": drawing(("ENTITIES", LINE % "12345678901234567890"))},
     ["OPEN digits.dxf", "LIST"], 0, ["LINE \"0\" 0,0,0 1.23456789012346e+19,1,0"]),
    ("20-digit flag", {"flag.dxf": drawing(("TABLES", "  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nL\n 70\n"
                                                      "12345678901234567890\n  0\nENDTAB\n"))},
     ["OPEN flag.dxf"], 1, ["group code 70 needs a whole number, not \"12345678901234567890\""]),
    ("1 MB text", {"long.dxf": drawing(("ENTITIES", TEXT % ("0", 0, "x" * (1 << 20))))},
     ["OPEN long.dxf", "LIST"], 0, ["TEXT \"0\" 0,0,0 height 2.5 rotation 0 \"xxxxxxxx"]),
    ("1 MB coordinate", {"longnumber.dxf": drawing(("ENTITIES", LINE % ("9" * (1 << 20) + "x")))},
     ["OPEN longnumber.dxf"], 1, ["group code 11 needs a finite number, not \"%s...\"" % ("9" * 40)]),
    ("invalid UTF-8", {"utf8.dxf": drawing(("HEADER", "  9\n$ACADVER\n  1\nAC1021\n"),
                                           ("ENTITIES", TEXT % ("A\xc0\xe8", 0, "Z\xed\xa0\x80")))},
     ["OPEN utf8.dxf", "LIST"], 0, ["LAYER \"A\ufffd\ufffd\"", "\"Z\ufffd\ufffd\ufffd\""]),
    ("invalid GBK", {"gbk.dxf": drawing(("HEADER", "  9\n$DWGCODEPAGE\n  3\nANSI_936\n"),
                                        ("ENTITIES", TEXT % ("0", 0, "\xd5\xfd\x81\x20\xff")))},
     ["OPEN gbk.dxf", "LIST"], 0, ["\"正\ufffd \ufffd\""]),
    ("header variable named like a record",
     {"header.dxf": drawing(("HEADER", "  9\nBLOCK\n  2\nX\n  9\nINSERT\n  2\nX\n  9\nLAYER\n  2\nX\n"),
                            ("ENTITIES", LINE % 1 + LINE % 2))},
     ["OPEN header.dxf", "LIST"], 0, ["LINE \"0\" 0,0,0 1,1,0", "LINE \"0\" 0,0,0 2,1,0"]),
    ("block without ENDBLK", {"endblk.dxf": drawing(("BLOCKS", BLOCK % "FRAME" + LINE % 1),
                                                     ("ENTITIES", LINE % 2 + INSERT % ("FRAME", 5)))},
     ["OPEN endblk.dxf", "LIST"], 0,
     ["block FRAME has no ENDBLK; it ends where its section ends.", "LINE \"0\" 0,0,0 2,1,0",
      "INSERT \"0\" \"FRAME\" 5,0,0"]),
    ("blocks nested 20,000 deep", {"nested.dxf": nested(20000)},
     ["OPEN nested.dxf", "ZOOM e", "NEW", "-INSERT ./nested.dxf 0,0 1 1 0", "ZOOM e", "LIST"], 0,
     ["VIEW centre 9999.5,0.5 height 12499.375"]),
    ("colour out of range", {"colour.dxf": drawing(("ENTITIES", "  0\nCIRCLE\n  8\n0\n 62\n300\n 10\n0\n 20\n"
                                                                "0\n 30\n0\n 40\n1\n"))},
     ["OPEN colour.dxf"], 1, ["line 10: colour 300 is not a colour number (0 to 256)."]),
    ("1 MB code page", {"codepage.dxf": drawing(("HEADER", "  9\n$DWGCODEPAGE\n  3\n%s\n" % ("Q" * (1 << 20))),
                                                ("ENTITIES", LINE % 1))},
     ["OPEN codepage.dxf"], 0, ["its code page %s... is unknown here" % ("Q" * 40)]),
    ("control characters in a drawing",
     {"control.dxf": drawing(("ENTITIES", TEXT % ("RED\x1b[31m", 0, "bell\x07\x7f")))},
     ["OPEN control.dxf", "LIST"], 0, ["LAYER \"RED\\x1B[31m\"", "\"bell\\x07\\x7F\""]),
    ("numbers near the largest", {"huge.dxf": drawing(
        ("ENTITIES", TEXT % ("0", "1.7976931348623157e308", "W") +
         "  0\nTEXT\n  8\n0\n 10\n-1e308\n 20\n0\n 30\n0\n 40\n1e308\n 41\n1e308\n  1\nWIDE\n"))},
     ["OPEN huge.dxf", "ZOOM e", "ZOOM 2x", "SAVEAS 2000 huge-saved.dwg", "OPEN huge-saved.dwg"], 0,
     ["huge-saved.dwg is the current drawing."]),
    ("a folder", {"folder.dxf": None}, ["OPEN folder.dxf"], 1, ["Cannot open folder.dxf: it is a folder, not a drawing file."]),
    ("a device", {}, ["OPEN /dev/zero"], 1, ["Cannot open /dev/zero: it is a device, not a drawing file."]),
    ("a pipe", {"pipe.dxf": "fifo"}, ["OPEN pipe.dxf"], 1, ["Cannot open pipe.dxf: it is a pipe, not a drawing file."]),
    ("LISP nested 30,000 deep", {}, ["(" * 30000 + "princ" + ")" * 30000], 1, ["; error: lists nested more than 100 deep"]),
    ("LISP with a NUL byte", {}, ["(setq a\0 1)"], 1, ["; error: a NUL byte on input"]),
    ("a symbol's name with a NUL byte", {}, ["!zz\0q"], 1, ["; error: a NUL byte on input"], ["nil"]),
    ("a NUL byte in a file name", {}, ["SAVEAS 2000 a\0b.dwg"], 1, ["A NUL byte on input cannot be taken."]),
    ("a NUL byte in a drawing to open", {"a": GOOD}, ["OPEN a\0b.dwg"], 1, ["A NUL byte on input cannot be taken."],
     ["a is the current drawing."]),
    ("script line one byte under the limit", {}, ["Q" * (LINE_LIMIT - 1)], 1, [UNKNOWN_Q]),
    ("script line at the limit", {}, ["Q" * LINE_LIMIT], 1, [UNKNOWN_Q]),
    ("script line one byte over the limit", {}, ["Q" * (LINE_LIMIT + 1)], 1, [TOO_LONG_Q]),
    ("script line of 10 MB", {}, ["Q" * (10 << 20)], 1, [TOO_LONG_Q]),
    ("script line of 10 MB between good ones", {}, ['(princ "before")', "Q" * (10 << 20), '(princ "after")'], 1,
     ["before", TOO_LONG_Q], ["after"]),
    ("control characters in a line", {}, ["\x1b[2J"], 1, ["Unknown command \"\\x1B[2J\"."]),
    ("@ line without a dialog", {}, ["@click OK"], 1, ["No dialog is shown to take \"@click OK\"."]),
    ("MOVE past the largest number", {}, ["MOVE all", "", "-1e308,0", "1e308,0"], 1,
     ["Cannot move the objects so far: a coordinate would pass the largest number."]),
    ("ZOOM past the largest number", {}, ["ZOOM 1e-307x"], 1,
     ["Cannot zoom the view so far: its height would pass the largest number or reach 0."]),
    ("INSERT past the largest number", {"label.dxf": drawing(("ENTITIES", LINE % 10 + ATTDEF))},
     ["-INSERT ./label.dxf 1e308,0 1e307 1e307 0", "x"], 1,
     ["Cannot insert label at that place and scale: a coordinate would pass the largest number."]),
    ("SAVEAS into a missing folder", {}, ["SAVEAS 2000 nosuch/x.dwg"], 1, ["Cannot save ", "nosuch/x.dwg: No such file or directory."]),
    ("SAVEAS into a file as if it were a folder", {"notafolder": b"text"}, ["SAVEAS 2000 notafolder/x.dwg"], 1,
     ["notafolder/x.dwg: Not a directory."]),
    ("SAVEAS where nothing can be written", {}, ["SAVEAS 2000 /proc/drawing.dwg"], 1, ["Cannot save /proc/drawing.dwg: "]),
]

# Every case starts with a drawing of its own open and a file saved earlier.
SETUP = ["3DFACE 0,0 10,0 10,10 0,10", "", "", "SAVEAS 2000 earlier.dwg"]


def make_files(folder, files):
    for name, content in files.items():
        path = os.path.join(folder, name)
        if content is None:
            os.makedirs(path, exist_ok=True)
        elif content == "fifo":
            os.mkfifo(path)
        else:
            with open(path, "wb") as f:
                f.write(content)


def snapshot(folder):
    state = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    state[path] = f.read()
    return state


def encode(lines):
    return b"".join((line.encode("utf-8") if isinstance(line, str) else line) + b"\n" for line in lines)


def run(folder, lines, terminal):
    command = [CADHOST, "--no-load", "--ui=script"]
    if not terminal:
        script = os.path.join(os.path.dirname(folder), "case.scr")
        with open(script, "wb") as f:
            f.write(encode(lines))
        done = subprocess.run(command + [script], cwd=folder, capture_output=True, timeout=300)
        return done.returncode, done.stdout, done.stderr
    # A person at a terminal: standard input a pseudo-terminal in raw mode, so that no line is cut or
    # echoed by the terminal itself.
    master, slave = pty.openpty()
    tty.setraw(slave)
    process = subprocess.Popen(command, cwd=folder, stdin=slave, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    os.close(slave)
    data = encode(lines)
    written = 0
    while written < len(data):
        written += os.write(master, data[written:written + 65536])
    out, err = process.communicate(timeout=300)
    os.close(master)
    return process.returncode, out, err


def check(name, files, lines, status, shows, absent=()):
    problems = []
    base = tempfile.mkdtemp(prefix="cadhost-damaged-")
    try:
        # As a script.
        folder = os.path.join(base, "script")
        os.makedirs(folder)
        make_files(folder, files)
        code, out, err = run(folder, SETUP, terminal=False)
        if code != 0:
            problems.append("the setup failed: %s" % err.decode(errors="replace"))
        before = snapshot(folder)
        code, out, err = run(folder, SETUP[:3] + lines, terminal=False)
        if code != status:
            problems.append("script status %d, expected %d" % (code, status))
        for text in shows:
            if text.encode() not in out:
                problems.append("the transcript does not show %r" % text[:200])
        for text in absent:
            if text.encode() in out:
                problems.append("the transcript shows %r" % text[:200])
        if status == 1 and b"case.scr:" not in err:
            problems.append("standard error does not name the script line: %r" % err[:300])
        if b"Sanitizer" in err or b"runtime error" in err:
            problems.append("the sanitizer reports: %s" % err.decode(errors="replace")[:3000])
        after = snapshot(folder)
        for path, content in before.items():
            if after.get(path) != content:
                problems.append("%s changed" % os.path.relpath(path, folder))
        if status == 1 and any(len(line) > 5000 and not line.startswith(b"Command: ") for line in out.split(b"\n")):
            problems.append("a message runs longer than 5000 bytes")
        if b"\x1b" in out:
            problems.append("an escape character reached the transcript")

        # At a terminal: the host goes on, and the open drawings are as they were.
        folder = os.path.join(base, "terminal")
        os.makedirs(folder)
        make_files(folder, files)
        run(folder, SETUP, terminal=False)
        steps = ["OPEN earlier.dwg", MARK, "LIST", "DRAWINGS", MARK] + lines + [
            "^C", MARK, "SWITCH earlier.dwg", "LIST", "DRAWINGS", MARK, "QUIT"]
        code, out, err = run(folder, steps, terminal=True)
        parts = out.replace(b"Command: ", b"").split(MARK_OUTPUT)
        if code != 0:
            problems.append("terminal status %d, expected 0" % code)
        elif len(parts) != 5:
            problems.append("the terminal session did not go on to its end (%d parts): %r" % (len(parts), out[-3000:]))
        else:
            for text in shows:
                if text.encode() not in parts[2]:
                    problems.append("the terminal does not show %r" % text[:200])
            if status == 1 and parts[1].strip() != parts[3].strip():
                problems.append("the open drawings changed:\n%s\n---\n%s" % (parts[1].decode(errors="replace")[:2000],
                                                                            parts[3].decode(errors="replace")[:2000]))
        if b"Sanitizer" in err or b"runtime error" in err:
            problems.append("the sanitizer reports: %s" % err.decode(errors="replace")[:3000])
        if b"\x1b" in out:
            problems.append("an escape character reached the terminal")
    finally:
        shutil.rmtree(base, ignore_errors=True)
    return problems


def main():
    failed = 0
    only = os.environ.get("CASE")  # one case by its name, when looking into it
    for name, files, lines, status, shows, *absent in CASES:
        if only and name != only:
            continue
        problems = check(name, files, lines, status, shows, *absent)
        print("%-40s %s" % (name, "ok" if not problems else "FAILED"))
        for problem in problems:
            print("    " + problem)
        failed += bool(problems)
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
