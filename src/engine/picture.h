#pragma once

#include "engine/node.h"
#include "engine/ports.h"

#include <string>

namespace engine {

/// A node that shows an image file. If the file is missing it shows nothing and its box is a point.
class Picture : public Node {
public:
    explicit Picture(const std::string& file);

    const std::string& file() const { return file_; }
    void setFile(const std::string& file);
    /// Mirrors the drawing within its box.
    void setFlipped(bool flipped) { flipped_ = flipped; }
    bool flipped() const { return flipped_; }

    Size size() const override { return size_; }
    void draw(Canvas& canvas, const Transform& toWorld) const override;

protected:
    virtual Box shownPart() const { return Box::of(size_); }

private:
    std::string file_;
    std::shared_ptr<Image> image_;
    Size size_;
    bool flipped_ = false;
};

/// A picture of which a percentage shows, along its own x axis. Its box is always the whole picture.
class ProgressBar : public Picture {
public:
    enum class Side { Left, Right };

    using Picture::Picture;

    float percentage() const { return percentage_; }
    /// Keeps it within 0 to 100.
    void setPercentage(float percentage);
    /// The side that the shown part clings to; the left unless set.
    void fillFrom(Side side) { side_ = side; }

protected:
    Box shownPart() const override;

private:
    float percentage_ = 0;
    Side side_ = Side::Left;
};

/// A picture that keeps the touches which land on it from everything below.
class Button : public Picture {
public:
    using Picture::Picture;

    void onTouch(std::function<void(TouchPhase)> callback) { callback_ = std::move(callback); }

    TouchClaim touchBegins(Point world) override;
    void touchContinues(TouchPhase phase, Point world) override;

private:
    std::function<void(TouchPhase)> callback_;
};

/// For a picture.
Action flip(bool flipped);
/// For a picture: shows each of the files in turn.
Action flipBook(const std::vector<std::string>& files, double secondsEach);
/// For a progress bar.
Action progressTo(double seconds, float percentage);

/// The name that a pattern such as "leaf_%d.png" gives to a number. A plain name stays as it is.
std::string numbered(std::string pattern, std::size_t number);

} // namespace engine
