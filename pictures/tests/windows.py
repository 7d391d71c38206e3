#!/usr/bin/python3
"""The picture programs on a display, driven as a person drives them.

Each case starts a display of its own (Xvfb), starts the staged program on it, looks at its window as the
display shows it (place, size, frame, names, icon, pixels), keeps screenshots in the build's artefacts
folder, and ends the program with a real click or key press (xdotool). A case is skipped (status 77) only
when Xvfb cannot start.

usage: windows.py CASE   (CASE: splashanim_click, splashanim_shift, splashstill, nodisplay)
Environment: SPLASHANIM, SPLASHSTILL (the staged programs), ARTEFACT_DIR.
"""

import os
import subprocess
import sys
import time

SKIPPED = 77
PROGRAMS = {"splashanim": os.environ["SPLASHANIM"], "splashstill": os.environ["SPLASHSTILL"]}
ARTEFACTS = os.environ["ARTEFACT_DIR"]
PATIENCE = 30  # seconds: how long a window may take to come or a program to end before the case fails
SCREEN = (1024, 768)
# The greeting's colours as the display shows them; the welcome picture holds none of them.
GREETING = {(255, 255, 255): "white", (255, 0, 0): "red", (255, 255, 0): "yellow"}


class Failure(Exception):
    pass


def wait_until(what, condition):
    until = time.monotonic() + PATIENCE
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > until:
            raise Failure("waited in vain for " + what)
        time.sleep(0.02)


def check(what, actual, expected):
    if actual != expected:
        raise Failure("%s: %r, expected %r" % (what, actual, expected))


class Display:
    """An Xvfb server of the case's own, and the person's keyboard and mouse on it."""

    def __init__(self):
        ready, writer = os.pipe()
        try:
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(writer), "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp",
                 "-noreset"], pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except OSError as error:
            print("skipped: Xvfb cannot run:", error)
            sys.exit(SKIPPED)
        os.close(writer)
        with os.fdopen(ready, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            print("skipped: Xvfb did not start")
            sys.exit(SKIPPED)
        self.env = dict(os.environ, DISPLAY=":" + number.decode())

    def close(self):
        self.server.terminate()
        self.server.wait()

    def run(self, *command):
        done = subprocess.run(command, env=self.env, capture_output=True)
        if done.returncode != 0:
            raise Failure("%s: %s" % (" ".join(command), done.stderr.decode().strip()))
        return done.stdout

    def xdo(self, *arguments):
        return self.run("xdotool", *arguments).decode()

    def window_of(self, program):
        """The program's visible window, found by its class (the program's name), once it is there."""
        def found():
            done = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", program], env=self.env,
                                  capture_output=True, text=True)
            return done.stdout.split()[0] if done.stdout.split() else None
        return wait_until("a window of " + program, found)

    def geometry(self, window):
        shell = dict(line.split("=") for line in self.xdo("getwindowgeometry", "--shell", window).split())
        return int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"])

    def property(self, window, name):
        return self.run("xprop", "-id", window, name).decode().strip()

    def pixels(self, window):
        """The window's pixels as the screen shows them: {(x, y): (r, g, b)} over its client area."""
        x, y, width, height = self.geometry(window)
        data = self.run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                        "-depth", "8", "ppm:-")
        header = data.split(b"\n", 3)
        check("screenshot header", header[0], b"P6")
        body = header[3]
        return Picture(width, height, body)

    def screenshot(self, window, name):
        x, y, width, height = self.geometry(window)
        os.makedirs(ARTEFACTS, exist_ok=True)
        path = os.path.join(ARTEFACTS, name + ".png")
        self.run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", path)
        print("screenshot:", path)


class Picture:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def ink(self):
        """The greeting's colour and the box its pixels fill (left, top, right, bottom); None and None while
        it does not show."""
        boxes = {}
        for y in range(self.height):
            for x in range(self.width):
                name = GREETING.get(self.at(x, y))
                if name is None:
                    continue
                left, top, right, bottom = boxes.get(name, (x, y, x, y))
                boxes[name] = (min(left, x), min(top, y), max(right, x), max(bottom, y))
        if len(boxes) > 1:
            raise Failure("the greeting shows in %d colours at once: %r" % (len(boxes), boxes))
        return next(iter(boxes.items())) if boxes else (None, None)


class Program:
    def __init__(self, name, env):
        self.name = name
        self.process = subprocess.Popen([PROGRAMS[name]], env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def ended(self):
        """Waits for the program to end; its status, standard output and standard error."""
        try:
            out, err = self.process.communicate(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.communicate()
            raise Failure(self.name + " did not end")
        return self.process.returncode, out.decode(), err.decode()

    def ends_well(self):
        status, out, err = self.ended()
        check(self.name + "'s exit status (standard error: %r)" % err, status, 0)
        check(self.name + "'s output", out + err, "")


def shown(display, name, size, title):
    """The program's window: centred on the screen at its size, without a frame, named for the task bar by
    the title, with a 32 × 32 icon."""
    program = Program(name, display.env)
    window = display.window_of(name)
    width, height = size
    check(name + "'s window", display.geometry(window),
          ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2, width, height))
    # The window manager's hints: no decorations at all (the second flag, the decorations field, is 0).
    hints = display.property(window, "_MOTIF_WM_HINTS").split("=")[1].split(",")
    check(name + "'s frame hints", (int(hints[0], 16) & 2, int(hints[2], 16)), (2, 0))
    check(name + "'s task-bar title", display.property(window, "WM_ICON_NAME"), 'WM_ICON_NAME(STRING) = "%s"' % title)
    check(name + "'s icon", display.property(window, "_NET_WM_ICON").split("\n")[0].split("\t")[-1], "Icon (32 x 32):")
    return program, window


def keyboard_on(display, window):
    """The program takes the keyboard itself once its window shows."""
    wait_until("the keyboard on the window", lambda: display.xdo("getwindowfocus").strip() == window)


def greeting_seen(display, window, last):
    """The greeting once it shows in another colour than `last`."""
    def another():
        colour, box = display.pixels(window).ink()
        return (colour, box) if colour not in (None, last) else None
    return wait_until("the greeting in a colour other than " + str(last), another)


# ---------------------------------------------------------------------------------------------------------


def case_splashanim_click(display):
    """The welcome picture: the greeting changes its place, size and colour on the screen, and a click on it
    ends the program."""
    program, window = shown(display, "splashanim", (519, 400), "duzadavu")
    colour, box = greeting_seen(display, window, None)
    display.screenshot(window, "splashanim")
    seen = {colour: box}
    while len(seen) < 3:
        colour, box = greeting_seen(display, window, colour)
        seen[colour] = box
        if len(seen) == 2:
            display.screenshot(window, "splashanim_next")
    # Where it is drawn: from its left and top edge on (an italic letter may lean a pixel or two either way).
    for name, (left, top) in {"white": (100, 140), "red": (120, 165), "yellow": (140, 190)}.items():
        ink = seen[name]
        if not (left - 3 <= ink[0] <= left + 6 and top <= ink[1] <= top + 12):
            raise Failure("the %s greeting starts at %r, not near (%d, %d)" % (name, ink[:2], left, top))
    # Sized to its text at each size: the letters of 37 and 29 pixels are as much wider as they are higher
    # than those of 19, none cut off at the width of the smallest.
    width = {name: ink[2] - ink[0] + 1 for name, ink in seen.items()}
    for name, pixels in (("red", 29), ("yellow", 37)):
        ratio = width[name] / width["white"]
        if abs(ratio - pixels / 19) > 0.1:
            raise Failure("the %s greeting is %d pixels wide, %.2f times the white one's %d" %
                          (name, width[name], ratio, width["white"]))
    # The click lands where the greeting is now, just after it moved there.
    colour, ink = greeting_seen(display, window, colour)
    display.xdo("mousemove", "--window", window, str((ink[0] + ink[2]) // 2), str((ink[1] + ink[3]) // 2),
                "click", "1")
    program.ends_well()


def case_splashanim_shift(display):
    """A press of Shift alone ends the welcome picture."""
    program, window = shown(display, "splashanim", (519, 400), "duzadavu")
    keyboard_on(display, window)
    display.xdo("key", "shift")
    program.ends_well()


def case_splashstill(display):
    """The about-box picture at its natural size, cut off at the form's edge; Shift, then a click, end it."""
    for end in ("shift", "click"):
        program, window = shown(display, "splashstill", (513, 375), "splashstill")
        check("splashstill's caption", display.xdo("getwindowname", window), "\n")
        picture = display.pixels(window)
        if end == "shift":
            display.screenshot(window, "splashstill")
        # The picture's last two columns and last row are a dark stripe; below the title band the window's
        # last column and row show the light paper beside them instead.
        for x, y in [(512, y) for y in range(120, 375)] + [(x, 374) for x in range(513)]:
            if sum(picture.at(x, y)) < 600:
                raise Failure("the picture's cut-off edge shows at (%d, %d): %r" % (x, y, picture.at(x, y)))
        if end == "shift":
            keyboard_on(display, window)
            display.xdo("key", "shift")
        else:
            display.xdo("mousemove", "--window", window, "300", "200", "click", "1")
        program.ends_well()


def case_nodisplay(display):
    """Without a display each program says so in one line and ends with status 1."""
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    for name in PROGRAMS:
        status, out, err = Program(name, env).ended()
        check(name + "'s message", (out, err), ("", name + ": there is no display (DISPLAY is not set)\n"))
        check(name + "'s exit status", status, 1)


def main():
    case = globals().get("case_" + (sys.argv[1] if len(sys.argv) > 1 else ""))
    if case is None:
        print(__doc__)
        return 2
    display = Display() if case is not case_nodisplay else None
    try:
        case(display)
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    finally:
        if display is not None:
            display.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
