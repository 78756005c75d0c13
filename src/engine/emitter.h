#pragma once

#include "engine/node.h"
#include "engine/ports.h"

#include <random>

namespace engine {

class Assets;

/// A particle file. assets/README.md says what each key means.
struct ParticleRecipe {
    struct Varying {
        float middle = 0;
        float spread = 0;
    };

    /// Null if the file is missing or makes no sense.
    static std::shared_ptr<const ParticleRecipe> read(const std::string& name, Assets& assets);

    std::vector<std::shared_ptr<Image>> pictures;
    std::vector<Colour> colours;
    Varying life, x, y, angle, speed, size, turn, spin;
    Point gravity;
    float burst = 0, rate = 0, duration = 0, drag = 0, sway = 0, growth = 0, fadeIn = 0, fadeOut = 0;
};

/// A particle system. While hidden it holds no particles, so it starts afresh wherever it is shown again.
class Emitter : public Node {
public:
    explicit Emitter(std::string file);

    const std::string& file() const { return file_; }
    std::size_t particleCount() const { return particles_.size(); }

    /// Particles stay behind when the emitter moves on, so they live in its parent's space.
    Transform toParent() const override { return {}; }
    void draw(Canvas& canvas, const Transform& toWorld) const override;

private:
    struct Particle {
        Image* picture;
        Colour colour;
        Point source, offset, velocity;
        float age, life, size, turn, spin, swayPhase;
    };

    void added() override;
    void advance(double seconds) override;
    void emit();

    std::string file_;
    std::shared_ptr<const ParticleRecipe> recipe_;
    std::vector<Particle> particles_;
    std::minstd_rand chance_;
    double age_ = 0;
    float owed_ = 0;
};

} // namespace engine
