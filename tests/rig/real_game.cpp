/*
 * Starts built programs as child processes on an X display and works them from outside: xdotool
 * supplies the pointer and keys, XGetImage reads the pixels back, and files in a scratch directory
 * carry stderr and sound. VirtualDisplay makes its own screen the current one through DISPLAY, so
 * it has to exist before any program or connection that is meant to use it. Results are polled,
 * since the game runs at its own pace in another process. Points have y growing upwards and are
 * flipped against the screen height on their way to the pointer or the pixels.
 */
#include "rig/real_game.h"

#include "platform/desktop/pixels.h"
#include "rig/host.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>
#include <utility>

namespace rig {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using namespace std::chrono_literals;

// The deadline is looked at only between polls, so a slow condition can overrun the 120 seconds.
// Running out of time is just false here; the caller decides whether that is an error.
bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds interval = 100ms) {
    for (const auto end = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < end;) {
        if (holds())
            return true;
        std::this_thread::sleep_for(interval);
    }
    return false;
}

// Starts with a space because the pieces are joined straight onto the command. The point (100,
// 700) becomes "mousemove 100 68", and the pause keeps the move apart from the button event that
// follows.
std::string pointerTo(Point point) {
    return " mousemove " + std::to_string(std::lround(point.x)) + ' ' + std::to_string(kHeight - std::lround(point.y)) +
           " sleep 0.1";
}

void xdotool(const std::string& commands) {
    if (Process("exec xdotool" + commands).wait() != 0)
        throw std::runtime_error("xdotool failed:" + commands);
}

/// The share of a picture's opaque pixels that the screen has too, within `box`.
double likeness(XImage& screen, const SDL_Surface& picture, const Box& box) {
    int compared = 0;
    int alike = 0;
    for (int y = 0; y < picture.h; y += 8) {
        for (int x = 0; x < picture.w; x += 8) {
            // Indexing by width alone relies on rows of four-byte pixels with no padding between
            // them.
            const SDL_Color wanted = static_cast<const SDL_Color*>(picture.pixels)[y * picture.w + x];
            const auto across = static_cast<int>(box.left + box.width * x / picture.w);
            // The box measures its top from the bottom of the screen, while rows count from above.
            // A top of 700 puts the picture's first row at 68.
            const auto down = static_cast<int>(kHeight - box.top() + box.height * y / picture.h);
            // Translucent pixels are blended with whatever lies behind them, so their colour on
            // screen proves nothing.
            if (wanted.a < 255 || across < 0 || across >= kWidth || down < 0 || down >= kHeight)
                continue;
            const auto seen = static_cast<int>(XGetPixel(&screen, across, down));
            ++compared;
            // The three channel differences are added up: 10 + 10 + 9 still counts as alike, 10 +
            // 10 + 10 does not.
            alike += std::abs((seen >> 16 & 255) - wanted.r) + std::abs((seen >> 8 & 255) - wanted.g) +
                         std::abs((seen & 255) - wanted.b) <
                     30;
        }
    }
    return static_cast<double>(alike) / compared;
}

} // namespace

std::string built(const char* program) {
    return "'" + builtAssets().replace_filename(program).string() + "'";
}

// Commands begin their program with exec, so that it takes over the shell's process id. Signals,
// the exit status and /proc then concern the program itself.
Process::Process(const std::string& command) : id_(fork()) {
    if (id_ < 0)
        throw std::runtime_error("cannot start " + command);
    if (id_ == 0) {
        // The kernel ends the child if its parent dies, so a crashed test run leaves no game or
        // server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        // Reached only if the shell cannot be started. _exit skips the destructors and buffered
        // output that the child copied from its parent.
        _exit(127);
    }
}

Process::~Process() {
    // After wait() the id is 0, and kill(0) would signal this program's own process group.
    if (id_ != 0 && kill(id_, SIGTERM) == 0)
        wait();
}

int Process::wait() {
    int status = 0;
    // The id is forgotten as it is waited for, because the system may give the number to another
    // process afterwards.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

VirtualDisplay::VirtualDisplay()
    : server_("exec Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 >" + (scratch_ / "number").string()) {
    std::string number;
    // The number is complete only once its newline is there; an earlier read could see the 1 of
    // 12.
    if (!eventually([&] { return (number = readFile(scratch_ / "number")).ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (':' + std::to_string(std::stoi(number))).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

double secondsToFirstPicture(const char* program) {
    const platform::Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    const auto lit = [&] {
        XImage* dot = XGetImage(display.get(), DefaultRootWindow(display.get()), kWidth / 2, kHeight / 2, 1, 1,
                                AllPlanes, ZPixmap);
        const bool coloured = (XGetPixel(dot, 0, 0) & 0xffffff) != 0;
        XDestroyImage(dot);
        return coloured;
    };
    // Waits for black first, so that a picture left by an earlier program is not taken for this
    // one's.
    eventually(std::not_fn(lit));
    const auto start = std::chrono::steady_clock::now();
    const Process process("exec " + built(program));
    // The polling interval limits how exact the measured time is, hence 1 ms in place of 100.
    if (!eventually(lit, 1ms))
        throw std::runtime_error(std::string(program) + " showed nothing");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct RealGame::Connection {
    platform::Owned<Display, XCloseDisplay> display{XOpenDisplay(nullptr)};
};

// The OpenGL driver keeps memory to the end, which is no leak of ours.
RealGame::RealGame()
    : connection_(std::make_unique<Connection>()),
      process_(
          "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + (scratch_ / "heard.raw").string() +
          " exec " + built("veltrania") + " 2>" + (scratch_ / "said").string()) {}

RealGame::~RealGame() = default;

bool RealGame::comesToShow(const std::string& file, Point place, bool shown) const {
    const engine::Size size = platform::measurePng(builtAssets() / file).value();
    const platform::Pixels pixels = platform::decodePng(builtAssets() / file);
    const Box box = engine::Transform::placing(place, 0, {size.width, size.height}, {0.5, 0.5})(pixels.place);
    Display* display = connection_->display.get();
    return eventually([&] {
        XImage* screen = XGetImage(display, DefaultRootWindow(display), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
        const double share = likeness(*screen, *pixels.surface, box);
        XDestroyImage(screen);
        // Shares between 0.1 and 0.4 satisfy neither question, so a picture in the middle of a
        // fade keeps the polling going.
        return shown ? share > 0.4 : share < 0.1;
    });
}

void RealGame::click(Point at) const {
    xdotool(pointerTo(at) + " click 1");
}

void RealGame::drag(Point from, Point to) const {
    // The stop half way lets the game see the pointer travel: from (100, 100) to (300, 500) it
    // passes (200, 300).
    xdotool(pointerTo(from) + " mousedown 1" + pointerTo((from + to) * 0.5) + pointerTo(to) + " mouseup 1");
}

void RealGame::pressKey() const {
    xdotool(" key space");
}

int RealGame::close() {
    Display* display = connection_->display.get();
    Window window = 0;
    int ignored = 0;
    // Asks which child of the root window lies under the middle of the screen; the game's window
    // has to cover that point.
    XTranslateCoordinates(display, DefaultRootWindow(display), DefaultRootWindow(display), kWidth / 2, kHeight / 2,
                          &ignored, &ignored, &window);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the message. Without the sync it might never leave, and the wait
    // below would not end.
    XSync(display, False);
    return process_.wait();
}

std::vector<std::string> RealGame::filesRefused() const {
    std::vector<std::string> refused;
    std::istringstream said(readFile(scratch_ / "said"));
    for (std::string line; std::getline(said, line);)
        if (line.starts_with("Missing or damaged: ") || line.starts_with("Cannot use "))
            refused.push_back(line);
    return refused;
}

double RealGame::peakMegabytes() const {
    const std::string status = readFile("/proc/" + std::to_string(process_.id()) + "/status");
    // VmHWM is the peak resident size in kB. stod skips the blanks and stops at the unit, so
    // 204800 kB gives 200. The process must still be running, so this comes before close().
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

} // namespace rig
