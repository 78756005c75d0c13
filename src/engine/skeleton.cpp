/*
 * Poses a tree of bones for one moment of an animation and draws an atlas region for each slot.
 * The constructor reads the atlas first, because the rig looks up its regions by name while it is
 * parsed. If either fails, rig_ stays null, loop() does nothing and draw() has nothing to play.
 * Otherwise loop() picks an animation and restarts the time, advance() moves the time on, and
 * draw() turns it into bone transforms and then into pictures, in slot order.
 */
#include "engine/skeleton.h"

#include "engine/engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

struct Atlas {
    std::shared_ptr<Image> picture;
    std::map<std::string, Box> regions;
};

// Answers nothing if the file cannot be read or is cut short, but an atlas with a null picture if
// only its image fails to load. The constructor reports the first case itself and stops quietly at
// the second.
std::optional<Atlas> readAtlas(const std::string& name) {
    std::ifstream file(core().assets().path(name));
    std::string line;
    if (!std::getline(file, line) || file.eof())
        return std::nullopt;
    Atlas atlas{core().assets().image(line), {}};
    if (!atlas.picture)
        return atlas;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string region;
        Box box;
        float top = 0;
        if (!(words >> region))
            continue;
        // A last line without its end may have lost digits.
        if (file.eof() || !(words >> box.left >> top >> box.width >> box.height))
            return std::nullopt;
        // The file measures from the top edge, a Box from the bottom: in a picture 256 high, a
        // region 40 high at top 10 gets bottom 206.
        box.bottom = atlas.picture->size().height - top - box.height;
        atlas.regions[region] = box;
    }
    return atlas;
}

struct Pose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

// Says which number of a pose a track drives, and whether its value is added to the rest pose or
// replaces it.
struct Property {
    float Pose::*field;
    bool adds;
};

const std::map<std::string, Property> kProperties{
    {"x", {&Pose::x, true}},
    {"y", {&Pose::y, true}},
    {"rotation", {&Pose::rotation, true}},
    {"scaleX", {&Pose::scaleX, false}},
    {"scaleY", {&Pose::scaleY, false}},
};

template <class Value> using Keys = std::vector<std::pair<float, Value>>;

template <class Value, class Read> Keys<Value> readKeys(const json& owner, Read read) {
    Keys<Value> keys;
    for (const json& key : owner.at("keys"))
        keys.emplace_back(key.at(0).get<float>(), read(key.at(1)));
    // keyAt() steps past the first key and searches by halves, so it needs at least one key and
    // rising times. Equal times are allowed; the later key then wins.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keys<Value>::value_type::first))
        throw std::invalid_argument("keys out of order");
    return keys;
}

/// The last key at or before a time, or the first of all.
template <class Value> auto keyAt(const Keys<Value>& keys, float time) {
    // Starting the search at the second key makes the first the lowest answer. With keys at 0, 1
    // and 2, a time of 1.5 stops at 2 and steps back to 1.
    return std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Keys<Value>::value_type::first) - 1;
}

float easedValueAt(const Keys<float>& keys, float time) {
    const auto from = keyAt(keys, time);
    const auto to = from + 1;
    // Before the first key and from the last one on, the value holds still. Past this test the two
    // times differ, so the division below cannot be by zero.
    if (to == keys.end() || time <= from->first)
        return from->second;
    const float progress = (time - from->first) / (to->first - from->first);
    // Eases in and out: a quarter of the way in time is 0.0625 * 2.5, about 0.16 of the way in
    // value.
    return std::lerp(from->second, to->second, progress * progress * (3 - 2 * progress));
}

} // namespace

struct Skeleton::Animation {
    struct Track {
        std::size_t bone;
        Property property;
        Keys<float> keys;
    };

    double duration = 0;
    std::vector<Track> tracks;
    std::map<std::size_t, Keys<Box>> swaps;
};

struct Skeleton::Rig {
    struct Bone {
        std::optional<std::size_t> parent;
        Pose rest;
    };
    struct Slot {
        std::size_t bone;
        Point place;
        Box region;
    };

    /// Throws if the source makes no sense.
    Rig(const json& source, Atlas itsAtlas) : atlas(std::move(itsAtlas)) {
        for (const json& bone : source.at("bones")) {
            // A parent must be listed before its children, or at() throws. placeBones() relies on
            // that order.
            bones.push_back({bone.contains("parent") ? std::optional(boneIndex.at(bone["parent"])) : std::nullopt,
                             {bone.value("x", 0.F), bone.value("y", 0.F), bone.value("rotation", 0.F)}});
            boneIndex[bone.at("name")] = bones.size() - 1;
        }
        for (const json& slot : source.at("slots")) {
            slotIndex[slot.at("name")] = slots.size();
            slots.push_back({boneIndex.at(slot.at("bone")),
                             {slot.value("x", 0.F), slot.value("y", 0.F)},
                             atlas.regions.at(slot.at("region"))});
        }
        // Comes last, since readAnimation() looks up bones and slots by name.
        for (const auto& [name, animation] : source.at("animations").items())
            animations[name] = readAnimation(animation);
    }

    Animation readAnimation(const json& source) const {
        Animation animation{source.at("duration"), {}, {}};
        // draw() takes the time modulo the duration, which would give NaN for zero.
        if (animation.duration <= 0)
            throw std::invalid_argument("an animation takes time");
        for (const json& track : source.value("tracks", json::array()))
            animation.tracks.push_back({boneIndex.at(track.at("bone")), kProperties.at(track.at("property")),
                                        readKeys<float>(track, [](const json& value) { return value.get<float>(); })});
        // Swaps are kept by slot index, so a second entry for a slot replaces the first.
        for (const json& swap : source.value("swaps", json::array()))
            animation.swaps[slotIndex.at(swap.at("slot"))] =
                readKeys<Box>(swap, [this](const json& region) { return atlas.regions.at(region); });
        return animation;
    }

    std::vector<Transform> placeBones(const Animation& animation, float time, const Transform& root) const {
        // A copy, so that each call starts from the rest pose and nothing builds up between
        // frames.
        std::vector<Bone> posed = bones;
        for (const auto& [bone, property, keys] : animation.tracks) {
            float& value = posed[bone].rest.*property.field;
            // A rest rotation of 30 with a key value of 15 gives 45, while a scale key of 1.5 is
            // simply 1.5.
            value = easedValueAt(keys, time) + (property.adds ? value : 0);
        }
        std::vector<Transform> placed;
        placed.reserve(posed.size());
        // One pass is enough: a parent's index is lower than its child's, so its transform is
        // already in the list.
        for (const auto& [parent, pose] : posed)
            placed.push_back((parent ? placed[*parent] : root) *
                             Transform::placing({pose.x, pose.y}, pose.rotation, {pose.scaleX, pose.scaleY}));
        return placed;
    }

    Atlas atlas;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, std::size_t> boneIndex;
    std::map<std::string, std::size_t> slotIndex;
    std::map<std::string, Animation> animations;
};

Skeleton::Skeleton(std::string skeletonFile, const std::string& atlasFile) : file_(std::move(skeletonFile)) {
    Assets& assets = core().assets();
    std::optional<Atlas> atlas = readAtlas(atlasFile);
    if (!atlas)
        assets.reportMissing(atlasFile);
    if (!atlas || !atlas->picture)
        return;
    try {
        // Parse errors, absent fields and unknown names all throw out of here, and rig_ is then
        // still null.
        rig_ = std::make_unique<Rig>(json::parse(std::ifstream(assets.path(file_))), std::move(*atlas));
    } catch (const std::exception&) {
        assets.reportMissing(file_);
    }
}

// Defined here because the header only declares Rig, and unique_ptr needs the whole type to delete
// it.
Skeleton::~Skeleton() = default;

void Skeleton::loop(const std::string& animation, double timeScale) {
    if (!rig_)
        return;
    const auto found = rig_->animations.find(animation);
    // An unknown name is reported, and whatever was playing goes on.
    if (found == rig_->animations.end()) {
        core().assets().reportMissing(file_);
        return;
    }
    // Points into the rig's own map, which stays unchanged for as long as the skeleton holds the
    // rig.
    playing_ = &found->second;
    timeScale_ = timeScale;
    time_ = 0;
}

void Skeleton::draw(Canvas& canvas, const Transform& toWorld) const {
    if (!playing_)
        return;
    // Wrapped while still a double, so that a long-running time keeps its precision: at 5 seconds,
    // an animation of 2 is at 1.
    const auto time = static_cast<float>(std::fmod(time_, playing_->duration));
    const std::vector<Transform> bones = rig_->placeBones(*playing_, time, toWorld);
    for (std::size_t i = 0; i < rig_->slots.size(); ++i) {
        const Rig::Slot& slot = rig_->slots[i];
        const auto swap = playing_->swaps.find(i);
        // A slot with swaps does not use its own region, even before the first key's time. Swaps
        // jump from key to key without easing.
        const Box region = swap == playing_->swaps.end() ? slot.region : keyAt(swap->second, time)->second;
        // Puts the region's centre on the slot's place: a centre of (100, 200) and a place of (10,
        // 0) shift it by (-90, -200).
        canvas.draw(*rig_->atlas.picture, region, bones[slot.bone] * Transform::placing(slot.place - region.centre()),
                    {}, opacity());
    }
}

} // namespace engine
