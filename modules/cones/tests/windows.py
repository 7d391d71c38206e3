#!/usr/bin/python3
"""The cone and tower-base dialogs in windows, driven as a person drives them, with screenshots.

Each case starts a display of its own (Xvfb) and runs `cadhost --ui=window` in a scratch copy of the host
folder, as the window tests of the dialog framework do (their helpers are used here); screenshots land in
the build's artefacts folder. A case is skipped (status 77) only when Xvfb cannot start.

usage: windows.py CASE    (CASE: yrheb01, yrhed02)
Environment: as platform/ui/window/tests/host_windows.py.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "platform", "ui",
                                "window", "tests"))
from desktop import main  # noqa: E402
from host_windows import DELIVERY, Host, finish  # noqa: E402

# Dialog units to pixels in the templates' font (宋体 10): 4 horizontal units are 7 pixels, 8 vertical 13.


def pixels(x_units, y_units):
    return x_units * 7 // 4, y_units * 13 // 8


def click_units(display, window, x_units, y_units):
    display.click(window, *pixels(x_units, y_units))


def case_yrheb01(display):
    """The right-angled cone pipe: a radius of 0 is named, the division count is chosen with the arrow key
    in its list, OK is enabled and Enter delivers the prepared result."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRHEB01")
    window = display.window("直角圆锥管")
    click_units(display, window, 226, 25)  # into R
    display.key("ctrl+a")
    display.type("0")
    host.send("@show 200 205 206 207 OK")
    host.expect('OK "确认" disabled\n')
    display.screenshot(window, "YRHEB01_warning")
    display.key("ctrl+a")
    display.type("50")
    display.key("Tab", "Tab", "Tab", "Tab")  # past R1, H and the file name to the division count
    display.key("Down")
    host.send("@show 200 203 205 206 207 OK")
    host.expect('OK "确认"\n')
    display.screenshot(window, "YRHEB01")
    display.key("Return")
    host.expect("Rumo/Result/HEB01.DWG\n")
    finish(host, """Command: YRHEB01
Dialog: @show 200 205 206 207 OK
200 "0"
205 "警告！"
206 "R不能小于等于0"
207 "请调整R"
OK "确认" disabled
Dialog: @show 200 203 205 206 207 OK
200 "50"
203 "16等分" sel=1
205 ""
206 ""
207 ""
OK "确认"
""" + DELIVERY.format(key="HEB01"))


def case_yrhed02(display):
    """The tower base: its radios show the pictures of the sections and the main picture again; a level
    below the one before is refused; Escape cancels."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRHED02")
    window = display.window("铁塔底座")
    display.screenshot(window, "YRHED02")
    click_units(display, window, 45, 18)  # 0-0;1-1剖面图
    host.send("@show 212 213 214")
    host.expect('213 "0-0;1-1剖面图" checked\n')
    display.screenshot(window, "YRHED02_sections01")
    click_units(display, window, 108, 18)  # 2-2;3-3剖面图
    host.send("@show 212 213 214")
    host.expect('214 "2-2;3-3剖面图" checked\n')
    display.screenshot(window, "YRHED02_sections23")
    click_units(display, window, 227, 66)  # into H2
    display.key("ctrl+a")
    display.type("6000")
    host.send("@show 209 210 211 OK")
    host.expect('OK "确认" disabled\n')
    display.screenshot(window, "YRHED02_warning")
    display.key("Escape")
    display.gone(window)
    host.send("LIST")
    host.expect("VIEW")
    finish(host, """Command: YRHED02
Dialog: @show 212 213 214
212 "主图"
213 "0-0;1-1剖面图" checked
214 "2-2;3-3剖面图"
Dialog: @show 212 213 214
212 "主图"
213 "0-0;1-1剖面图"
214 "2-2;3-3剖面图" checked
Dialog: @show 209 210 211 OK
209 "警告！"
210 "有不正确的输入，"
211 "请检查H1 H2 H3！"
OK "确认" disabled
Command: LIST
LAYER "0" colour 7 on thawed unlocked current
VIEW centre 210,148.5 height 297
""")


if __name__ == "__main__":
    sys.exit(main(globals(), __doc__))
