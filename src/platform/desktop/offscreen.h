#pragma once

#include "platform/desktop/sdl_canvas.h"

namespace platform {

/// The game's own drawing, into memory instead of a window.
class Offscreen {
public:
    engine::Canvas& canvas() { return canvas_; }

    /// Has `draw` make a frame on the canvas, and writes it as a PNG of this size. False if it cannot be written.
    bool shoot(engine::Size size, const std::function<void()>& draw, const std::filesystem::path& file);

private:
    Surface frame_;
    Renderer renderer_;
    SdlCanvas canvas_{SdlCanvas::Decoding::OnDemand};
};

} // namespace platform
