#include "platform/desktop/offscreen.h"

#include <SDL_image.h>

namespace platform {

bool Offscreen::shoot(engine::Size size, const std::function<void()>& draw, const std::filesystem::path& file) {
    const auto blank = [size](int density) {
        return Surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width) * density,
                                                      static_cast<int>(size.height) * density, 0,
                                                      SDL_PIXELFORMAT_RGB888));
    };
    // The software renderer does not filter what it turns, so the frame is drawn at twice the size and then halved.
    if (!renderer_) {
        frame_ = blank(2);
        renderer_.reset(SDL_CreateSoftwareRenderer(frame_.get()));
        canvas_.setRenderer(renderer_.get());
    }
    draw();
    SDL_RenderFlush(renderer_.get());
    const Surface halved = blank(1);
    return SDL_SoftStretchLinear(frame_.get(), nullptr, halved.get(), nullptr) == 0 &&
           IMG_SavePNG(halved.get(), file.c_str()) == 0;
}

} // namespace platform
