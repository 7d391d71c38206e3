"""A display of a test's own for windows driven as a person drives them: an Xvfb server, real key and
mouse events through xdotool, the windows by name, and screenshots in the build's artefacts folder
(ARTEFACT_DIR). Used by the window tests of cadhost and of the dialog programs."""

import os
import select
import subprocess
import sys
import time

SKIPPED = 77
# Seconds: how long a display, a window, a line or a program may take to come (or to end) before the case
# fails. Long enough for a busy machine; only a case that fails spends it.
PATIENCE = 120


class Failure(Exception):
    pass


def wait_until(what, condition):
    """Looks again every few milliseconds until the condition holds, or fails the case saying what it waited
    for (what, or what() when it is a function: the state at the end of the wait)."""
    until = time.monotonic() + PATIENCE
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > until:
            raise Failure("waited in vain for " + (what() if callable(what) else what))
        time.sleep(0.02)


class Display:
    """An Xvfb server of the case's own, and the person's keyboard and mouse on it."""

    def __init__(self):
        ready, writer = os.pipe()
        try:
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except OSError as error:
            print("skipped: Xvfb cannot run:", error)
            sys.exit(SKIPPED)
        os.close(writer)
        number = b""
        with os.fdopen(ready, "rb") as pipe:
            if select.select([pipe], [], [], PATIENCE)[0]:
                number = pipe.readline().strip()
        if not number:
            self.close()
            print("skipped: Xvfb did not start")
            sys.exit(SKIPPED)
        self.env = dict(os.environ, DISPLAY=":" + number.decode())

    def close(self):
        self.server.terminate()
        self.server.wait()

    def command(self, *command):
        """Runs a program on the display to its end; a program that hangs fails the case."""
        try:
            return subprocess.run(command, env=self.env, capture_output=True, timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not end" % " ".join(command))

    def xdo(self, *arguments):
        done = self.command("xdotool", *arguments)
        if done.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(arguments), done.stderr.decode().strip()))
        return done.stdout.decode()

    def windows(self):
        """The visible windows by name. A Chinese name cannot be searched for: every name is read instead."""
        found = self.command("xdotool", "search", "--onlyvisible", "--name", "").stdout.decode().split()
        names = {}
        for window in found:
            named = self.command("xdotool", "getwindowname", window)
            if named.returncode == 0:
                names[window] = named.stdout.decode().rstrip("\n")
        return names

    def window(self, name):
        """Waits for a visible window of that name and for its first drawing, focuses it, and returns its id.
        The windows of the dialogs show only their face from the moment they are on the screen until they
        have drawn what they hold, which is always more than their face."""
        window = wait_until('a window "%s"' % name,
                            lambda: next((w for w, n in self.windows().items() if n == name), None))
        wait_until('window "%s" to draw' % name, lambda: len(set(self.pixels(window))) > 1)
        self.xdo("windowfocus", "--sync", window)
        return window

    def dropped(self):
        """Waits for a dropped list, the one window of the program's that no window manager places, and for its
        first drawing; returns its id. It is not focused: it has the keyboard while it is there."""
        def find():
            found = self.command("xdotool", "search", "--onlyvisible", "--name", "").stdout.decode().split()
            return next((w for w in found if "Override Redirect State: yes" in
                         self.command("xwininfo", "-id", w).stdout.decode()), None)
        window = wait_until("a dropped list", find)
        # Drawn when it shows more than its face, the same twice running.
        looks = [None]

        def drawn():
            looks.append(self.pixels(window))
            return len(set(looks[-1])) > 1 and looks[-1] == looks[-2]
        wait_until("the dropped list to draw", drawn)
        return window

    def gone(self, window):
        wait_until("window %s to go" % window, lambda: window not in self.windows())

    def away(self):
        """The keyboard leaves the program's windows, as when the person switches to another program."""
        root = self.xdo("search", "--maxdepth", "0", "--name", "").split()[0]
        self.xdo("windowfocus", "--sync", root)

    def key(self, *keys):
        self.xdo("key", *keys)

    def type(self, text):
        self.xdo("type", text)

    def click(self, window, x, y, button="1"):
        """A click of a button at a point of a window: 1 the left, 4 and 5 the wheel turned up and down."""
        self.xdo("mousemove", "--window", window, str(x), str(y), "click", button)

    def press(self, window, x, y):
        self.xdo("mousemove", "--window", window, str(x), str(y), "mousedown", "1")

    def move(self, window, x, y):
        self.xdo("mousemove", "--window", window, str(x), str(y))

    def release(self):
        self.xdo("mouseup", "1")

    def geometry(self, window):
        """Where a window is on the screen and its size: x, y, width, height."""
        shell = dict(line.split("=") for line in self.xdo("getwindowgeometry", "--shell", window).split())
        return int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"])

    def crop(self, window, area=None):
        """The part of the screen under a window, or under a rectangle (x, y, w, h) of it, as ImageMagick's
        import takes it."""
        x, y, width, height = self.geometry(window)
        if area is not None:
            x, y, width, height = x + area[0], y + area[1], area[2], area[3]
        return "%dx%d+%d+%d" % (width, height, x, y)

    def pixels(self, window, area=None):
        """What the screen shows under a window, or under a rectangle (x, y, w, h) of it: its pixels, row by row,
        each as red, green and blue bytes."""
        done = self.command("import", "-window", "root", "-crop", self.crop(window, area), "-depth", "8", "rgb:-")
        if done.returncode != 0:
            raise Failure("cannot read the screen: " + done.stderr.decode().strip())
        return [done.stdout[at:at + 3] for at in range(0, len(done.stdout), 3)]

    def screenshot(self, window, name):
        """A PNG of what the screen shows under the window. The caller has waited for what it must show: the
        window drawn (window()), the model's state read back (a line's answer in the transcript)."""
        artefacts = os.environ["ARTEFACT_DIR"]
        os.makedirs(artefacts, exist_ok=True)
        path = os.path.join(artefacts, name + ".png")
        done = self.command("import", "-window", "root", "-crop", self.crop(window), "+repage", path)
        if done.returncode != 0:
            raise Failure("cannot keep a screenshot: " + done.stderr.decode().strip())
        print("screenshot:", path)


def run(case, on_display=True):
    """Runs one case, on a display of its own unless told otherwise; returns the exit status."""
    display = Display() if on_display else None
    try:
        case(display)
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    finally:
        if display is not None:
            display.close()
    return 0


def main(cases, usage, without_display=()):
    """The command line of a window test script: runs the case it names, the script's function case_NAME
    (cases: the script's globals()), on a display of its own unless the name is one of without_display; a
    name it does not know prints the usage and ends with status 2."""
    name = sys.argv[1] if len(sys.argv) > 1 else ""
    case = cases.get("case_" + name)
    if case is None:
        print(usage)
        return 2
    return run(case, on_display=name not in without_display)
