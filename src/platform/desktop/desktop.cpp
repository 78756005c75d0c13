/*
 * Opens the window and drives the engine from SDL's events and a steady clock. `run` sleeps until
 * the next step is due, passes waiting events to `handle`, runs the due steps and draws one frame;
 * while the engine's loop is stopped it blocks until an event comes. Mouse and touch both reach
 * the engine as fingers, at fractions of the window counted from the bottom left. `clockIsStale_`
 * links the parts: a new scene or a return to the foreground sets it, and `runDueSteps` then
 * starts counting afresh.
 */
#include "platform/desktop/desktop.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr const char* kTitle = "Princess Veltrania";
// Lets the mouse go through the same calls as touches, under an id at the very end of the range,
// away from the ids that SDL gives to fingers.
constexpr engine::Input::Finger kMouse = std::numeric_limits<engine::Input::Finger>::min();
/// A machine that falls further behind than this plays more slowly instead.
constexpr int kMostStepsAFrame = 6;

[[noreturn]] void failForLackOfDisplay(const std::string& reason) {
    throw std::runtime_error("There is no display to open a window on (" + reason + ").");
}

} // namespace

std::filesystem::path assetFolder() {
    // SDL hands over a string that the caller must free, or null if it cannot tell. The path
    // copies the text before `base` frees it; on null the folder is "./assets".
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    return std::filesystem::path(base ? base.get() : ".") / "assets";
}

void requireAssets(const std::filesystem::path& folder) {
    const auto isPicture = [](const std::filesystem::path& file) { return file.extension() == ".png"; };
    std::error_code unreadable;
    // With an error code the iterator does not throw on a missing folder but equals the end.
    // `none_of` is true for an empty range, so a missing folder and one without pictures get the
    // same message. Subfolders are not searched.
    if (std::ranges::none_of(std::filesystem::directory_iterator(folder, unreadable), isPicture))
        throw std::runtime_error("There are no pictures and sounds in " + folder.string() + ". ./play builds them.");
}

Window::Library::Library() {
    // Fingers and the mouse are each heard in their own right, and the click that wakes the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks an X11 window manager to stop compositing for its window, which can make
    // the whole desktop flicker.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        failForLackOfDisplay(SDL_GetError());
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name is kept, even one without a display. `SDL_GetHint` sees
    // the environment variable too.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The throw below leaves the constructor, so the destructor will not run and SDL has to be
        // shut down here.
        SDL_Quit();
        failForLackOfDisplay("neither X11 nor Wayland answers");
    }
}

// `library_` is the first member, so SDL is running before this body starts and is shut down only
// after the renderer and the window are gone.
Window::Window(const engine::SurfaceAttributes& attributes) {
    // These count only for windows made after they are set, so they come before `open`.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
    const auto open = [](Uint32 flags) {
        return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    window_.reset(open(SDL_WINDOW_OPENGL));
    if (!window_) {
        // The display does not grant them: take whatever surface it has.
        SDL_GL_ResetAttributes();
        window_.reset(open(0));
    }
    if (!window_)
        failForLackOfDisplay(SDL_GetError());
}

SDL_Renderer* Window::renderer() {
    if (!renderer_)
        renderer_.reset(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_)
        failForLackOfDisplay(SDL_GetError());
    return renderer_.get();
}

engine::Size Window::pixels() const {
    int width = 0;
    int height = 0;
    // On a dense display this is more than the window's size in its own units: 1024 by 768 may be
    // 2048 by 1536 pixels. `pointAt` needs the units, as the mouse is reported in them.
    SDL_GetWindowSizeInPixels(handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The engine takes the size of the window and references to canvas and speaker, so it is declared
// after them. No renderer exists yet; the first `showFrame` makes it.
Desktop::Desktop(engine::Application& application, const std::filesystem::path& assets)
    : application_(application), window_(application.surfaceAttributes()),
      engine_({canvas_, speaker_, *this, assets, window_.pixels(), std::random_device()()}) {
    // No letters are typed here, and an input method would swallow keys.
    SDL_StopTextInput();
}

void Desktop::run() {
    // The loop draws only while the engine's loop runs, so this frame fills the window in any
    // case.
    showFrame();
    while (!closed_) {
        SDL_Event event;
        if (engine_.loopRunning())
            std::this_thread::sleep_until(nextStep_);
        else if (SDL_WaitEvent(&event))
            handle(event);
        while (SDL_PollEvent(&event))
            handle(event);
        // Asked again, because the events just handled may have stopped or started the loop.
        if (engine_.loopRunning()) {
            runDueSteps();
            showFrame();
        }
    }
}

void Desktop::runDueSteps() {
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine_.frameInterval()));
    const Clock::time_point now = Clock::now();
    // Starting no earlier than five intervals ago leaves at most six steps, the one due now
    // included. At 60 steps a second, a delay of 300 ms would make 18 due: six are run and the
    // rest are dropped. With a stale clock just one step runs.
    nextStep_ =
        std::exchange(clockIsStale_, false) ? now : std::max(nextStep_, now - (kMostStepsAFrame - 1) * interval);
    // A step that starts a scene makes the clock stale, which ends the catching up at once. The
    // time spent loading is then skipped on the next call.
    for (; nextStep_ <= now && !clockIsStale_; nextStep_ += interval)
        engine_.step();
}

void Desktop::showFrame() {
    speaker_.update();
    canvas_.setRenderer(window_.renderer());
    engine_.draw();
    SDL_RenderPresent(window_.renderer());
    if (engine_.showsFrameRate())
        countFrame();
}

void Desktop::countFrame() {
    ++framesCounted_;
    if (Clock::now() - countingSince_ < std::chrono::seconds(1))
        return;
    SDL_SetWindowTitle(window_.handle(), (std::to_string(framesCounted_) + " frames a second").c_str());
    framesCounted_ = 0;
    countingSince_ = Clock::now();
}

void Desktop::handle(const SDL_Event& event) {
    engine::Input& input = engine_.input();
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handle(event.window);
        break;
    case SDL_KEYUP:
        input.keyReleased();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.fingerDown(kMouse, pointAt(event.button.x, event.button.y));
        break;
    // Motion is reported with no button held as well, so the input has to know by itself whether
    // this finger is down.
    case SDL_MOUSEMOTION:
        input.fingerMoved(kMouse, pointAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.fingerUp(kMouse);
        break;
    case SDL_FINGERDOWN:
        // SDL gives fractions from the top left, so y is turned over: a touch a quarter of the way
        // down arrives as 0.75.
        input.fingerDown(event.tfinger.fingerId, {event.tfinger.x, 1 - event.tfinger.y});
        break;
    case SDL_FINGERMOTION:
        input.fingerMoved(event.tfinger.fingerId, {event.tfinger.x, 1 - event.tfinger.y});
        break;
    case SDL_FINGERUP:
        input.fingerUp(event.tfinger.fingerId);
        break;
    default:
        break;
    }
}

void Desktop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        engine_.setWindowPixels(window_.pixels());
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window and not be heard here, which would leave the finger
        // down.
        engine_.input().cancelTouch();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The release is handed on now, so that a tool's loop does not drone on behind the task bar.
        engine_.input().cancelTouch();
        engine_.deliverInput();
        application_.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Maximizing an ordinary window also leads here, so this call can come without an
        // `enterBackground` before it.
        application_.enterForeground();
        clockIsStale_ = true;
        break;
    default:
        break;
    }
}

/// A mouse that is dragged out of the window stays at its edge, as a finger would.
engine::Point Desktop::pointAt(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    const auto share = [](int at, int whole) {
        // In a window 1024 wide, x = 256 gives 0.25, and x = -10 gives 0.
        return std::clamp(static_cast<float>(at) / static_cast<float>(whole), 0.F, 1.F);
    };
    return {share(x, width), 1 - share(y, height)};
}

} // namespace platform
