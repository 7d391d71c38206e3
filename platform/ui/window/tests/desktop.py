"""A display of a test's own for windows driven as a person drives them: an Xvfb server, real key and
mouse events through xdotool, the windows by name, and screenshots in the build's artefacts folder
(ARTEFACT_DIR). Used by the window tests of cadhost and of the dialog programs."""

import os
import subprocess
import sys
import time

SKIPPED = 77
PATIENCE = 30  # seconds: how long a window or a line may take to come before the case fails


class Failure(Exception):
    pass


def wait_until(what, condition):
    """Looks again every few milliseconds until the condition holds (what came), or fails the case."""
    until = time.monotonic() + PATIENCE
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > until:
            raise Failure("waited in vain for " + what)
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
            number = pipe.readline().strip()
        if not number:
            print("skipped: Xvfb did not start")
            sys.exit(SKIPPED)
        self.env = dict(os.environ, DISPLAY=":" + number.decode())

    def close(self):
        self.server.terminate()
        self.server.wait()

    def xdo(self, *arguments):
        done = subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True)
        if done.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(arguments), done.stderr.strip()))
        return done.stdout

    def windows(self):
        """The visible windows by name. A Chinese name cannot be searched for: every name is read instead."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], env=self.env,
                               capture_output=True, text=True).stdout.split()
        names = {}
        for window in found:
            named = subprocess.run(["xdotool", "getwindowname", window], env=self.env, capture_output=True, text=True)
            if named.returncode == 0:
                names[window] = named.stdout.rstrip("\n")
        return names

    def window(self, name):
        """Waits for a visible window of that name, focuses it, and returns its id."""
        window = wait_until('a window "%s"' % name,
                            lambda: next((w for w, n in self.windows().items() if n == name), None))
        self.xdo("windowfocus", "--sync", window)
        return window

    def gone(self, window):
        wait_until("window %s to go" % window, lambda: window not in self.windows())

    def key(self, *keys):
        self.xdo("key", *keys)

    def type(self, text):
        self.xdo("type", text)

    def click(self, window, x, y):
        self.xdo("mousemove", "--window", window, str(x), str(y), "click", "1")

    def screenshot(self, window, name):
        geometry = dict(line.split("=") for line in self.xdo("getwindowgeometry", "--shell", window).split())
        artefacts = os.environ["ARTEFACT_DIR"]
        os.makedirs(artefacts, exist_ok=True)
        path = os.path.join(artefacts, name + ".png")
        crop = "%sx%s+%s+%s" % (geometry["WIDTH"], geometry["HEIGHT"], geometry["X"], geometry["Y"])
        subprocess.run(["import", "-window", "root", "-crop", crop, "+repage", path], env=self.env, check=True)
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
