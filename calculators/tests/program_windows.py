#!/usr/bin/python3
"""A calculator program in its window, driven as a person drives it.

Starts a display of its own (Xvfb), runs the staged program on it, chooses type 1 with the arrow keys,
types its values with real key events, clicks "计 算" with the mouse, reads the result field back through
the clipboard (xclip), opens the About box from the system menu (Alt+Space), and ends the program with
Escape. Screenshots of the main window and of the About box go to the build's artefacts folder. Skipped
(status 77) only when Xvfb cannot start.

usage: program_windows.py PROGRAM    (PROGRAM: KELDA or KELMO; the environment gives its path as PROGRAM_PATH)
"""

import os
import subprocess
import sys

from desktop import PATIENCE, Failure, run, wait_until

# Per program: the main window's caption, the values of type 1's rows and the result they give (the
# worked examples: KELDA's cup d = 100, h = 50; KELMO's disc d = 100).
PROGRAMS = {
    "KELDA": ("常用旋转体展开毛料直径计算", ["100", "50"], " D = 173.2051"),
    "KELMO": ("简单旋转体的表面积计算&毛料直径计算", ["100"], " f = 7853.9816"),
}


def pixels(x_units, y_units):
    """A point of the main dialog, in the pixels of its font (宋体 9: 6 × 12 a 4 × 8 dialog units)."""
    return str(round(x_units * 6 / 4)), str(round(y_units * 12 / 8))


def clipboard(display):
    return display.command("xclip", "-o", "-selection", "clipboard").stdout.decode()


def run_program(display, name):
    caption, values, result = PROGRAMS[name]
    program = subprocess.Popen([os.environ["PROGRAM_PATH"]], env={**display.env, "UI_SCRIPT": ""},
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        window = display.window(caption)
        display.key("Down", "Down")  # the list has the focus: its empty entry, then type 1
        display.key("Tab", "Tab")  # past the result field to the first row, its text selected
        for value in values:
            display.type(value)
            display.key("Tab")
        display.xdo("mousemove", "--window", window, *pixels(226, 227), "click", "1")  # 计 算
        display.xdo("mousemove", "--window", window, *pixels(100, 223), "click", "1")  # the result field
        display.key("ctrl+a", "ctrl+c")
        shown = wait_until("the result on the clipboard", lambda: clipboard(display) or None)
        if shown != result:
            raise Failure("the result field shows %r, expected %r" % (shown, result))
        display.screenshot(window, name)

        display.key("alt+space")  # the system menu; its last item is the About box
        display.key("Up", "Return")
        about = display.window("关于 " + name)
        display.screenshot(about, name + "_about")
        display.key("Return")
        display.gone(about)

        display.window(caption)
        display.key("Escape")
        out, err = program.communicate(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        raise Failure("%s did not end" % name)
    finally:
        if program.poll() is None:
            program.kill()
            program.communicate()
    status = program.returncode
    if status != 0 or out or err:
        raise Failure("%s ended with %d; standard output %r, standard error %r" % (name, status, out, err))


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else ""
    if name not in PROGRAMS:
        print(__doc__)
        return 2
    return run(lambda display: run_program(display, name))


if __name__ == "__main__":
    sys.exit(main())
