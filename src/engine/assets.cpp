/*
 * Loads pictures, fonts and particle recipes by name and shares them among their users. The
 * lookups go through share(), which holds weak pointers, so a file is loaded anew once its last
 * user has let go. Names that failed stay in `missing_` and are not tried again.
 */
#include "engine/assets.h"

#include "engine/emitter.h"

#include <iostream>

namespace engine {

std::filesystem::path Assets::path(const std::string& name) const {
    observer_.assetRequested(name);
    return folder_ / name;
}

template <class Kind, class Load>
std::shared_ptr<Kind> Assets::share(std::weak_ptr<Kind>& slot, const std::string& name, Load load) {
    std::shared_ptr<Kind> asset = slot.lock();
    // `missing_` goes by name alone, so a font that failed at one size is not loaded at another.
    if (!asset && !missing_.contains(name)) {
        asset = load();
        slot = asset;
        if (!asset)
            reportMissing(name);
    }
    return asset;
}

std::shared_ptr<Image> Assets::image(const std::string& name) {
    return share(images_[name], name, [&] { return canvas_.loadImage(path(name)); });
}

std::shared_ptr<Font> Assets::font(const std::string& name, int size) {
    return share(fonts_[{name, size}], name, [&] { return canvas_.loadFont(path(name), size); });
}

std::shared_ptr<const ParticleRecipe> Assets::particles(const std::string& name) {
    return share(particles_[name], name, [&] { return ParticleRecipe::read(name, *this); });
}

void Assets::reportMissing(const std::string& name, const std::string& reason) {
    if (!missing_.insert(name).second)
        return;
    if (reason.empty())
        std::cerr << "Missing or damaged: " << path(name).string() << '\n';
    else
        std::cerr << "Cannot use " << path(name).string() << ": " << reason << '\n';
    // Comes after path() above, so the observer hears of a request before it hears that the file
    // is missing.
    observer_.assetMissing(name);
}

} // namespace engine
