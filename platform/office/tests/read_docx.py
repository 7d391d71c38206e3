#!/usr/bin/python3
"""Prints what a word-processor document holds, as python-docx reads it, one line per item in body order:

    P|text|runs        a paragraph; runs: each run's size in points, "b" after it when bold, comma-separated
    T|rows|columns     a table, followed by its cells that hold text, row by row:
    C|row|column|text

usage: read_docx.py PATH
"""

import sys

import docx
from docx.table import Table, _Cell
from docx.text.paragraph import Paragraph


def runs(paragraph):
    described = []
    for run in paragraph.runs:
        size = run.font.size.pt if run.font.size is not None else 0
        described.append("%g%s" % (size, "b" if run.font.bold else ""))
    return ",".join(described)


def main(path):
    document = docx.Document(path)
    for element in document.element.body.iterchildren():
        tag = element.tag.rsplit("}", 1)[-1]
        if tag == "p":
            paragraph = Paragraph(element, document)
            print("P|%s|%s" % (paragraph.text.replace("\n", "\\n"), runs(paragraph)))
        elif tag == "tbl":
            table = Table(element, document)
            print("T|%d|%d" % (len(table.rows), len(table.columns)))
            # Cell by cell in each row's own elements: a row's merged-cell view is slow on long tables.
            for r, row in enumerate(table.rows, 1):
                for c, tc in enumerate(row._tr.tc_lst, 1):
                    text = _Cell(tc, table).text
                    if text:
                        print("C|%d|%d|%s" % (r, c, text))


if __name__ == "__main__":
    main(sys.argv[1])
