#!/usr/bin/python3
"""The forming-fixture and tank-stair dialogs in windows after their preliminary calculation.

Each case runs `cadhost --ui=window` on a display of its own (Xvfb) with the host folder's modules, presses
the preliminary calculation as a person does, reads the model back through `@show` lines, keeps a screenshot
of the window in the build's artefacts folder, accepts the dialog and compares the whole transcript. A case
is skipped (status 77) only when Xvfb cannot start.

usage: helicoid_windows.py CASE    (CASE: yrmi05, yrga01)
Environment: as for the window presenter's own host cases (host_windows.py).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "platform", "ui",
                                "window", "tests"))
from desktop import main  # noqa: E402
from host_windows import DELIVERY, Failure, Host, finish  # noqa: E402


def case_yrmi05(display):
    """The fixture: its OK waits for the preliminary calculation (216), which fills the nine results; the ribs
    drawn apart deliver MI05A."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRMI05")
    window = display.window("正螺旋面板展开胎具计算")
    # Button 216 stands at 315, 122 and is 48 × 16 dialog units (宋体 10: 7 × 13 pixels a 4 × 8 units).
    display.click(window, (315 + 24) * 7 // 4, (122 + 8) * 13 // 8)
    host.send("@show 216 221 224 OK")
    host.expect('OK "确认"\n')
    host.send("@check 231", "@show 231")
    host.expect('231 "分 开" checked\n')
    display.screenshot(window, "YRMI05")
    host.send("@click OK")
    host.expect("Rumo/Result/MI05A.DWG\n")
    finish(host, """Command: YRMI05
Dialog: @show 216 221 224 OK
216 "初步计算"
221 "160.02"
224 "2903.17"
OK "确认"
Dialog: @check 231
Dialog: @show 231
231 "分 开" checked
Dialog: @click OK
""" + DELIVERY.format(key="MI05A"))
    if "MI05A.TXT" not in host.results:
        raise Failure("Rumo/Result/MI05A.TXT was not delivered")


def case_yrga01(display):
    """The tank stair: the preliminary calculation (200, clicked) shows the results' picture and the nineteen
    texts and enables OK; the stair delivers GA01."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRGA01")
    window = display.window("圆柱形贮罐整体盘梯")
    host.send("@show 212 OK")
    host.expect('OK "确 定" disabled\n')
    # Button 200 stands at 373, 112 and is 72 × 15 dialog units (宋体 9: 6 × 12 pixels a 4 × 8 units).
    display.click(window, (373 + 36) * 3 // 2, (112 + 7) * 3 // 2)
    host.send("@show 212 227 259 270 OK")
    host.expect('OK "确 定"\n')
    display.screenshot(window, "YRGA01")
    host.send("@click OK")
    host.expect("Rumo/Result/GA01.DWG\n")
    finish(host, """Command: YRGA01
Dialog: @show 212 OK
212 "#201"
OK "确 定" disabled
Dialog: @show 212 227 259 270 OK
212 "#202"
227 "β="
259 "300.00"
270 "246.00"
OK "确 定"
Dialog: @click OK
""" + DELIVERY.format(key="GA01"))
    if "GA01.TXT" not in host.results:
        raise Failure("Rumo/Result/GA01.TXT was not delivered")


if __name__ == "__main__":
    sys.exit(main(globals(), __doc__))
