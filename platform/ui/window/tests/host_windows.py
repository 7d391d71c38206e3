#!/usr/bin/python3
"""cadhost with windows, driven as a person drives it.

Each case starts a display of its own (Xvfb), runs `cadhost --ui=window` in a scratch copy of the host
folder with its input on a pipe, acts on the windows with real key and mouse events (xdotool), reads the
model back through `@show` lines, keeps screenshots of the windows in the build's artefacts folder, and
compares the whole transcript at the end. A case is skipped (status 77) only when Xvfb cannot start.

usage: host_windows.py CASE    (CASE: modal, modeless, message, script, nodisplay, yrhea01, yrzbhq,
                                droplist, droplist_end)
Environment: CADHOST (the staged program), CADHOST_TEST_MODULES, UI_SCRIPTS (the framework's cadhost
scripts), ARTEFACT_DIR.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading

from desktop import PATIENCE, Failure, main, wait_until

CADHOST = os.environ["CADHOST"]
TEST_MODULES = os.environ["CADHOST_TEST_MODULES"]
UI_SCRIPTS = os.environ["UI_SCRIPTS"]


class Host:
    """cadhost in a scratch copy of the host folder, its input a pipe, its transcript read as it comes."""

    def __init__(self, env, arguments, cwd=None):
        """cwd: the folder it runs in; the host folder itself when None."""
        self.scratch = tempfile.mkdtemp()
        self.stage = os.path.join(self.scratch, "stage")
        shutil.copytree(os.path.dirname(CADHOST), self.stage, symlinks=True)
        # A fresh host folder: whatever earlier runs left in the result folder is not this test's.
        result = os.path.join(self.stage, "Rumo", "Result")
        shutil.rmtree(result, ignore_errors=True)
        os.makedirs(result)
        self.process = subprocess.Popen([os.path.join(self.stage, "cadhost"), *arguments], env=env,
                                        cwd=cwd or self.stage,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.transcript = ""
        self.error = ""
        self.seen = 0
        self.lock = threading.Lock()
        # Both outputs are read as they come: a full pipe would hold the host up.
        self.readers = [threading.Thread(target=self._read, args=(stream, name), daemon=True)
                        for stream, name in ((self.process.stdout, "transcript"), (self.process.stderr, "error"))]
        for reader in self.readers:
            reader.start()

    def _read(self, stream, name):
        decoder = __import__("codecs").getincrementaldecoder("utf-8")()
        while True:
            chunk = os.read(stream.fileno(), 4096)
            with self.lock:
                setattr(self, name, getattr(self, name) + decoder.decode(chunk, final=not chunk))
            if not chunk:
                return

    def send(self, *lines):
        for line in lines:
            self.process.stdin.write((line + "\n").encode())
        self.process.stdin.flush()

    def expect(self, text):
        """Waits for the text to come in the transcript after what was expected before."""
        def arrived():
            with self.lock:
                at = self.transcript.find(text, self.seen)
            return at + 1 if at >= 0 else 0
        at = wait_until(lambda: "%r in the transcript:\n%s" % (text, self.transcript), arrived) - 1
        self.seen = at + len(text)

    def end(self):
        """Ends the input; returns the exit status, the transcript (paths named as the script tests name
        them) and standard error. The files of the result folder as the host left them are kept in
        `results`."""
        self.process.stdin.close()
        try:
            status = self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("cadhost did not end:\n" + self.transcript)
        for reader in self.readers:
            reader.join()
        error = self.error
        self.results = sorted(os.listdir(os.path.join(self.stage, "Rumo", "Result")))
        transcript = self.transcript.replace(self.stage, "<host>").replace(TEST_MODULES, "<testmodules>")
        transcript = transcript.replace(UI_SCRIPTS, "<here>")
        shutil.rmtree(self.scratch, ignore_errors=True)
        return status, transcript, error


# What a prepared result's delivery into a fresh host's first drawing prints.
DELIVERY = """Enter block name: <host>/Rumo/DEMO/{key}.DWG
Specify insertion point: 0,0,0
Enter X scale factor <1>: 
Enter Y scale factor <use X scale factor>: 
Specify rotation angle <0>: 
Enter a scale factor (nX) or [Extents/Scale]: e
Enter a scale factor (nX) or [Extents/Scale]: s
Enter a scale factor (nX): 0.9x
Current file format: DXF R2000 (AC1015)
Enter file format [2000/DXF] <2000>: 
Save drawing as <<host>/Drawing1.dwg>: <host>/Rumo/Result/{key}.DWG
"""


def same(what, actual, expected):
    if actual != expected:
        import difflib
        diff = "".join(difflib.unified_diff(expected.splitlines(True), actual.splitlines(True), "expected", "actual"))
        raise Failure("%s differs:\n%s" % (what, diff))


def finish(host, expected, status=0):
    code, transcript, error = host.end()
    same("the transcript", transcript, expected)
    if code != status:
        raise Failure("exit status %d, expected %d; standard error:\n%s" % (code, status, error))


def test_modules(display):
    return Host(display.env, ["--ui=window", "--no-load", "--support", TEST_MODULES])


# ---------------------------------------------------------------------------------------------------------


def case_modal(display):
    """A parameter dialog typed into: each keystroke is one change the dialog reads, Enter ends it."""
    host = test_modules(display)
    host.send("LOAD UITEST1", "TFIELDS")
    window = display.window("字段测试")
    display.key("Tab", "Tab")  # from OK, the first tab stop, past the name to A, whose text is selected
    display.type("4")
    host.send("@show 202 212")
    host.expect('212 "changes=1"')
    display.type(".5")
    host.send("@show 202 212")
    host.expect('212 "changes=3"')
    display.screenshot(window, "host_modal")
    display.key("Return")
    host.expect("TFIELDS returned")
    finish(host, """Command: LOAD UITEST1
UITEST1 loaded.
Command: TFIELDS
Dialog: @show 202 212
202 "4"
212 "changes=1"
Dialog: @show 202 212
202 "4.5"
212 "changes=3"
TFIELDS returned 1: name=HEA01 a=4.5 n=8 b=100 division=0 row=-1 option=0 type=0
""")


def case_modeless(display):
    """A tool that stays open while the command line takes its lines; its pick button queues calls that the
    command line runs at once; its close box ends it."""
    host = test_modules(display)
    host.send("LOAD UITEST1", "TTOOL")
    window = display.window("工具")
    display.key("ctrl+a")  # the focus starts in X
    display.type("5")
    host.send("@show 230")
    host.expect('230 "5"')
    display.key("Tab", "space")  # 计 算
    host.send("@show 231", "MODULES")
    host.expect("UITEST1 ")
    # The pick button (at 110, 24 dialog units; 7 × 13 pixels a 4 × 8 units) hides the tool and queues
    # "(princ) " and "TTOOL ": they run without a line from the input, and the tool shows again.
    display.click(window, 193 + 14, 39 + 11)
    host.expect("Command: TTOOL\n")
    window = display.window("工具")
    display.screenshot(window, "host_modeless")
    display.key("Escape")
    display.gone(window)
    host.send("TTOOL")
    window = display.window("工具")
    host.send("@show 230", "@close")
    display.gone(window)
    finish(host, """Command: LOAD UITEST1
UITEST1 loaded.
Command: TTOOL
Command: @show 230
230 "5"
Command: @show 231
231 "10"
Command: MODULES
UITEST1 <testmodules>/UITEST1.arx
Command: (princ)
Command: TTOOL
Command: TTOOL
Command: @show 230
230 "2"
Command: @close
""")


def case_message(display):
    """Message boxes and alerts in windows: answered by a key, by an @answer line, and over the dialog that
    asks."""
    host = test_modules(display)
    host.send("LOAD UITEST1", "TASK")
    window = display.window("cadhost")
    display.screenshot(window, "host_message")
    display.key("y")
    host.expect("TASK answered yes")
    display.gone(window)
    host.send("TASK")
    window = display.window("cadhost")
    host.send("@answer CANCEL")
    host.expect("TASK answered cancel")
    display.gone(window)
    host.send("TALERT")
    window = display.window("cadhost")
    display.screenshot(window, "host_alert")
    display.key("Return")
    display.gone(window)
    host.send("TFIELDS")
    dialog = display.window("字段测试")
    host.send("@click 220")
    box = display.window("cadhost")
    display.screenshot(dialog, "host_question")
    display.key("n")
    display.gone(box)
    host.send("@show 212", "@click CANCEL")
    host.expect("TFIELDS returned")
    finish(host, """Command: LOAD UITEST1
UITEST1 loaded.
Command: TASK
[message] 保存吗？
(Y/N)
[answer] YES
TASK answered yes
Command: TASK
[message] 保存吗？
(Y/N)
@answer CANCEL
[answer] CANCEL
TASK answered cancel
Command: TALERT
[alert] 没有标记
Command: TFIELDS
Dialog: @click 220
[message] 继续吗？
[answer] NO
Dialog: @show 212
212 "否"
Dialog: @click CANCEL
TFIELDS returned 2: name=HEA01 a=12.5 n=8 b=100 division=0 row=-1 option=0 type=0
""")


def run_script(env, name, arguments):
    """Runs one of the framework's cadhost scripts to its end; returns status, transcript, standard error."""
    host = Host(env, [*arguments, "--no-load", "--support", TEST_MODULES, name + ".scr"], cwd=UI_SCRIPTS)
    host.process.stdin.close()
    host.process.stdin = open(os.devnull, "wb")
    return host.end()


def expected_transcript(name):
    with open(os.path.join(UI_SCRIPTS, name + ".out"), encoding="utf-8") as out:
        return out.read()


def case_script(display):
    """Every script of the framework's runs in window mode as without windows, a line every half second to
    watch: the same transcript, the same status, the same line named on standard error. A message box that
    takes its default button before the script's last line, and a refused last line, end the run too."""
    names = sorted(name[:-len(".scr")] for name in os.listdir(UI_SCRIPTS) if name.endswith(".scr"))
    for name in names:
        status, transcript, error = run_script(display.env, name, ["--ui=window"])
        plain = run_script(display.env, name, ["--ui=script"])
        same(name + ".scr with windows", transcript, plain[1])
        same(name + ".scr's standard error with windows", error, plain[2])
        if status != plain[0]:
            raise Failure("%s.scr ended with %d with windows, %d without" % (name, status, plain[0]))


def case_nodisplay(display):
    """Without a display, --ui=window says so in one line and the input lines drive the dialogs."""
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    status, transcript, error = run_script(env, "dialogs", ["--ui=window"])
    same("standard error", error, "cadhost: there is no display (DISPLAY is not set): dialogs are driven from "
         "the input lines\n")
    same("the transcript", transcript, expected_transcript("dialogs"))
    if status != 0:
        raise Failure("exit status %d" % status)


def case_yrhea01(display):
    """The triangular pyramid's dialog: a wrong A shows the warning lines and disables OK, a right one clears
    them and enables OK, and OK delivers the prepared result."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRHEA01")
    window = display.window("三棱锥")
    display.key("Tab")  # from OK to A, whose text is selected
    display.type("0")
    host.send("@show 202 217 218 219 OK")
    host.expect('OK "确认" disabled\n')
    display.screenshot(window, "YRHEA01_warning")
    display.key("Return")  # the default button is disabled: Enter does nothing
    # An emptied field does not read as a number: the framework's message box says so over the dialog.
    display.key("BackSpace")
    box = display.window("cadhost")
    display.key("Return")
    display.gone(box)
    display.window("三棱锥")
    display.type("40")
    host.send("@show 202 217 218 219 OK")
    host.expect('OK "确认"\n')
    display.screenshot(window, "YRHEA01")
    display.key("Return")
    host.expect("Rumo/Result/HEA01.DWG\n")
    finish(host, """Command: YRHEA01
Dialog: @show 202 217 218 219 OK
202 "0"
217 "警告！"
218 "A不能小于等于0"
219 "请调整A"
OK "确认" disabled
[message] 请输入一个数字。
[answer] OK
Dialog: @show 202 217 218 219 OK
202 "40"
217 ""
218 ""
219 ""
OK "确认"
""" + DELIVERY.format(key="HEA01"))
    if "HEA01.TXT" not in host.results:
        raise Failure("Rumo/Result/HEA01.TXT was not delivered")


def case_yrzbhq(display):
    """The lofting-point tool in a window: its pick button hides it and queues the pick, the point typed at
    the command line becomes its row and its mark as in a script, and a cancelled pick shows it again."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRZBHQ")
    window = display.window("放样点坐标值获取:")
    # The pick button: 18 x 14 dialog units at (218, 104); 7 x 13 pixels a 4 x 8 units.
    pick = (218 * 7 // 4 + 15, 104 * 13 // 8 + 11)
    display.click(window, *pick)
    host.expect("Command: (getpickpt)\n")
    display.gone(window)
    host.send("10,20")
    window = display.window("放样点坐标值获取:")
    host.send("@select 200 0", "@show 200 OK")
    host.expect('OK "确认" disabled\n')
    display.click(window, *pick)
    host.expect("Command: (getpickpt)\n")
    display.gone(window)
    host.send("^C")
    window = display.window("放样点坐标值获取:")
    display.screenshot(window, "YRZBHQ")
    host.send("LIST")
    host.expect("VIEW ")
    display.key("Escape")
    display.gone(window)
    finish(host, """Command: YRZBHQ
Command: (princ)
Command: (getpickpt)

请选择点:10,20
Enter block name: mark
Specify insertion point: 10,20,0
Enter X scale factor <1>: 2.97
Enter Y scale factor <use X scale factor>: 
Specify rotation angle <0>: 
nil
Command: @select 200 0
Command: @show 200 OK
200 "10.00  20.00  0.00" sel=0
OK "确认" disabled
Command: (princ)
Command: (getpickpt)

请选择点:^C
nil
Command: LIST
LAYER "0" colour 7 on thawed unlocked current
INSERT "0" "mark" 10,20,0 scale 2.97,2.97,2.97 rotation 0
VIEW centre 210,148.5 height 297
""")


# The division list of the cone dialogs: combo box 203 at 206, 64 dialog units, 41 wide (7 × 13 pixels a 4 × 8
# units), its arrow at the field's right end. The list it drops has a border of one pixel, rows of 15 pixels
# in the templates' font and a scroll bar 16 pixels wide, its arrows as high.
DIVISION_ARROW = ((206 + 41) * 7 // 4 - 10, 64 * 13 // 8 + 10)
ROW = 15
BAR = 16


def row_middle(row):
    """Where a row of a dropped list (0 its top row) is clicked, in the list's window."""
    return 20, 1 + row * ROW + ROW // 2


def scroll_bar(display, dropped):
    """The middle of a dropped list's scroll bar across, and the list's height."""
    _, _, width, height = display.geometry(dropped)
    return width - 1 - BAR // 2, height


def scroll_and_back(display, dropped, away, back):
    """Scrolls a dropped list from its top with `away` and waits to see other entries, then takes `back`
    steps until its entries show as they did at the top. On a busy machine a step may take the list further
    than one step would (a held arrow repeats), so the way back is looked at, not counted."""
    x, height = scroll_bar(display, dropped)
    entries = (1, 1, x - BAR // 2 - 1, height - 2)
    top = display.pixels(dropped, entries)
    away()
    wait_until("the list to scroll", lambda: display.pixels(dropped, entries) != top)
    wait_until("the list back at its top",
               lambda: back() or display.pixels(dropped, entries) == top)


def by_wheel(display, dropped):
    x, height = scroll_bar(display, dropped)  # over the scroll bar: over an entry the pointer selects it
    scroll_and_back(display, dropped, lambda: display.click(dropped, x, height // 2, button="5"),
                    lambda: display.click(dropped, x, height // 2, button="4"))


def by_arrows(display, dropped):
    x, height = scroll_bar(display, dropped)

    def down():
        for _ in range(3):
            display.click(dropped, x, height - 1 - BAR // 2)
    scroll_and_back(display, dropped, down, lambda: display.click(dropped, x, 1 + BAR // 2))


def by_thumb(display, dropped):
    x, height = scroll_bar(display, dropped)
    display.press(dropped, x, 1 + BAR + 2)  # the thumb, at the top of its trough
    scroll_and_back(display, dropped, lambda: display.move(dropped, x, height),
                    lambda: display.move(dropped, x, 0))
    display.release()


def case_droplist(display):
    """A cone dialog's division list with the mouse: a click on an entry is the choice a key makes, also after
    the wheel, the scroll bar's arrows or its thumb scrolled the list, and the dialog's check enables OK, as
    nothing the list does deactivates the dialog. Switching to another program and back still disables OK."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRHEB01")
    window = display.window("直角圆锥管")
    ways = (("a click", None), ("the wheel", by_wheel), ("the scroll bar's arrows", by_arrows),
            ("the scroll bar's thumb", by_thumb))
    for name, scroll in ways:
        print("before the click:", name)
        host.send("@select 203 0", "@show 203 OK")
        host.expect('OK "确认" disabled\n')
        display.click(window, *DIVISION_ARROW)
        dropped = display.dropped()
        if scroll is not None:
            scroll(display, dropped)
        display.click(dropped, *row_middle(1))  # 16等分
        display.gone(dropped)
        host.send("@show 203 205 206 207 OK")
        host.expect('OK "确认"\n')
    display.away()
    display.window("直角圆锥管")
    host.send("@show 203 OK")
    host.expect('OK "确认" disabled\n')
    host.send("@click CANCEL")
    display.gone(window)
    finish(host, "Command: YRHEB01\n" + """Dialog: @select 203 0
Dialog: @show 203 OK
203 "" sel=0
OK "确认" disabled
Dialog: @show 203 205 206 207 OK
203 "16等分" sel=1
205 ""
206 ""
207 ""
OK "确认"
""" * len(ways) + """Dialog: @show 203 OK
203 "16等分" sel=1
OK "确认" disabled
Dialog: @click CANCEL
""")


def case_droplist_end(display):
    """A division list dropped while its last entry is chosen shows that entry on its bottom row and whole rows
    above it: a click on each row chooses the entry shown there, and Up and Enter choose the one before the
    last."""
    host = Host(display.env, ["--ui=window"])
    host.send("YRHEB08")
    window = display.window("天方地圆")
    entries = ["", "16等分", "24等分", "32等分", "48等分", "56等分", "64等分", "72等分", "80等分", "88等分",
               "96等分", "112等分", "128等分", "144等分", "160等分"]
    last = len(entries) - 1
    shown = 8  # the rows the template's 88 dialog units hold below the field

    def shows(entry):
        return '203 "%s" sel=%d\n' % (entries[entry], entry)

    def drop_at_last():
        host.send("@select 203 %d" % last, "@show 203")
        host.expect(shows(last))
        display.click(window, *DIVISION_ARROW)
        return display.dropped()

    chosen = []
    for row in range(shown):
        dropped = drop_at_last()
        if row == 0:
            display.screenshot(dropped, "YRHEB08_droplist")
        display.click(dropped, *row_middle(row))
        display.gone(dropped)
        chosen.append(last - shown + 1 + row)
        host.send("@show 203")
        host.expect(shows(chosen[-1]))
    dropped = drop_at_last()
    display.key("Up", "Return")
    display.gone(dropped)
    chosen.append(last - 1)
    host.send("@show 203")
    host.expect(shows(last - 1))
    host.send("@click CANCEL")
    display.gone(window)
    finish(host, "Command: YRHEB08\n" + "".join(
        "Dialog: @select 203 %d\nDialog: @show 203\n%sDialog: @show 203\n%s" % (last, shows(last), shows(entry))
        for entry in chosen) + "Dialog: @click CANCEL\n")


if __name__ == "__main__":
    sys.exit(main(globals(), __doc__, without_display={"nodisplay"}))
