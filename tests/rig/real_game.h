#pragma once

#include "engine/geometry.h"
#include "rig/scratch.h"

#include <memory>
#include <string>
#include <vector>

namespace rig {

/// The path of one of the programs that were built, quoted for the shell.
std::string built(const char* program);

/// A shell command in the background. It is ended with this object.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    int id() const { return id_; }
    /// Its exit status, or -1 if a signal ended it.
    int wait();

private:
    int id_ = 0;
};

/// A screen of 1024 by 768 in memory, with software OpenGL. It is this program's DISPLAY from now on.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    Scratch scratch_;
    Process server_;
};

/// From starting a program until the middle of the current display is no longer black.
double secondsToFirstPicture(const char* program);

/// The real executable on the current display, worked with a real pointer. Points are in design units.
class RealGame {
public:
    RealGame();
    ~RealGame();

    /// Whether the picture comes to be seen at that place, or ceases to be, before patience runs out.
    bool comesToShow(const std::string& file, engine::Point place, bool shown = true) const;
    void click(engine::Point at) const;
    void drag(engine::Point from, engine::Point to) const;
    void pressKey() const;
    /// As the window's close button does. Answers the exit status.
    int close();

    /// The 16-bit samples that have reached the audio driver.
    std::string soundHeard() const { return readFile(scratch_ / "heard.raw"); }
    /// The lines on its stderr that name a file which it could not use.
    std::vector<std::string> filesRefused() const;
    double peakMegabytes() const;

private:
    struct Connection;

    Scratch scratch_;
    std::unique_ptr<Connection> connection_;
    Process process_;
};

} // namespace rig
