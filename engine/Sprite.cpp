/*
 * Draws textures and the nodes built on them: labels render their text into a texture, and buttons
 * swap between two. Images, text and the view size come from the one stage, so it must exist
 * before these nodes are made.
 */
#include "engine/Sprite.h"

#include "engine/Stage.h"

namespace engine {

void Sprite::setImage(const std::string& file) {
    setImage(stage().assets.image(file));
}

void Sprite::setImage(TexturePtr image) {
    texture = std::move(image);
    // The box and the pivot follow the new image, so one of another size stays centred on the same
    // position: 40 by 20 gives the pivot 20, 10.
    size = texture->size;
    pivot = Point(size.width / 2, size.height / 2);
}

void Sprite::paint(Graphics& graphics, const Transform& parentToScreen) const {
    if (scale.x == 0 || scale.y == 0) return;
    const Scale mirrored(mirroredLeftRight ? -scale.x : scale.x, mirroredTopBottom ? -scale.y : scale.y);
    const Stamp stamp{parentToScreen * Transform::placing(pivot, position, mirrored, rotation),
                      {colour.red, colour.green, colour.blue, uint8_t(opacity)}};
    graphics.draw(*texture, {&stamp, 1}, Blend::Plain);
}

Label::Label(const std::string& text, std::string fontFile, int fontSize)
    : font(std::move(fontFile)), pointSize(fontSize) {
    setText(text);
}

void Label::setText(const std::string& newText) {
    shownText = newText;
    setImage(stage().device.graphics.renderText(shownText, stage().device.assets / font, pointSize));
}

ImageButton::ImageButton(std::string normalImage, std::string pressedImage, std::function<void()> job)
    : Sprite(normalImage), onTap(std::move(job)), normal(std::move(normalImage)), pressed(std::move(pressedImage)) {}

Menu::Menu() {
    // The stage must have its view by now.
    size = stage().visibleSize();
}

ImageButton* Menu::buttonAt(Point touch) {
    ImageButton* topmost = nullptr;
    visit([&](Node& node) {
        auto* button = dynamic_cast<ImageButton*>(&node);
        // Where buttons overlap, the last one visited wins.
        if (button && button->isShown() && button->boxOnScreen().contains(touch)) topmost = button;
    });
    return topmost;
}

}  // namespace engine
