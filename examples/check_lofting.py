#!/usr/bin/python3
"""Checks what yrzbhq.scr leaves in the host folder: the text file byte for byte against the one written by
hand (code page 936, CR LF; @PATH@ stands for the file's own path), and the document as python-docx reads it:
the heading in 14 points bold, the known data in 10.5 points, and the table of the points sorted by x.

usage: check_lofting.py GOLDEN_TEXT TRANSCRIPT    (run in the host folder)
"""

import os
import sys

import docx

POINTS = [(0, 80, 0), (20, 0, 0), (20, 80, 0), (140, 80, 0)]  # the rows after the move, sorted by x


def fail(message):
    print("check_lofting:", message)
    sys.exit(1)


def check_text(golden_path):
    path = os.path.join(os.getcwd(), "Rumo", "Result", "points.txt")
    with open(golden_path, "rb") as golden:
        expected = golden.read().replace(b"@PATH@", path.encode("gbk"))
    with open(path, "rb") as written:
        actual = written.read()
    if actual != expected:
        fail("points.txt differs from %s:\n%r\n%r" % (golden_path, actual, expected))


def check_document():
    path = os.path.join(os.getcwd(), "Rumo", "Result", "points.doc")
    document = docx.Document(path)
    paragraphs = [(p.text, [(r.font.size.pt, bool(r.font.bold)) for r in p.runs]) for p in document.paragraphs]
    body = [
        ("            ****** 展开图放样点坐标值获取 ******", [(14, True)]),
        ("文件名：" + path, [(10.5, False)]), ("", []),
        ("< 1 >已知数据：", [(10.5, False)]), ("", []),
        ("获取坐标点数 N = 4 ", [(10.5, False)]),
        ("X坐标等分量 Lx = 5.00 mm", [(10.5, False)]), ("", []),
        ("< 2 >计算结果：", [(10.5, False)]), ("", []),
        ("各点坐标：", [(10.5, False)]), ("", []),
        ("", []),  # after the table
    ]
    if paragraphs != body:
        fail("the document's paragraphs are\n%s\nnot\n%s" % (paragraphs, body))
    if len(document.tables) != 1:
        fail("%d tables" % len(document.tables))
    table = document.tables[0]
    cells = [[cell.text for cell in row.cells] for row in table.rows]
    expected = [["序号", "X", "Y", "Z"] * 2]
    for k in range(0, len(POINTS), 2):
        row = []
        for number in (k + 1, k + 2):
            x, y, z = POINTS[number - 1]
            row += [str(number), "%.2f" % x, "%.2f" % y, "%.2f" % z]
        expected.append(row)
    if cells != expected:
        fail("the table is\n%s\nnot\n%s" % (cells, expected))


def main(golden, transcript):
    check_text(golden)
    check_document()


if __name__ == "__main__":
    main(*sys.argv[1:3])
