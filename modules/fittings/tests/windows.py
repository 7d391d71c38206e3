#!/usr/bin/python3
"""The oblique tube and the multi-way pipe dialogs in windows, driven as a person drives them.

Each case runs `cadhost --ui=window` on a display of its own (Xvfb) with the host folder's modules, types and
chooses with real keys and clicks, reads the model back through `@show` lines, keeps screenshots in the
build's artefacts folder and compares the whole transcript. A case is skipped (status 77) only when Xvfb
cannot start.

usage: windows.py CASE    (CASE: yrbo07, yrbo05)
Environment: as for the window presenter's own host cases (host_windows.py).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "platform", "ui",
                                "window", "tests"))
from desktop import main  # noqa: E402
from host_windows import DELIVERY, Failure, Host, finish  # noqa: E402


def click_edit(display, window, x_units, y_units):
    """Clicks into the middle of an edit 58 by 12 dialog units at (x, y) and selects its text (宋体 10: 4
    horizontal units are 7 pixels, 8 vertical 13)."""
    display.click(window, (x_units + 29) * 7 // 4, (y_units + 6) * 13 // 8)
    display.key("ctrl+a")


def case_yrbo07(display):
    """The oblique tube: h typed up to 300 crosses the upper bound, whose hint quotes hmax at that h with
    two decimals; back below it OK is enabled again, and Enter delivers the command's own key BO07 although
    the name field was changed."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRBO07")
    window = display.window("圆管斜插圆台（锥）")
    click_edit(display, window, 198, 59)  # h
    display.type("300")
    host.send("@show 205 217 218 219 OK")
    host.expect('OK "确认" disabled\n')
    display.screenshot(window, "YRBO07_warning")
    display.key("ctrl+a")
    display.type("247.43")
    click_edit(display, window, 198, 200)  # the name
    display.type("MINE")
    host.send("@show 205 217 218 219 201 OK")
    host.expect('OK "确认"\n')
    display.screenshot(window, "YRBO07")
    display.key("Return")
    host.expect("Rumo/Result/BO07.DWG\n")
    finish(host, """Command: YRBO07
Dialog: @show 205 217 218 219 OK
205 "300"
217 "警告！"
218 "h应<260.10或调整H"
219 "请减少h或增加H"
OK "确认" disabled
Dialog: @show 205 217 218 219 201 OK
205 "247.43"
217 ""
218 ""
219 ""
201 "MINE"
OK "确认"
""" + DELIVERY.format(key="BO07"))
    if host.results != ["BO07.DWG", "BO07.TXT"]:
        raise Failure("delivered %s, not BO07" % host.results)


def case_yrbo05(display):
    """The multi-way pipe: the branch counts drop down from the list as the template gives them, "4 " with
    its blank; fewer than three divisions are refused; Escape delivers nothing."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRBO05")
    window = display.window("同径多通管")
    display.key("Tab", "Tab", "Tab")  # from D past β and N to the list
    display.key("Down")
    host.send("@show 209")
    host.expect('209 "4 " sel=1\n')
    click_edit(display, window, 198, 44)  # N
    display.type("2")
    host.send("@show 204 209 217 218 219 OK")
    host.expect('OK "确认" disabled\n')
    display.screenshot(window, "YRBO05_warning")
    display.key("Escape")
    display.gone(window)
    finish(host, """Command: YRBO05
Dialog: @show 209
209 "4 " sel=1
Dialog: @show 204 209 217 218 219 OK
204 "2"
209 "4 " sel=1
217 "警告！"
218 "n不能小于3"
219 "请调整n"
OK "确认" disabled
""")
    if host.results:
        raise Failure("a cancelled dialog delivered %s" % host.results)


if __name__ == "__main__":
    sys.exit(main(globals(), __doc__))
