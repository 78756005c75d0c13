/*
 * Loads PNG pictures and TrueType fonts and draws them as textured geometry through an SDL
 * renderer. Loading a picture only measures it and leaves its pixels to a future; the texture is
 * made later, on the thread that draws. The renderer must be set before the first frame, and each
 * frame begins with the clearing, which uploads what the workers have decoded and works out the
 * map from design units to pixels. Drawing relies on that map, and letters go the same way as
 * pictures.
 */
#include "platform/desktop/sdl_canvas.h"

#include "engine/engine.h"
#include "platform/desktop/pixels.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <utility>

namespace platform {

using engine::Box;
using engine::Point;

class SdlImage : public engine::Image {
public:
    SdlImage(engine::Size size, std::future<Pixels> pixels, std::string name)
        : size_(size), pixels_(std::move(pixels)), name_(std::move(name)) {}

    engine::Size size() const override { return size_; }
    /// The part of the image that the texture covers.
    Box inked() const { return inked_; }

    /// Waits for the pixels if need be. Null if they turned out to be damaged.
    SDL_Texture* texture(SDL_Renderer* renderer) {
        // Taking the result leaves the future invalid, so the upload is tried just once. A damaged
        // picture is thus reported a single time and stays null from then on.
        if (pixels_.valid())
            upload(renderer, pixels_.get());
        return texture_.get();
    }

private:
    void upload(SDL_Renderer* renderer, const Pixels& pixels) {
        const SDL_Surface* surface = pixels.surface.get();
        if (surface)
            texture_.reset(
                SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
        if (!texture_) {
            engine::core().assets().reportMissing(name_, surface ? SDL_GetError() : pixels.failure);
            return;
        }
        // The texture takes its own copy here, which matters because the decoded pixels are gone
        // as soon as the upload returns.
        SDL_UpdateTexture(texture_.get(), nullptr, pixels.surface->pixels, pixels.surface->pitch);
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        inked_ = engine::Transform::placing({}, 0, {size_.width, size_.height})(pixels.place);
    }

    engine::Size size_;
    std::future<Pixels> pixels_;
    std::string name_;
    Texture texture_;
    Box inked_;
};

namespace {

class SdlFont : public engine::Font {
public:
    /// Like the pictures, letters have two pixels to a design unit.
    static constexpr int kDensity = 2;

    SdlFont(Owned<TTF_Font, TTF_CloseFont> font, std::string name) : font_(std::move(font)), name_(std::move(name)) {
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }

    const Glyph& glyph(char letter) override {
        // Each letter is rendered once, at its first use. A map never moves its entries, so a
        // glyph handed out earlier stays valid while others are added.
        const auto [entry, isNew] = glyphs_.try_emplace(letter);
        // Where char is signed, a letter above 127 is negative and would widen to a wrong code:
        // -23 would become 65513 instead of 233.
        if (isNew)
            entry->second = render(static_cast<unsigned char>(letter));
        return entry->second;
    }

    float lineHeight() const override { return units(TTF_FontLineSkip(font_.get())); }

private:
    static float units(int pixels) { return static_cast<float>(pixels) / kDensity; }

    Glyph render(Uint16 letter) const {
        int left = 0;
        int right = 0;
        int advance = 0;
        TTF_GlyphMetrics(font_.get(), letter, &left, &right, nullptr, nullptr, &advance);
        // Letters are rendered white so that the tint given to draw can turn them any colour. A
        // space or control character has no picture, just an advance.
        Surface surface(letter > ' ' ? TTF_RenderGlyph_Blended(font_.get(), letter, {255, 255, 255, 255}) : nullptr);
        if (!surface)
            return {nullptr, units(advance)};
        // The size has to be read before the surface is moved into the task below.
        const engine::Size size{units(surface->w), units(surface->h)};
        // Deferred, so the pixels are prepared on the drawing thread when the letter's texture is
        // first asked for.
        auto pixels = std::async(std::launch::deferred, prepare, std::move(surface));
        return {std::make_shared<SdlImage>(size, std::move(pixels), name_), units(advance)};
    }

    Owned<TTF_Font, TTF_CloseFont> font_;
    std::string name_;
    std::map<char, Glyph> glyphs_;
};

/// Whether every table that a TrueType file lists lies within it. The font library would do without some of them.
bool isWholeFont(const std::filesystem::path& path) {
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file)
        return false;
    // The number of tables stands at byte 4, and the table entries of 16 bytes each begin at byte
    // 12.
    SDL_RWseek(file.get(), 4, RW_SEEK_SET);
    const int tables = SDL_ReadBE16(file.get());
    for (int table = 0; table < tables; ++table) {
        // An entry holds its table's offset 8 bytes in, with the length right after it. For table
        // 2 that is byte 20 + 32 = 52.
        SDL_RWseek(file.get(), 20 + 16 * table, RW_SEEK_SET);
        // The offset is read in a statement of its own, because the length must be read second. In
        // 64 bits the sum of the two cannot wrap round and pass for a small one.
        const Sint64 start = SDL_ReadBE32(file.get());
        if (start + SDL_ReadBE32(file.get()) > SDL_RWsize(file.get()))
            return false;
    }
    return true;
}

/// Only a damaged file asks for more pixels across than this.
constexpr float kLargestDrawing = 32768;
/// SDL's software renderer overflows on triangles much larger than this, so a turned picture goes to it in tiles.
constexpr float kSoftwareTile = 256;

} // namespace

SdlCanvas::SdlCanvas(Decoding decoding) {
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    if (decoding == Decoding::AtOnce)
        workers_.emplace();
}

SdlCanvas::~SdlCanvas() {
    // The threads are joined first, so that none is still decoding when the libraries shut down.
    // Jobs that have not begun are dropped.
    workers_.reset();
    TTF_Quit();
    IMG_Quit();
}

void SdlCanvas::setRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::shared_ptr<engine::Image> SdlCanvas::loadImage(const std::filesystem::path& file) {
    const std::optional<engine::Size> size = measurePng(file);
    if (!size)
        return nullptr;
    // The path is captured by value, since the job may run long after the caller's path is gone.
    const auto decode = [file] { return decodePng(file); };
    auto image = std::make_shared<SdlImage>(
        *size, workers_ ? workers_->start(decode) : std::async(std::launch::deferred, decode), file.filename());
    // The list holds weak pointers, so a picture released before the next frame is neither kept
    // alive nor uploaded.
    if (workers_)
        decoding_.push_back(image);
    return image;
}

std::shared_ptr<engine::Font> SdlCanvas::loadFont(const std::filesystem::path& file, int size) {
    Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(file.c_str(), size * SdlFont::kDensity));
    return font && isWholeFont(file) ? std::make_shared<SdlFont>(std::move(font), file.filename()) : nullptr;
}

void SdlCanvas::clear(engine::Size space) {
    // Hidden pictures are uploaded too, so that none stalls the frame in which it first shows.
    for (const auto& waiting : std::exchange(decoding_, {}))
        if (const auto image = waiting.lock())
            image->texture(renderer_);

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    screen_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Design units count upwards from the bottom and pixels downwards from the top. With a space
    // of 1024 by 768 on an output of 2048 by 1536, the point (100, 200) lands on pixel (200,
    // 1136).
    toPixels_ = {{screen_.width / space.width, 0}, {0, -screen_.height / space.height}, {0, screen_.height}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::draw(engine::Image& image, Box part, const engine::Transform& placement, engine::Colour tint,
                     int opacity) {
    const engine::Transform map = toPixels_ * placement;
    const Box covered = map(part);
    // NaN fails both comparisons, so a broken placement is refused together with empty and
    // enormous ones.
    const auto sensible = [](float extent) { return extent > 0 && extent < kLargestDrawing; };
    // This comes before the texture is asked for, so a picture that is off the screen or fully
    // transparent does not have to be decoded on its account.
    if (opacity <= 0 || !sensible(covered.width) || !sensible(covered.height) || !covered.overlaps(screen_))
        return;
    // The cast holds only for images made by this canvas or its fonts.
    auto& own = static_cast<SdlImage&>(image);
    // The texture has to be fetched before the inked box is read, because the upload sets that
    // box.
    SDL_Texture* texture = own.texture(renderer_);
    const Box inked = own.inked();
    const Box shown = part.clippedTo(inked);
    if (!texture || shown.width <= 0 || shown.height <= 0)
        return;

    // Texture coordinates run from 0 to 1 across the inked box, and downwards from its top. With a
    // left edge at 10 and a width of 40, a corner at x = 20 gets 0.25. The clamp takes off what
    // rounding adds at the edges.
    const auto vertex = [&](Point corner) {
        const Point pixel = map(corner);
        return SDL_Vertex{{pixel.x, pixel.y},
                          {tint.red, tint.green, tint.blue, static_cast<Uint8>(opacity)},
                          {std::clamp((corner.x - inked.left) / inked.width, 0.F, 1.F),
                           std::clamp((inked.top() - corner.y) / inked.height, 0.F, 1.F)}};
    };
    const bool upright = map.xAxis.y == 0 && map.yAxis.x == 0 && map.xAxis.x > 0 && map.yAxis.y < 0;
    // A turned picture that covers 600 by 300 pixels gets 1 + 2 = 3 tiles each way, nine in all.
    const int tiles =
        software_ && !upright ? 1 + static_cast<int>(std::max(covered.width, covered.height) / kSoftwareTile) : 1;
    // Corners are computed from their indices, so neighbouring tiles share exactly the same points
    // and leave no seam.
    const auto corner = [&](int column, int row) {
        return vertex({shown.left + shown.width * column / tiles, shown.top() - shown.height * row / tiles});
    };
    for (int row = 0; row < tiles; ++row) {
        for (int column = 0; column < tiles; ++column) {
            // The corners go round from the top left, and the two triangles share the diagonal
            // from corner 0 to corner 2.
            static constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
            const std::array quad{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                  corner(column, row + 1)};
            SDL_RenderGeometry(renderer_, texture, quad.data(), quad.size(), kTriangles.data(), kTriangles.size());
        }
    }
}

// Lays black over whatever has been drawn so far, so it belongs after the pictures that it should
// dim.
void SdlCanvas::darken(int opacity) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, static_cast<Uint8>(opacity));
    SDL_RenderFillRect(renderer_, nullptr);
}

} // namespace platform
