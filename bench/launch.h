#pragma once

#include <string>
#include <vector>

struct _XDisplay;

// Launches of a program on the X display, timed from the start of its process to
// the map of its first window with a given title, which the X server reports as
// it happens (no polling); private memory (Private_Dirty of smaps_rollup) is read
// once the window has settled.
namespace bench {

struct Launch {
    double ms = 0;      // start to the window's map
    long windowKb = -1; // private memory with that window up
    long mainKb = -1;   // with the main window up, when signed in
};

class Launcher {
public:
    Launcher();
    ~Launcher();
    Launcher(const Launcher &) = delete;
    Launcher &operator=(const Launcher &) = delete;

    bool ready() const { return display_ != nullptr; }

    // Starts argv[0] in `folder`, waits for its window titled `title`, and when
    // `signInAs` is not empty types that name and Enter into it and waits for the
    // next window of the process. The program is ended before returning.
    Launch launch(const std::vector<std::string> &argv, const std::string &folder, const std::string &title,
        const std::string &signInAs);

private:
    _XDisplay *display_ = nullptr;
};

} // namespace bench
