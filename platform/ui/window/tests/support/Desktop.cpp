/*
 * Runs the window tests against a private Xvfb server and drives it from outside with xdotool, X
 * requests and ImageMagick's import. VirtualDisplay::start must succeed before screen::open, since
 * it sets the DISPLAY that the connection uses. runTestsOnVirtualDisplay keeps that order and
 * keeps the server alive until every test has run. The other helpers go through fl_display, so
 * they need the screen open. Most of them call screen::settle after acting or before reading
 * pixels, so the windows have handled events and finished drawing first.
 */
#include "Desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "caduiwindow/screen.h"

extern char** environ;

namespace cadui::testing {

namespace {

// The pointers point into the caller's strings, so `command` must outlive the spawn and stay
// unchanged. The closing nullptr ends the list, as posix_spawn requires.
std::vector<char*> argv(const std::vector<std::string>& command) {
    std::vector<char*> out;
    for (const std::string& word : command) out.push_back(const_cast<char*>(word.c_str()));
    out.push_back(nullptr);
    return out;
}

}  // namespace

// Runs only when start spawned the server, and reaps it after SIGTERM so no zombie is left. The
// server is also ended when it spawned but never reported a display.
VirtualDisplay::~VirtualDisplay() {
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}

bool VirtualDisplay::start(std::string& why) {
    int ready[2];
    if (pipe(ready) != 0) {
        why = std::strerror(errno);
        return false;
    }
    // The server writes its display number to the pipe once it takes connections.
    const std::vector<std::string> command{"Xvfb",      "-displayfd", std::to_string(ready[1]),
                                           "-screen",   "0",          "1024x768x24",
                                           "-nolisten", "tcp",        "-noreset"};
    // The child closes the read end and keeps only the write end whose number it was given. Its
    // output goes to /dev/null so it does not mix with the test report.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args = argv(command);
    const int spawned = posix_spawnp(&m_server, "Xvfb", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read returns 0 once the server exits without writing,
    // and the loop ends instead of waiting out the patience.
    close(ready[1]);
    if (spawned != 0) {
        close(ready[0]);
        m_server = -1;
        why = std::string("Xvfb cannot run: ") + std::strerror(spawned);
        return false;
    }
    // Each byte may wait up to kPatience (120000 ms). The display number ends at the newline, so
    // "1\n" gives DISPLAY ":1".
    std::string number;
    pollfd watch{ready[0], POLLIN, 0};
    char c = 0;
    const int patience = static_cast<int>(std::chrono::milliseconds(kPatience).count());
    while (poll(&watch, 1, patience) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(ready[0]);
    if (number.empty()) {
        why = "Xvfb did not start";
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

int run(const std::vector<std::string>& command, std::string* output) {
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With `output`, the child's standard output becomes the pipe's write end, and the child
    // closes its copy of the read end.
    if (output != nullptr) {
        if (pipe(pipeFds) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    }
    pid_t child = -1;
    std::vector<char*> args = argv(command);
    const int spawned =
        posix_spawnp(&child, command.front().c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output != nullptr) {
        // The parent drops its write end so read sees end-of-file when the child exits. The pipe
        // is drained before waitpid, so a child with much output cannot block on a full pipe.
        close(pipeFds[1]);
        char buffer[4096];
        ssize_t n = 0;
        while (spawned == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
            output->append(buffer, static_cast<std::size_t>(n));
        close(pipeFds[0]);
    }
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as -1, like one that never ran.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int xdo(std::initializer_list<std::string> arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const int status = run(command);
    screen::settle();
    return status;
}

unsigned long windowId(Fl_Window* window) {
    return fl_xid(window);
}

bool viewable(unsigned long window) {
    XWindowAttributes attributes{};
    // IsViewable holds only when the window and all its ancestors are mapped.
    return XGetWindowAttributes(fl_display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

std::string windowName(unsigned long window) {
    std::string name;
    run({"xdotool", "getwindowname", std::to_string(window)}, &name);
    while (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

void closeBox(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // Sent straight to the window with no event mask, so it reaches the client that owns the
    // window, as a window manager's close request does.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(fl_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(fl_display, window, False, NoEventMask, &event);
    screen::settle();
}

void keyboardAway() {
    XSetInputFocus(fl_display, None, RevertToNone, CurrentTime);
    screen::settle();
}

std::vector<std::uint32_t> pixels(unsigned long window, int x, int y, int w, int h) {
    // Settling first lets pending drawing reach the window before it is read. The result is empty
    // when XGetImage fails, and pixel (x, y) of the rectangle sits at index y × w + x.
    screen::settle();
    std::vector<std::uint32_t> out;
    XImage* image = XGetImage(fl_display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return out;
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column)
            out.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row) & 0xFFFFFF));
    }
    XDestroyImage(image);
    return out;
}

std::string screenshot(unsigned long window, const std::string& name) {
    screen::settle();
    XWindowAttributes attributes{};
    Window child = 0;
    int x = 0, y = 0;
    XGetWindowAttributes(fl_display, window, &attributes);
    // The crop needs the window's place on the root window, e.g. "300x200+10+20". +repage drops
    // the offset so the PNG starts at 0, 0.
    XTranslateCoordinates(fl_display, window, DefaultRootWindow(fl_display), 0, 0, &x, &y, &child);
    std::filesystem::create_directories(ARTEFACT_DIR);
    const std::string path = std::string(ARTEFACT_DIR) + "/" + name + ".png";
    const std::string geometry = std::to_string(attributes.width) + "x" + std::to_string(attributes.height) +
                                 "+" + std::to_string(x) + "+" + std::to_string(y);
    run({"import", "-window", "root", "-crop", geometry, "+repage", path});
    return path;
}

int runTestsOnVirtualDisplay(int argc, char** argv, const std::string& application) {
    ::testing::InitGoogleTest(&argc, argv);
    VirtualDisplay display;
    std::string why;
    if (!display.start(why)) {
        std::cout << "skipped: " << why << "\n";
        // 77 is the exit status a skipped test reports.
        return 77;
    }
    if (!screen::open(application, why)) {
        std::cerr << why << "\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}

}  // namespace cadui::testing
