#pragma once

#include "engine/node.h"
#include "engine/ports.h"

#include <string>

namespace engine {

/// One character of a label.
class Letter : public Node {
public:
    Letter(std::shared_ptr<Image> image, Colour colour) : image_(std::move(image)), colour_(colour) {}

    void setColour(Colour colour) { colour_ = colour; }

    Size size() const override { return image_->size(); }
    void draw(Canvas& canvas, const Transform& toWorld) const override;

private:
    std::shared_ptr<Image> image_;
    Colour colour_;
};

/// Text, aligned to the left and the top of its box, and never clipped by it.
class Label : public Node {
public:
    /// Given a box, the text wraps between words; without one, the box is as large as its single line.
    Label(std::string text, const std::string& fontFile, int fontSize, Colour colour, std::optional<Size> box = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Null for a character without a picture, such as a blank.
    Letter* letter(std::size_t index) const { return letters_.at(index); }

    /// Sets that of every letter; each can be changed again on its own.
    void setOpacity(int opacity) override;
    Size size() const override { return size_; }

private:
    float widthOf(std::string_view text) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    Colour colour_;
    std::optional<Size> box_;
    Size size_;
    std::vector<Letter*> letters_;
};

} // namespace engine
