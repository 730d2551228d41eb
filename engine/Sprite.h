#pragma once

#include "engine/Node.h"

namespace engine {

// An image, placed by its centre.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file) { setImage(file); }

    void setImage(const std::string& file);
    void setImage(TexturePtr image);
    const std::string& imageName() const { return texture->name; }

    // Mirroring turns the picture over within its box.
    bool mirroredLeftRight = false;
    bool mirroredTopBottom = false;
    Colour colour;

protected:
    Sprite() = default;
    void paint(Graphics& graphics, const Transform& parentToScreen) const override;

private:
    TexturePtr texture;
};

// A line of text, placed by its centre.
class Label : public Sprite {
public:
    Label(const std::string& text, std::string fontFile, int fontSize);

    void setText(const std::string& newText);
    const std::string& text() const { return shownText; }

private:
    std::string shownText, font;
    int pointSize;
};

// Does its job when a touch that began on it is released on it. It takes touches only as a child of a Menu.
class ImageButton : public Sprite {
public:
    ImageButton(std::string normalImage, std::string pressedImage, std::function<void()> job);

    void showPressed(bool isPressed) { setImage(isPressed ? pressed : normal); }

    const std::function<void()> onTap;

private:
    std::string normal, pressed;
};

// Holds image buttons. Its box is as large as the view, with its lower-left corner at its position.
class Menu : public Node {
public:
    Menu();

    // The shown button under `touch`, if any.
    ImageButton* buttonAt(Point touch);
};

}  // namespace engine
