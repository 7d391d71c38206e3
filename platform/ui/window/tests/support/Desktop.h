// What the window tests stand on: a virtual display of their own (Xvfb), the person's keyboard and mouse
// (xdotool, real events through the display), and screenshots (ImageMagick's import).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class Fl_Window;

namespace cadui::testing {

// How long a test waits for what it needs to see (a display starting, a window, a change) before it fails:
// long enough for a busy machine, and only ever spent in vain.
inline constexpr std::chrono::seconds kPatience{120};

// An Xvfb server started for this process; DISPLAY names it while it runs.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False, with the reason, when the server cannot start.
    bool start(std::string& why);

private:
    pid_t m_server = -1;
};

// Runs a program to its end and returns its exit status (-1 when it could not run); its standard output
// goes to `output` when given.
int run(const std::vector<std::string>& command, std::string* output = nullptr);

// xdotool with these arguments; the windows then handle what it did before this returns.
int xdo(std::initializer_list<std::string> arguments);

// The display's id of an FLTK window (what xdotool takes).
unsigned long windowId(Fl_Window* window);

// Whether a window is on the screen (mapped, and its parents too).
bool viewable(unsigned long window);

// The window's name as other programs read it from the display.
std::string windowName(unsigned long window);

// What a window manager sends when the person clicks a window's close box.
void closeBox(unsigned long window);
// The keyboard leaves every window of the program (the person switches to another program).
void keyboardAway();
// The colours (0xRRGGBB) of a window's pixels in a rectangle, row by row.
std::vector<std::uint32_t> pixels(unsigned long window, int x, int y, int w, int h);

// A PNG of the screen's part under a window, in the build's artefact folder; returns its path.
std::string screenshot(unsigned long window, const std::string& name);

// The main of a window test program: starts the display, opens the windows' screen on it as the application
// named, and runs the tests; 77 (skipped) when the display cannot start.
int runTestsOnVirtualDisplay(int argc, char** argv, const std::string& application);

}  // namespace cadui::testing
