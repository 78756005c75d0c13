#pragma once

#include "engine/ports.h"

#include <map>
#include <set>

namespace engine {

struct ParticleRecipe;

/// Finds files by name. What it loads is shared, and released with the last node that uses it.
class Assets {
public:
    Assets(std::filesystem::path folder, Canvas& canvas, Observer& observer)
        : folder_(std::move(folder)), canvas_(canvas), observer_(observer) {}

    std::filesystem::path path(const std::string& name) const;

    // Each of these is null, and the file reported, if it is missing or damaged.
    std::shared_ptr<Image> image(const std::string& name);
    std::shared_ptr<Font> font(const std::string& name, int size);
    std::shared_ptr<const ParticleRecipe> particles(const std::string& name);

    /// Names the file on stderr, once. A file that is there, but that a library would not take, comes with the
    /// library's reason.
    void reportMissing(const std::string& name, const std::string& reason = {});

private:
    template <class Kind, class Load>
    std::shared_ptr<Kind> share(std::weak_ptr<Kind>& slot, const std::string& name, Load load);

    std::filesystem::path folder_;
    Canvas& canvas_;
    Observer& observer_;
    std::map<std::string, std::weak_ptr<Image>> images_;
    std::map<std::pair<std::string, int>, std::weak_ptr<Font>> fonts_;
    std::map<std::string, std::weak_ptr<const ParticleRecipe>> particles_;
    std::set<std::string> missing_;
};

} // namespace engine
