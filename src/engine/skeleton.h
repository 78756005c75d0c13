#pragma once

#include "engine/node.h"

#include <string>

namespace engine {

/// A figure of jointed bones that carry regions of one atlas picture. assets/README.md gives its two files.
class Skeleton : public Node {
public:
    Skeleton(std::string skeletonFile, const std::string& atlasFile);
    ~Skeleton() override;

    /// Plays an animation again and again, at `timeScale` times its own speed.
    void loop(const std::string& animation, double timeScale);

    void draw(Canvas& canvas, const Transform& toWorld) const override;

private:
    struct Rig;
    struct Animation;

    void advance(double seconds) override { time_ += seconds * timeScale_; }

    std::string file_;
    std::unique_ptr<const Rig> rig_;
    const Animation* playing_ = nullptr;
    double timeScale_ = 1;
    double time_ = 0;
};

} // namespace engine
