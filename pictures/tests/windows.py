#!/usr/bin/python3
"""The picture programs on a display, driven as a person drives them.

Each case starts a display of its own (Xvfb), starts the staged program on it, looks at its window as the
display shows it (place, size, frame, names, icon, pixels), keeps screenshots in the build's artefacts
folder, and ends the program with a real click or key press (xdotool). A case is skipped (status 77) only
when Xvfb cannot start.

usage: windows.py CASE   (CASE: splashanim_click, splashanim_shift, splashstill, nodisplay)
Environment: SPLASHANIM, SPLASHSTILL (the staged programs), ARTEFACT_DIR; PYTHONPATH holds desktop.py.
"""

import ctypes
import ctypes.util
import os
import subprocess
import sys

from desktop import PATIENCE, Failure, main, wait_until

PROGRAMS = {"splashanim": os.environ["SPLASHANIM"], "splashstill": os.environ["SPLASHSTILL"]}
ARTEFACTS = os.environ["ARTEFACT_DIR"]
# The greeting's colours as the display shows them; the welcome picture holds none of them.
GREETING = {(255, 255, 255): "white", (255, 0, 0): "red", (255, 255, 0): "yellow"}
CYCLE = ("white", "red", "yellow")  # the greeting's colours in the order it takes them, and round again
TASK_BAR = ("_NET_WM_STATE", "_NET_WM_NAME", "WM_NAME", "_NET_WM_ICON_NAME", "WM_ICON_NAME")


def artefact(name):
    """The path of the screenshot `name` in the build's artefacts folder."""
    os.makedirs(ARTEFACTS, exist_ok=True)
    return os.path.join(ARTEFACTS, name + ".png")


def check(what, actual, expected):
    if actual != expected:
        raise Failure("%s: %r, expected %r" % (what, actual, expected))


def wait_for(what, actual, expected):
    """Looks at actual() until it is as expected (the display may take a moment to show it); fails, saying how
    it was last, when it never is."""
    last = []

    def matches():
        last[:] = [actual()]
        return last[0] == expected
    try:
        wait_until(what, matches)
    except Failure:
        check(what, last[0], expected)


def output(display, *command):
    """What a tool run on the display prints; the case fails when the tool does."""
    done = subprocess.run(command, env=display.env, capture_output=True)
    if done.returncode != 0:
        raise Failure("%s: %s" % (" ".join(command), done.stderr.decode().strip()))
    return done.stdout


def window_of(display, program):
    """The program's visible window, found by its class (the program's name), once it is there."""
    def found():
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", program], env=display.env,
                              capture_output=True, text=True)
        return done.stdout.split()[0] if done.stdout.split() else None
    return wait_until("a window of " + program, found)


def window_property(display, window, name):
    return output(display, "xprop", "-id", window, name).decode().strip()


def task_bar_entry(display, window):
    """What a task bar reads of the window: its state (which may say to skip it) and the names it may show
    for it (the window's name, which a title bar shows as well, and its name iconified); "" where unset."""
    lines = output(display, "xprop", "-id", window, "-notype", *TASK_BAR).decode().splitlines()
    return dict(line.replace(":  not found.", " = ").split(" = ", 1) for line in lines)


def screen_size(display):
    width, height = display.xdo("getdisplaygeometry").split()
    return int(width), int(height)


class Screen:
    """The display's screen, its pixels read straight from the server: a test that looks at the screen several
    times a second on a busy machine cannot wait each time for a program to start."""

    class Image(ctypes.Structure):
        """The leading fields of Xlib's XImage."""
        _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + [
            ("data", ctypes.c_void_p)] + [(name, ctypes.c_int) for name in (
                "byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth", "bytes_per_line",
                "bits_per_pixel")] + [(name, ctypes.c_ulong) for name in ("red_mask", "green_mask", "blue_mask")]

    opened = {}  # by the display's name

    @classmethod
    def of(cls, display):
        name = display.env["DISPLAY"]
        if name not in cls.opened:
            cls.opened[name] = cls(name)
        return cls.opened[name]

    def __init__(self, name):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(Screen.Image)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(Screen.Image)]
        self.connection = self.x11.XOpenDisplay(name.encode())
        if not self.connection:
            raise Failure("cannot open the display " + name)
        self.root = self.x11.XDefaultRootWindow(self.connection)

    def rgb(self, x, y, width, height):
        """The pixels of that part of the screen, row by row, three bytes each: red, green, blue."""
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x11.XGetImage(self.connection, self.root, x, y, width, height, all_planes, z_pixmap)
        try:
            got = image.contents
            # The screen of the display the tests start: 24 bits of colour in 32, lowest byte first.
            check("the screen's pixel format", (got.bits_per_pixel, got.byte_order, got.red_mask, got.green_mask,
                                                got.blue_mask), (32, 0, 0xFF0000, 0xFF00, 0xFF))
            data = ctypes.string_at(got.data, got.bytes_per_line * height)
            rows = b"".join(data[row * got.bytes_per_line:row * got.bytes_per_line + width * 4]
                            for row in range(height))
        finally:
            self.x11.XDestroyImage(image)
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]
        return bytes(rgb)


class Picture:
    """Pixels as the screen showed them at one moment."""

    def __init__(self, ppm):
        header = ppm.split(b"\n", 3)
        check("picture header", header[0], b"P6")
        self.ppm = ppm
        self.width, self.height = (int(n) for n in header[1].split())
        self.rgb = header[3]

    @classmethod
    def of(cls, display, place):
        """What the screen shows now at the place (x, y, width, height), such as a window's."""
        x, y, width, height = place
        return cls(b"P6\n%d %d\n255\n" % (width, height) + Screen.of(display).rgb(x, y, width, height))

    @classmethod
    def read(cls, path):
        return cls(subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout)

    def keep(self, name):
        """Keeps these very pixels as a screenshot in the artefacts folder; its path."""
        path = artefact(name)
        subprocess.run(["convert", "ppm:-", path], input=self.ppm, check=True)
        print("screenshot:", path)
        return path

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def ink(self):
        """The greeting's colour and the box its pixels fill (left, top, right, bottom); None and None while
        it does not show."""
        boxes = {}
        for rgb, name in GREETING.items():
            found = self.pixels(rgb)
            if found:
                xs = [i % self.width for i in found]
                ys = [i // self.width for i in found]
                boxes[name] = (min(xs), min(ys), max(xs), max(ys))
        if len(boxes) > 1:
            raise Failure("the greeting shows in %d colours at once: %r" % (len(boxes), boxes))
        return next(iter(boxes.items())) if boxes else (None, None)

    def pixels(self, rgb):
        """The pixels of that very colour, by their index (y × width + x); looked for as bytes, a picture
        being looked at several times a second."""
        pattern, found = bytes(rgb), []
        at = self.rgb.find(pattern)
        while at >= 0:
            if at % 3 == 0:
                found.append(at // 3)
            at = self.rgb.find(pattern, at + 1)
        return found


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
    """The program's window: centred on the screen at its size, without a frame, with a 32 × 32 icon, and
    listed in the task bar under the title."""
    program = Program(name, display.env)
    window = window_of(display, name)
    width, height = size
    screen_width, screen_height = screen_size(display)
    check(name + "'s window", display.geometry(window),
          ((screen_width - width) // 2, (screen_height - height) // 2, width, height))
    # The window manager's hints: no decorations at all (the second flag, the decorations field, is 0).
    hints = window_property(display, window, "_MOTIF_WM_HINTS").split("=")[1].split(",")
    check(name + "'s frame hints", (int(hints[0], 16) & 2, int(hints[2], 16)), (2, 0))
    # The state comes as the window is mapped.
    wait_for(name + "'s task-bar entry", lambda: task_bar_entry(display, window),
             dict(dict.fromkeys(TASK_BAR, '"%s"' % title), _NET_WM_STATE=""))
    check(name + "'s icon", window_property(display, window, "_NET_WM_ICON").split("\n")[0].split("\t")[-1], "Icon (32 x 32):")
    return program, window


def drawn(picture):
    """The about-box picture once it shows: the band's dark blue in the top-left corner, the paper in the
    middle."""
    red, _, blue = picture.at(0, 0)
    return picture if red < 40 and blue > 80 and sum(picture.at(300, 200)) > 690 else None


def keyboard_on(display, window):
    """The program takes the keyboard itself once its window shows."""
    wait_until("the keyboard on the window", lambda: display.xdo("getwindowfocus").strip() == window)


def greeting_seen(display, window, last):
    """The greeting once it shows in another colour than `last`: its colour, its box and the picture it was
    seen in."""
    place = display.geometry(window)

    def another():
        picture = Picture.of(display, place)
        colour, box = picture.ink()
        return (colour, box, picture) if colour not in (None, last) else None
    return wait_until("the greeting in a colour other than " + str(last), another)


# ---------------------------------------------------------------------------------------------------------


def case_splashanim_click(display):
    """The welcome picture: the greeting changes its place, size and colour on the screen in the order of its
    cycle, and a click on it ends the program."""
    program, window = shown(display, "splashanim", (519, 400), "duzadavu")
    # A busy machine may miss a step of the cycle between two pictures (white, then yellow): that shows
    # nothing about the order. The greeting is watched until each step has been seen from one picture to
    # the next, which a greeting cycling in another order never shows.
    first = {}  # each colour's first picture, with the greeting's box in it
    order = []  # the colours one picture after another
    steps = set()  # the colours seen followed by the next of the cycle

    def each_step():
        colour, box, picture = greeting_seen(display, window, order[-1] if order else None)
        first.setdefault(colour, (box, picture))
        if order and colour == CYCLE[(CYCLE.index(order[-1]) + 1) % len(CYCLE)]:
            steps.add(order[-1])
        order.append(colour)
        return len(steps) == len(CYCLE)
    try:
        wait_until("each step of the greeting's cycle", each_step)
    except Failure as failure:
        raise Failure("%s: seen %s, the cycle %s" % (failure, " ".join(order), " ".join(CYCLE)))
    # The screenshots are the very pictures each colour was first seen in: the screen has moved on since.
    for name, (_, picture) in first.items():
        path = picture.keep("splashanim_" + name)
        check(os.path.basename(path) + "'s greeting", Picture.read(path).ink()[0], name)
    # Where it is drawn: from its left and top edge on (an italic letter may lean a pixel or two either way).
    for name, (left, top) in {"white": (100, 140), "red": (120, 165), "yellow": (140, 190)}.items():
        ink = first[name][0]
        if not (left - 3 <= ink[0] <= left + 6 and top <= ink[1] <= top + 12):
            raise Failure("the %s greeting starts at %r, not near (%d, %d)" % (name, ink[:2], left, top))
    # Sized to its text at each size: the letters of 37 and 29 pixels are as much wider as they are higher
    # than those of 19, none cut off at the width of the smallest.
    width = {name: box[2] - box[0] + 1 for name, (box, _) in first.items()}
    for name, pixels in (("red", 29), ("yellow", 37)):
        ratio = width[name] / width["white"]
        if abs(ratio - pixels / 19) > 0.1:
            raise Failure("the %s greeting is %d pixels wide, %.2f times the white one's %d" %
                          (name, width[name], ratio, width["white"]))
    # The click aims where the greeting is now, just after it moved there (should the machine be too slow
    # for that, the click lands on the picture, which ends the program as well).
    _, ink, _ = greeting_seen(display, window, order[-1])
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
        # The window is on the screen before it is drawn.
        place = display.geometry(window)
        picture = wait_until("the about-box picture drawn", lambda: drawn(Picture.of(display, place)))
        if end == "shift":
            picture.keep("splashstill")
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


if __name__ == "__main__":
    sys.exit(main(globals(), __doc__, without_display={"nodisplay"}))
