/*
 * Times a program from just before its fork to the map of its window, then reads its private
 * memory from /proc. The constructor opens the display and subscribes to the root window's events,
 * which each launch then waits on, so one launch must finish before the next begins. A launch
 * forks, waits for the titled window, lets it settle and measures, and can then sign in by
 * synthetic keys and measure again. The child is killed and reaped on success and on an exception
 * alike.
 */
#include "launch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "measure.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SettleMs = 300;
constexpr int TimeoutMs = 20000;

// The process's private memory in kB: the pages only it has written (its heap,
// its stacks, the data it changed), which shared library pages the system holds
// once for every program do not swell.
long privateKb(pid_t pid)
{
    // The number starts after the 14 characters of the label; stol skips the blanks and stops
    // before "kB". A file that can't be opened yields no lines, so the result is -1.
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.rfind("Private_Dirty:", 0) == 0)
            return std::stol(line.substr(14));
    }
    return -1;
}

std::string titleOf(Display *display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return title;
}

long pidOf(Display *display, Window window)
{
    // Xlib hands back 32-bit property items as longs, hence the cast to unsigned long. A window
    // without the property gives -1, which matches no child.
    const Atom netPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
        XFree(data);
    }
    return pid;
}

// Waits for the map of a top-level window of the process: titled `title` when
// that is not empty, else any window other than `other`.
Window awaitMap(Display *display, pid_t pid, const std::string &title, Window other)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        // Empties Xlib's own queue before sleeping: events already read from the socket would not
        // wake poll.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            const Window window = event.xmap.window;
            // A title matches as a substring and without a look at the process; only the untitled
            // wait compares process ids.
            if (!title.empty() ? titleOf(display, window).find(title) != std::string::npos
                               : window != other && pidOf(display, window) == pid)
                return window;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            throw std::runtime_error("the program ended before its window showed");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            throw std::runtime_error("no window \"" + title + "\" within 20 s");
        pollfd wait {ConnectionNumber(display), POLLIN, 0};
        // An X event ends the wait at once, but the child's exit does not show on this socket, so
        // the sleep is capped: with 500 ms left it waits 20, with 7 left it waits 7.
        poll(&wait, 1, static_cast<int>(left < 20 ? left : 20));
    }
}

} // namespace

Launcher::Launcher()
{
    display_ = XOpenDisplay(nullptr);
    if (display_) {
        // Without a window manager top-level windows are children of the root,
        // so the root's substructure notifications carry their maps.
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        // Makes the server take in the event selection before a program can map its window.
        XSync(display_, False);
    }
}

Launcher::~Launcher()
{
    if (display_)
        XCloseDisplay(display_);
}

Launch Launcher::launch(const std::vector<std::string> &argv, const std::string &folder, const std::string &title,
    const std::string &signInAs)
{
    XSync(display_, True); // drop what earlier runs left
    Launch result;
    const Clock::time_point begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The folder is entered before execv, so a relative argv[0] is resolved from there. _exit
        // leaves the parent's exit handlers and copied stdio buffers alone.
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        std::vector<char *> args;
        for (const std::string &arg : argv)
            args.push_back(const_cast<char *>(arg.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    try {
        const Window window = awaitMap(display_, pid, title, None);
        // Taken before the settling sleep, which therefore does not count in the time.
        result.ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        usleep(SettleMs * 1000);
        result.windowKb = privateKb(pid);
        if (!signInAs.empty()) {
            const std::string id = std::to_string(window);
            run({"xdotool", "windowfocus", "--sync", id});
            run({"xdotool", "type", "--delay", "10", signInAs});
            run({"xdotool", "key", "Return"});
            // The sign-in window is excluded, so a repeated map of it does not pass for the next
            // one.
            awaitMap(display_, pid, std::string(), window);
            usleep(SettleMs * 1000);
            result.mainKb = privateKb(pid);
        }
    } catch (...) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return result;
}

} // namespace bench
