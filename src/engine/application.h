#pragma once

namespace engine {

/// Bits a pixel of the drawing surface.
struct SurfaceAttributes {
    int red, green, blue, alpha, depth, stencil, multisampling;

    bool operator==(const SurfaceAttributes&) const = default;
};

/// The program that the engine runs. The one made last is the current one.
class Application {
public:
    Application() { current_ = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (current_ == this)
            current_ = nullptr;
    }

    static Application* current() { return current_; }

    /// Asked before there is a window.
    virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

private:
    static inline Application* current_ = nullptr;
};

} // namespace engine
