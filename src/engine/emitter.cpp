/*
 * Reads particle recipes from property lists and runs the emitters that use them. The constructor
 * takes a shared recipe from the assets and owes its burst. Each advance() adds to that debt by
 * the rate, pays it with emit(), then ages, moves and removes particles. draw() works out size,
 * sway and strength from a particle's age alone, so it changes nothing. An emitter retires once
 * its time is over and its last particle gone, or at once if it has no recipe or pictures.
 */
#include "engine/emitter.h"

#include "engine/engine.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// At this limit new particles have to wait, and the debt is kept until old ones have died.
constexpr std::size_t kMostParticles = 2000;
// A full swing takes 360 / 140, about 2.6 seconds.
constexpr float kSwayDegreesASecond = 140;

std::optional<Colour> parseColour(std::string_view text) {
    unsigned value = 0;
    // The parse has to reach the end of the text, so a stray character among the six digits is
    // refused. `#ff8000` gives 255, 128, 0.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), value, 16).ptr != text.end())
        return std::nullopt;
    return Colour{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value)};
}

/// From 0 to 1 over the first `share` of a progress.
float ramp(float progress, float share) {
    // A share of 0 means no ramp at all, and must not be divided by.
    return share > 0 ? std::clamp(progress / share, 0.F, 1.F) : 1;
}

} // namespace

std::shared_ptr<const ParticleRecipe> ParticleRecipe::read(const std::string& name, Assets& assets) {
    pugi::xml_document document;
    if (!document.load_file(assets.path(name).c_str()))
        return nullptr;
    std::map<std::string, pugi::xml_node> values;
    // In a property list, each key is followed by its value as the next sibling.
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key"))
        values[key.child_value()] = key.next_sibling();

    bool sensible = true;
    const auto number = [&](const std::string& key) {
        // A key that is absent reads as 0. A value that is not a number fails the comparison below
        // and spoils the recipe.
        const float value = values[key].text().as_float();
        sensible = sensible && std::abs(value) <= 1e5;
        return value;
    };
    const auto varying = [&](const std::string& key) { return Varying{number(key), number(key + "Spread")}; };
    ParticleRecipe recipe{.pictures = {},
                          .colours = {},
                          .life = varying("life"),
                          .x = varying("x"),
                          .y = varying("y"),
                          .angle = varying("angle"),
                          .speed = varying("speed"),
                          .size = varying("size"),
                          .turn = varying("turn"),
                          .spin = varying("spin"),
                          .gravity = {number("gravityX"), number("gravityY")},
                          .burst = number("burst"),
                          .rate = number("rate"),
                          .duration = number("duration"),
                          .drag = number("drag"),
                          .sway = number("sway"),
                          .growth = number("growth"),
                          .fadeIn = number("fadeIn"),
                          .fadeOut = number("fadeOut")};

    // At least one picture has to be named. Those that cannot be loaded are just left out, so the
    // list may still end up empty, which advance() checks.
    sensible = sensible && values["pictures"].child("string");
    for (const pugi::xml_node picture : values["pictures"].children("string"))
        if (auto image = assets.image(picture.child_value()))
            recipe.pictures.push_back(std::move(image));
    for (const pugi::xml_node text : values["colours"].children("string")) {
        const std::optional<Colour> colour = parseColour(text.child_value());
        sensible = sensible && colour;
        recipe.colours.push_back(colour.value_or(Colour{}));
    }
    // emit() picks by remainder of the count, which must not be 0.
    if (recipe.colours.empty())
        recipe.colours.emplace_back();
    // A null here makes Assets report the file. Drag has to lie between 0 and 1 to keep the base
    // of the power in advance() from going negative.
    if (!sensible || recipe.life.middle <= 0 || recipe.drag < 0 || recipe.drag > 1)
        return nullptr;
    return std::make_shared<ParticleRecipe>(std::move(recipe));
}

Emitter::Emitter(std::string file)
    : file_(std::move(file)), recipe_(core().assets().particles(file_)), chance_(core().random()),
      owed_(recipe_ ? recipe_->burst : 0) {}

void Emitter::added() {
    core().observer().emitterAdded(*this);
}

void Emitter::advance(double seconds) {
    if (!recipe_ || recipe_->pictures.empty())
        return retire();
    const auto step = static_cast<float>(seconds);
    // A negative duration emits without end. With 0 the rate adds nothing, and the burst is all
    // there is.
    const bool emitting = recipe_->duration < 0 || age_ < recipe_->duration;
    age_ += seconds;
    if (emitting)
        owed_ += recipe_->rate * step;
    // A hidden emitter goes on ageing but saves nothing up, so there is no sudden flood when it is
    // shown again.
    if (!visible()) {
        owed_ = 0;
        particles_.clear();
    }
    // The fraction stays owed: a rate of 50 over 0.05 seconds owes 2.5, which makes two particles
    // now and carries 0.5 over.
    while (owed_ >= 1 && particles_.size() < kMostParticles) {
        emit();
        owed_ -= 1;
    }

    // Drag is the share of speed lost in a second. The power makes it independent of the step
    // length: a drag of 0.5 leaves half after one second, in one step or in sixty.
    const float kept = std::pow(1 - recipe_->drag, step);
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity = particle.velocity * kept + recipe_->gravity * step;
        particle.offset += particle.velocity * step;
    }
    // Runs after the new particles have aged as well, so one that drew a life of 0 or less is gone
    // before draw() would divide by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting && particles_.empty()) {
        particles_.shrink_to_fit();
        retire();
    }
}

void Emitter::emit() {
    const auto pick = [this](ParticleRecipe::Varying value) {
        // A middle of 10 with a spread of 2 gives 8 to 12.
        return value.middle + value.spread * std::uniform_real_distribution<float>(-1, 1)(chance_);
    };
    const ParticleRecipe& recipe = *recipe_;
    const Point heading = direction(pick(recipe.angle));
    // The source is the emitter's place at birth, so particles stay behind when it moves on. The
    // plain picture pointer holds because `recipe_` keeps the pictures alive. A random sway phase
    // keeps particles from swinging in step.
    particles_.push_back({.picture = recipe.pictures[chance_() % recipe.pictures.size()].get(),
                          .colour = recipe.colours[chance_() % recipe.colours.size()],
                          .source = position(),
                          .offset = {pick(recipe.x), pick(recipe.y)},
                          .velocity = heading * pick(recipe.speed),
                          .age = 0,
                          .life = pick(recipe.life),
                          .size = pick(recipe.size),
                          .turn = pick(recipe.turn),
                          .spin = pick(recipe.spin),
                          .swayPhase = pick({0, 180})});
}

void Emitter::draw(Canvas& canvas, const Transform& toWorld) const {
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        const Box picture = Box::of(particle.picture->size());
        // Size is a width: a picture 64 wide at size 32 is drawn at half scale, and a growth of 1
        // doubles that by the end of its life. Shrinking stops at 0, as a negative zoom would
        // mirror the picture.
        const float zoom = std::max(0.F, particle.size * (1 + recipe_->growth * lived)) / picture.width;
        const float swing = recipe_->sway * direction(particle.swayPhase + kSwayDegreesASecond * particle.age).y;
        const Transform placement =
            toWorld * Transform::placing(particle.source, rotation(), scale()) *
            Transform::placing(particle.offset + Point{swing, 0}, particle.turn + particle.spin * particle.age,
                               {zoom, zoom}, picture.centre());
        // Both fades are shares of the life. With a fade-in of 0.25, a particle that has lived
        // 0.125 of its time is at half strength.
        const float strength = ramp(lived, recipe_->fadeIn) * ramp(1 - lived, recipe_->fadeOut);
        canvas.draw(*particle.picture, picture, placement, particle.colour,
                    static_cast<int>(strength * static_cast<float>(opacity())));
    }
}

} // namespace engine
