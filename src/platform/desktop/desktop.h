#pragma once

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_speaker.h"

#include <chrono>

namespace platform {

/// The folder "assets" beside the executable.
std::filesystem::path assetFolder();
/// Throws if there is nothing in it.
void requireAssets(const std::filesystem::path& folder);

/// A resizable window with its renderer. Throws if there is no display.
class Window {
public:
    explicit Window(const engine::SurfaceAttributes& attributes);

    SDL_Window* handle() const { return window_.get(); }
    /// Made when first asked for, so that the first pictures can be decoded meanwhile.
    SDL_Renderer* renderer();
    engine::Size pixels() const;

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { SDL_Quit(); }
    };

    Library library_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
};

/// Runs an application in a window, with a mouse or a finger.
class Desktop : private engine::Observer {
public:
    /// Throws if there is no display.
    Desktop(engine::Application& application, const std::filesystem::path& assets);

    /// Until the window is closed.
    void run();
    void handle(const SDL_Event& event);
    void showFrame();

private:
    using Clock = std::chrono::steady_clock;

    void sceneStarted(engine::Scene& /*scene*/) override { clockIsStale_ = true; }
    void handle(const SDL_WindowEvent& event);
    engine::Point pointAt(int x, int y) const;
    void runDueSteps();
    void countFrame();

    engine::Application& application_;
    Window window_;
    SdlCanvas canvas_{SdlCanvas::Decoding::AtOnce};
    SdlSpeaker speaker_;
    engine::Engine engine_;
    Clock::time_point nextStep_;
    /// Time in the background, or spent loading a scene, is not made up for.
    bool clockIsStale_ = true;
    bool closed_ = false;
    Clock::time_point countingSince_;
    int framesCounted_ = 0;
};

} // namespace platform
