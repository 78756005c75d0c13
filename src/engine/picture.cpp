/*
 * Draws an image file, or a part of it, as a node, and builds actions that change such nodes.
 * Picture::draw() asks the virtual shownPart() what to show, so ProgressBar trims the picture by
 * overriding that alone, and its box stays whole. The actions cast their node by reference, so one
 * run on the wrong kind of node throws std::bad_cast.
 */
#include "engine/picture.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

Picture::Picture(const std::string& file) {
    setFile(file);
}

void Picture::setFile(const std::string& file) {
    file_ = file;
    image_ = core().assets().image(file);
    size_ = image_ ? image_->size() : Size{};
}

void Picture::draw(Canvas& canvas, const Transform& toWorld) const {
    if (!image_)
        return;
    // Sends x to width - x before toWorld applies: in a picture 200 wide, 50 lands at 150, so the
    // box itself stays put.
    const Transform mirror{{-1, 0}, {0, 1}, {size_.width, 0}};
    canvas.draw(*image_, shownPart(), flipped_ ? toWorld * mirror : toWorld, {}, opacity());
}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.F, 100.F);
}

Box ProgressBar::shownPart() const {
    const Size whole = size();
    const float width = whole.width * percentage_ / 100;
    // At 25 percent of a width of 200, the left side shows 0 to 50 and the right side 150 to 200.
    return {side_ == Side::Left ? 0 : whole.width - width, 0, width, whole.height};
}

TouchClaim Button::touchBegins(Point world) {
    if (!toWorld()(Box::of(size())).contains(world))
        return TouchClaim::Ignored;
    // The first touch takes the same path as later phases. The touch is swallowed even if no
    // callback is set.
    touchContinues(TouchPhase::Began, world);
    return TouchClaim::Swallowed;
}

void Button::touchContinues(TouchPhase phase, Point /*world*/) {
    if (callback_)
        callback_(phase);
}

Action flip(bool flipped) {
    return apply([flipped](Node& node) { dynamic_cast<Picture&>(node).setFlipped(flipped); });
}

Action flipBook(const std::vector<std::string>& files, double secondsEach) {
    std::vector<Action> frames;
    for (const std::string& file : files) {
        // Holding the image keeps a frame from being decoded again each time it comes round.
        frames.push_back(apply(
            [file, held = core().assets().image(file)](Node& node) { dynamic_cast<Picture&>(node).setFile(file); }));
        frames.push_back(delay(secondsEach));
    }
    return sequence(std::move(frames));
}

Action progressTo(double seconds, float percentage) {
    return tween(seconds, [percentage](Node& node) -> Update {
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [=, &bar, from = bar.percentage()](float progress) {
            bar.setPercentage(std::lerp(from, percentage, progress));
        };
    });
}

std::string numbered(std::string pattern, std::size_t number) {
    const std::size_t at = pattern.find("%d");
    return at == std::string::npos ? pattern : pattern.replace(at, 2, std::to_string(number));
}

} // namespace engine
