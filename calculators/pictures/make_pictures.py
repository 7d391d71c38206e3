#!/usr/bin/python3
"""Writes the calculators' pictures as SVG sources into ../KELDA/pictures and ../KELMO/pictures, where the
resource scripts name them and the build rasterises them.

  make_pictures.py           writes them
  make_pictures.py --check   says which of them differ from what it would write (status 1 if any do)

Every type's sketch is drawn from the type's profile (solids.py) with its dimension lines and formula
(type_drawings.py); the other pictures are the start and help pages, the index pages of small sketches, KELMO's
trim-allowance tables and formula, and the two programs' icons."""

import os
import sys

import sketch
import solids
import type_drawings
from svg import CJK, CONDENSED, MONO, SANS, Svg, lettered

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDERS = {"KELDA": os.path.join(HERE, "..", "KELDA", "pictures"),
           "KELMO": os.path.join(HERE, "..", "KELMO", "pictures")}
W, H = sketch.WIDTH, sketch.HEIGHT


def type_picture(drawing):
    return sketch.draw_sketch(drawing["description"], drawing["profile"], drawing["annotations"], drawing["formula"],
                              extras=drawing["extras"], mirrored=drawing["mirrored"],
                              outline=drawing.get("outline", True))


def paragraphs(svg, lines, x, y, colour, size=12, leading=17, anchor="start"):
    for number, line in enumerate(lines):
        if line:
            svg.text(x, y + number * leading, line, colour, size, CJK, anchor)


# ---------------------------------------------------------------------------------------------------------
# Start pages: 256 colours, the solids in colour and the invitation to choose.

def shaded_cup(svg, x, y, w, h, colour, light):
    """A small solid in colour: a body with its rim seen from above."""
    svg.rect(x, y, w, h, colour)
    svg.ellipse(x + w / 2, y + h, w / 2, w / 7, colour, 1, fill=colour)
    svg.ellipse(x + w / 2, y, w / 2, w / 7, "#ffffff", 1, fill=light)


# What both start pictures ask of the user.
START_LINES = ["请在左上方的列表中选择示意图，", "输入尺寸后按“计 算”。", "使用说明请按“帮 助”按钮。"]


def start_page(title, lines, accent):
    svg = Svg(W, H, 8, "Start picture: the program's name, solids in colour, and how to begin")
    svg.add('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#10245a"/><stop offset="1" stop-color="#3c6eb4"/></linearGradient>'
            '<linearGradient id="metal" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#6e7882"/><stop offset="0.45" stop-color="#f0f4f8"/>'
            '<stop offset="1" stop-color="#5a646e"/></linearGradient></defs>')
    svg.rect(0, 0, W, H, "url(#sky)")
    svg.text(W / 2, 34, title, "#ffe680", 17, CJK, "middle", weight="bold")
    # A cup, a cone and a dish, the parts the program knows.
    svg.add('<path d="M40,150 L40,95 A28,9 0 0 1 96,95 L96,150 A28,9 0 0 1 40,150 Z" fill="url(#metal)" '
            'stroke="#ffffff" stroke-width="1"/>')
    svg.ellipse(68, 95, 28, 9, "#ffffff", 1, fill="#c8d2dc")
    svg.add('<path d="M112,150 L139,82 L166,150 A27,8 0 0 1 112,150 Z" fill="url(#metal)" stroke="#ffffff" '
            'stroke-width="1"/>')
    svg.add('<path d="M182,112 A34,11 0 0 1 250,112 A34,38 0 0 1 182,112 Z" fill="url(#metal)" stroke="#ffffff" '
            'stroke-width="1"/>')
    svg.ellipse(216, 112, 34, 11, "#ffffff", 1, fill="#c8d2dc")
    svg.rect(20, 172, W - 40, 1.5, accent)
    paragraphs(svg, lines, W / 2, 198, "#ffffff", 13, 20, "middle")
    return svg


# ---------------------------------------------------------------------------------------------------------
# Help pages: 278 × 269, white on black.

def help_page(program, lines):
    svg = Svg(W, 269, 4, program + " help page: what the program does and how to use it")
    svg.rect(0, 0, W, 269, "#000000")
    svg.text(W / 2, 22, lines[0], "#ffff00", 14, CJK, "middle", weight="bold")
    paragraphs(svg, lines[1:-1], 10, 46, "#ffffff", 12, 17)
    svg.text(W / 2, 259, lines[-1], "#00ffff", 12, CJK, "middle")
    return svg


# ---------------------------------------------------------------------------------------------------------
# Index pages: the types' small sketches in a 4 × 4 grid, each with its number.

def index_page(description, cells):
    svg = Svg(W, H, 4, description)
    svg.rect(0, 0, W, H, "#000000")
    cw, ch = W / 4, H / 4
    for k, draw in enumerate(cells):
        left, top = (k % 4) * cw, (k // 4) * ch
        draw(svg, (left, top, left + cw, top + ch))
    for i in range(1, 4):
        svg.line(i * cw, 0, i * cw, H, "#808080", 1)
        svg.line(0, i * ch, W, i * ch, "#808080", 1)
    return svg


def thumbnail_of(number, drawing):
    def draw(svg, box):
        sketch.draw_thumbnail(svg, drawing["profile"], box, number, drawing["mirrored"], drawing["extras"],
                              drawing.get("outline", True))
    return draw


def text_thumbnail(number, text):
    def draw(svg, box):
        left, top, right, bottom = box
        svg.text(left + 4, top + 13, "%d" % number, "#ffff00", 12, SANS, weight="bold")
        svg.text((left + right) / 2, (top + bottom) / 2 + 8, text, "#ffffff", 15, MONO, "middle")
    return draw


# ---------------------------------------------------------------------------------------------------------
# KELMO's trim-allowance tables: Δ in mm by the part's size (rows) and its relative size (columns).

def trim_table(title, description, corner, relative, columns, rows):
    svg = Svg(W, H, 4, description)
    svg.rect(0, 0, W, H, "#ffffff")
    svg.text(W / 2, 20, title, "#000080", 14, CJK, "middle", weight="bold")
    left, first = 6, 62
    width = (W - 2 * left - first) / 4
    top, head, row_h = 30, 34, 21
    ink = "#000000"
    # The corner cell names the rows' size; the columns share one heading, the relative size.
    svg.text(left + first / 2, top + 26, lettered(corner), ink, 12, SANS, "middle", style="italic")
    svg.text(left + first + 2 * width, top + 13, lettered(relative), ink, 12, CJK, "middle")
    for k, heading in enumerate(columns):
        svg.text(left + first + (k + 0.5) * width, top + 30, heading, ink, 11, CONDENSED, "middle")
    for r, (size, values) in enumerate(rows):
        y = top + head + r * row_h
        svg.text(left + first / 2, y + 15, size, ink, 11, CONDENSED, "middle")
        for k, value in enumerate(values):
            svg.text(left + first + (k + 0.5) * width, y + 15, value, "#800000", 12, SANS, "middle")
    bottom = top + head + len(rows) * row_h
    svg.rect(left, top, W - 2 * left, bottom - top, "none", ink, 1.5)
    svg.line(left, top + head, W - left, top + head, ink, 1.5)
    svg.line(left + first, top + 17, W - left, top + 17, ink, 1)
    svg.line(left + first, top, left + first, bottom, ink, 1.5)
    for k in range(1, 4):
        svg.line(left + first + k * width, top + 17, left + first + k * width, bottom, ink, 1)
    for r in range(1, len(rows)):
        svg.line(left, top + head + r * row_h, W - left, top + head + r * row_h, ink, 0.7)
    svg.text(W - left, bottom + 16, "单位：mm", ink, 11, CJK, "end")
    return svg


TRIM_PLAIN = [("≤10", ["1", "1.2", "1.5", "2"]), (">10~20", ["1.2", "1.6", "2", "2.5"]),
              (">20~50", ["2", "2.5", "3.3", "4"]), (">50~100", ["3", "3.8", "5", "6"]),
              (">100~150", ["4", "5", "6.5", "8"]), (">150~200", ["5", "6.3", "8", "10"]),
              (">200~250", ["6", "7.5", "9", "11"]), (">250", ["7", "8.5", "10", "12"])]
TRIM_FLANGED = [("≤25", ["1.8", "1.6", "1.4", "1.2"]), (">25~50", ["2.5", "2", "1.8", "1.6"]),
                (">50~100", ["3.5", "3", "2.5", "2.2"]), (">100~150", ["4.3", "3.6", "3", "2.5"]),
                (">150~200", ["5", "4.2", "3.5", "2.7"]), (">200~250", ["5.5", "4.6", "3.8", "2.8"]),
                (">250", ["6", "5", "4", "3"])]


# ---------------------------------------------------------------------------------------------------------
# KELMO's two types that compute from areas, its formula beside the notes, and the icons.

def areas_page(number, description, lines, formula):
    svg = Svg(W, H, 4, description)
    strip = sketch.strip_height(formula)
    svg.rect(0, 0, W, H - strip, "#000000")
    svg.rect(0, H - strip, W, strip, "#ffffff")
    svg.text(W / 2, 44, lines[0], "#ffff00", 20, CJK, "middle", weight="bold")
    paragraphs(svg, lines[1:], W / 2, 84, "#ffffff", 13, 21, "middle")
    # The areas to add, as the rows take them.
    for k in range(6):
        x = 28 + k * 37
        svg.rect(x, 160, 30, 22, "none", "#ffffff", 1)
        svg.text(x + 15, 176, "f%s" % "₁₂₃₄₅₆"[k], "#ffffff", 13, SANS, "middle")
    svg.text(W / 2, 210, "F = ∑f" if number == 26 else "D = √(4F/π)", "#00ffff", 15, MONO, "middle")
    sketch.strip_lines(svg, formula, H - strip + 19)
    return svg


def formula_bitmap():
    svg = Svg(138, 24, 4, "KELMO's formula beside its notes: the blank diameter from the sum of the areas")
    svg.rect(0, 0, 138, 24, "#d4d0c8")
    svg.formula(["D=√{4F/π}=√{4∑f/π}"], 69, 17, "#000000", 11)
    return svg


def icon(letter, colour):
    svg = Svg(32, 32, 4, "the program's icon: a round blank and the letter of its result, the rest transparent")
    svg.ellipse(16, 17, 14, 14, "#000000", 1, fill=colour)
    svg.ellipse(16, 17, 8, 8, "#ffffff", 1, fill="none", dash="3 2")
    svg.text(16, 23, letter, "#ffffff", 16, SANS, "middle", weight="bold")
    return svg


# ---------------------------------------------------------------------------------------------------------

def kelda_pictures():
    pictures = {"type%02d.svg" % n: type_picture(type_drawings.kelda(n)) for n in range(1, 33)}
    pictures["start.svg"] = start_page("常用旋转体展开毛料直径计算", START_LINES, "#ffe680")
    pictures["help.svg"] = help_page("KELDA", [
        "使用说明",
        "本程序计算拉深件(常用旋转体)的展开",
        "毛料直径D，按零件与毛料表面积相等",
        "的原理推算，所有尺寸均按中性层计。",
        "",
        "1. 在左上方列表中选择零件的示意图",
        "   (1号至32号)，右边即出现该零件要",
        "   输入的尺寸。",
        "2. 依次输入各尺寸。输入有误时，说明",
        "   栏显示警示，“计 算”按钮不可用。",
        "3. 按“计 算”，结果栏显示毛料直径D。",
        "   毛料直径未含修边余量，须自行加上。",
        "",
        "再按“帮 助”按钮翻页：各号示意图的索引。"])
    pictures["index1.svg"] = index_page("KELDA index of types 1 to 16",
                                        [thumbnail_of(n, type_drawings.kelda(n)) for n in range(1, 17)])
    pictures["index2.svg"] = index_page("KELDA index of types 17 to 32",
                                        [thumbnail_of(n, type_drawings.kelda(n)) for n in range(17, 33)])
    pictures["icon.svg"] = icon("D", "#0050a0")
    return pictures


def kelmo_drawing(n):
    return type_drawings.kelmo_oblique_tube() if n == 4 else type_drawings.kelmo(n)


def kelmo_pictures():
    pictures = {"type%02d.svg" % n: type_picture(kelmo_drawing(n)) for n in range(1, 26)}
    pictures["type26.svg"] = areas_page(26, "KELMO type 26: the sum of up to six areas", [
        "求面积和", "输入各简单形体的表面积", "f1 至 f6，不用的行保持为 0。"], ["F=∑f=f1+f2+f3+f4+f5+f6"])
    pictures["type27.svg"] = areas_page(27, "KELMO type 27: the blank diameter from the sum of the areas", [
        "求毛料直径", "输入零件分解后各简单几何形体的", "表面积 f1 至 f6，即得毛料直径 D。"],
        ["D=√{4F/π}=√{4∑f/π}"])
    pictures["start.svg"] = start_page("简单旋转体的表面积计算", START_LINES, "#80ffb0")
    pictures["help.svg"] = help_page("KELMO", [
        "使用说明",
        "本程序计算简单旋转体的表面积f，并由",
        "各表面积之和求毛料直径D。",
        "",
        "1. 将零件分解为简单几何形体，在左上方",
        "   列表中选择其示意图(1号至25号)，输入",
        "   尺寸，按“计 算”得其表面积f。",
        "2. 选26号，输入各f(至多6个)求其和；",
        "   选27号，输入各f即得毛料直径D。",
        "3. 15号、17号的角α、β以弧度输入。",
        "毛料直径须另加修边余量，其表在后页。",
        "",
        "",
        "再按“帮 助”按钮翻页：各号示意图的索引。"])
    cells = [thumbnail_of(n, kelmo_drawing(n)) for n in range(1, 17)]
    pictures["index1.svg"] = index_page("KELMO index of types 1 to 16", cells)
    cells = [thumbnail_of(n, kelmo_drawing(n)) for n in range(17, 26)]
    cells += [text_thumbnail(26, "∑f"), text_thumbnail(27, "D")]
    pictures["index2.svg"] = index_page("KELMO index of types 17 to 27", cells)
    pictures["trim_plain.svg"] = trim_table("无凸缘筒形件的修边余量△值",
                                            "KELMO trim allowance of a cylindrical part without flange",
                                            "h", "相对高度 h/d", [">0.5~0.8", ">0.8~1.6", ">1.6~2.5", ">2.5~4"],
                                            TRIM_PLAIN)
    pictures["trim_flanged.svg"] = trim_table("有凸缘筒形件的修边余量△值",
                                              "KELMO trim allowance of a cylindrical part with flange",
                                              "d1", "相对凸缘直径 d1/d", ["≤1.5", ">1.5~2", ">2~2.5", ">2.5"],
                                              TRIM_FLANGED)
    pictures["formula.svg"] = formula_bitmap()
    pictures["icon.svg"] = icon("f", "#008040")
    return pictures


def main():
    check = "--check" in sys.argv[1:]
    differing = []
    for program, make in (("KELDA", kelda_pictures), ("KELMO", kelmo_pictures)):
        folder = FOLDERS[program]
        os.makedirs(folder, exist_ok=True)
        for name, svg in sorted(make().items()):
            path = os.path.normpath(os.path.join(folder, name))
            text = svg.text_of()
            if check:
                try:
                    with open(path, encoding="utf-8") as existing:
                        same = existing.read() == text
                except OSError:
                    same = False
                if not same:
                    differing.append(path)
            else:
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
    for path in differing:
        print("differs from what make_pictures.py writes:", path)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
