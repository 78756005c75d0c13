/*
 * Decodes PNG files into surfaces ready for filtering, and measures them from a few bytes without
 * decoding. `decodePng` loads a file and hands it to `prepare`, which converts it to one format,
 * cuts off the clear margin and then colours the clear pixels beside inked ones. The order
 * matters: both scans read pixels in that format, and the colouring has to reach the rim that
 * trimming keeps.
 */
#include "platform/desktop/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <span>

namespace platform {
namespace {

// Bytes in the order r, g, b, a on any machine, which is the layout of SDL_Color. The cast in
// `row` depends on it.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

std::span<SDL_Color> row(SDL_Surface& surface, int y) {
    // The pitch is in bytes and may include padding, so rows are not simply w pixels apart.
    auto* start = static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return {reinterpret_cast<SDL_Color*>(start), static_cast<std::size_t>(surface.w)};
}

/// The part that is not transparent, with a clear rim for the filter to fade into.
SDL_Rect usedPart(SDL_Surface& surface) {
    constexpr int kRim = 2;
    const auto inked = [](SDL_Color pixel) { return pixel.a != 0; };
    SDL_Rect used{};
    for (int y = 0; y < surface.h; ++y) {
        const std::span<SDL_Color> pixels = row(surface, y);
        const auto first = static_cast<int>(std::ranges::find_if(pixels, inked) - pixels.begin());
        if (first == surface.w)
            continue;
        // One past the last inked pixel. With ink from 3 to 5, `first` is 3 and `end` is 6, so the
        // line starts at 1 and is 7 wide, rim included.
        const auto end = static_cast<int>(pixels.rend() - std::find_if(pixels.rbegin(), pixels.rend(), inked));
        const SDL_Rect line{first - kRim, y - kRim, end - first + 2 * kRim, 1 + 2 * kRim};
        SDL_UnionRect(&used, &line, &used);
    }
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    // The rim may stick out of the picture and is clipped. A wholly clear picture keeps one pixel,
    // so that no surface is empty.
    return SDL_IntersectRect(&used, &whole, &used) ? used : SDL_Rect{0, 0, 1, 1};
}

/// Gives clear pixels the colour of an inked neighbour. Left black, they would be filtered into a dark fringe.
void bleedColours(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const std::span<SDL_Color> pixels = row(surface, y);
        const std::array around{pixels, row(surface, std::max(y - 1, 0)), row(surface, std::min(y + 1, surface.h - 1))};
        for (std::size_t x = 0; x < pixels.size(); ++x) {
            if (pixels[x].a != 0)
                continue;
            // At x = 0, x - 1 wraps round to a huge number and fails the size test. Alpha stays 0,
            // so a coloured pixel does not count as inked and the colour spreads by one pixel
            // only.
            for (const std::span<SDL_Color> other : around)
                for (const std::size_t at : {x - 1, x, x + 1})
                    if (at < other.size() && other[at].a != 0)
                        pixels[x] = {other[at].r, other[at].g, other[at].b, 0};
        }
    }
}

} // namespace

std::optional<engine::Size> measurePng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Signature and header chunk take 33 bytes; the next chunk has its type at 37 and its first
    // number at 41. The tail holds the type and checksum of the closing chunk, which a file cut
    // short lacks.
    std::array<char, 45> head{};
    std::array<char, 8> tail{};
    if (!in.read(head.data(), head.size()) ||
        !in.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), tail.size()))
        return std::nullopt;
    const auto says = [](const char* bytes, std::string_view tag) {
        return std::string_view(bytes, tag.size()) == tag;
    };
    const auto number = [&](std::size_t offset) {
        Uint32 value = 0;
        std::memcpy(&value, &head[offset], sizeof value);
        return static_cast<float>(SDL_SwapBE32(value));
    };
    if (!says(head.data(), "\x89PNG") || !says(tail.data(), "IEND") || number(16) == 0 || number(20) == 0)
        return std::nullopt;
    // Our renderer puts the pixels to 1000 design units right after the header.
    const float density = says(&head[37], "pHYs") && number(41) > 0 ? number(41) / 1000 : 2;
    // 1200 pixels with 3000 in that chunk have density 3 and measure 400 units; without the chunk,
    // 600.
    return engine::Size{number(16) / density, number(20) / density};
}

Pixels decodePng(const std::filesystem::path& file) {
    Surface whole(IMG_Load(file.c_str()));
    return whole ? prepare(std::move(whole)) : Pixels{.failure = IMG_GetError()};
}

Pixels prepare(Surface whole) {
    const auto failed = [] { return Pixels{.failure = SDL_GetError()}; };
    // Noted before the conversion, which adds an alpha channel. Such a picture has no clear
    // pixels, so both scans are skipped.
    const bool opaque = whole->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(whole.get());
    if (whole->format->format != kFormat)
        whole.reset(SDL_ConvertSurfaceFormat(whole.get(), kFormat, 0));
    if (!whole)
        return failed();
    if (opaque)
        return {std::move(whole), {0, 0, 1, 1}};

    const SDL_Rect used = usedPart(*whole);
    const auto share = [](int part, int all) { return static_cast<float>(part) / static_cast<float>(all); };
    // SDL counts y from the top: in a picture 100 high, a part at y = 10 and 30 high starts at 0.6
    // from the bottom.
    const engine::Box place{share(used.x, whole->w), share(whole->h - used.y - used.h, whole->h),
                            share(used.w, whole->w), share(used.h, whole->h)};
    if (used.w != whole->w || used.h != whole->h) {
        Surface trimmed(SDL_CreateRGBSurfaceWithFormat(0, used.w, used.h, 0, kFormat));
        if (!trimmed)
            return failed();
        // Copies alpha as it is; blending would mix the pixels with the empty surface.
        SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(whole.get(), &used, trimmed.get(), nullptr);
        whole = std::move(trimmed);
    }
    bleedColours(*whole);
    return {std::move(whole), place};
}

} // namespace platform
