#pragma once

#include "engine/ports.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/workers.h"

#include <optional>

namespace platform {

class SdlImage;

/// Draws with an SDL renderer. Its images must be gone before it is.
class SdlCanvas : public engine::Canvas {
public:
    enum class Decoding {
        /// In parallel from the moment of loading; all are ready before the next frame.
        AtOnce,
        /// Only when drawn, for a host that hardly ever draws.
        OnDemand
    };

    explicit SdlCanvas(Decoding decoding);
    ~SdlCanvas() override;

    /// Needed before the first frame.
    void setRenderer(SDL_Renderer* renderer);

    std::shared_ptr<engine::Image> loadImage(const std::filesystem::path& file) override;
    std::shared_ptr<engine::Font> loadFont(const std::filesystem::path& file, int size) override;
    void clear(engine::Size space) override;
    void draw(engine::Image& image, engine::Box part, const engine::Transform& placement, engine::Colour tint,
              int opacity) override;
    void darken(int opacity) override;

private:
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    engine::Box screen_;
    engine::Transform toPixels_;
    std::vector<std::weak_ptr<SdlImage>> decoding_;
    std::optional<Workers> workers_;
};

} // namespace platform
