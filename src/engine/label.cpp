#include "engine/label.h"

#include "engine/engine.h"

namespace engine {

void Letter::draw(Canvas& canvas, const Transform& toWorld) const {
    canvas.draw(*image_, Box::of(size()), toWorld, colour_, opacity());
}

Label::Label(std::string text, const std::string& fontFile, int fontSize, Colour colour, std::optional<Size> box)
    : font_(core().assets().font(fontFile, fontSize)), colour_(colour), box_(box) {
    setText(std::move(text));
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    removeChildren();
    letters_.assign(text_.size(), nullptr);
    if (!font_)
        return;

    size_ = box_.value_or(Size{widthOf(text_), font_->lineHeight()});
    Point pen{0, size_.height};
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (box_ && i > 0 && text_[i - 1] == ' ') {
            const std::string_view rest = std::string_view(text_).substr(i);
            if (pen.x + widthOf(rest.substr(0, rest.find(' '))) > size_.width)
                pen = {0, pen.y - font_->lineHeight()};
        }
        const Font::Glyph& glyph = font_->glyph(text_[i]);
        if (glyph.image) {
            letters_[i] = add(std::make_shared<Letter>(glyph.image, colour_));
            letters_[i]->setPosition(pen);
            letters_[i]->setLook({.anchor = {0, 1}, .opacity = opacity()});
        }
        pen.x += glyph.advance;
    }
}

void Label::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Letter* letter : letters_)
        if (letter)
            letter->setOpacity(opacity);
}

float Label::widthOf(std::string_view text) const {
    float width = 0;
    for (const char letter : text)
        width += font_->glyph(letter).advance;
    return width;
}

} // namespace engine
