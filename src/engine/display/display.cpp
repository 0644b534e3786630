/*
 * Builds display objects inside a parent group, which owns them; the returned pointers are for
 * further setup. Picture paths go to Assets twice: the base picture gives the size, or shows that
 * the file is missing, and variantFor then names the file to draw. Sizes in content units
 * therefore do not depend on the variant chosen. A missing picture leaves the path empty.
 */
#include "engine/display/display.hpp"

namespace engine {

ImageObject* Display::newImage(Group& parent, const std::string& path, double x, double y) {
    auto size = assets_.imageSize(path);
    // A base picture 100 pixels wide stays 100 units wide even when its "@1536" file is drawn. A
    // missing one gets size 0 by 0.
    auto* image = parent.add<ImageObject>(size ? assets_.variantFor(path) : std::string(), size ? size->width : 0,
                                          size ? size->height : 0);
    image->x = x;
    image->y = y;
    return image;
}

ImageObject* Display::newImageRect(Group& parent, const std::string& path, double w, double h) {
    // The size serves only as a test for the file; w and h are kept even when the picture is
    // missing.
    const bool present = assets_.imageSize(path).has_value();
    return parent.add<ImageObject>(present ? assets_.variantFor(path) : std::string(), w, h);
}

void Display::setImage(ImageObject& image, const std::string& path) {
    auto size = assets_.imageSize(path);
    image.path = size ? assets_.variantFor(path) : std::string();
    // A source rectangle chosen for the old picture would otherwise carry over to the new one.
    image.source = Rect{};
    image.setWidth(size ? size->width : 0);
    image.setHeight(size ? size->height : 0);
}

RectShape* Display::newRect(Group& parent, double x, double y, double w, double h) {
    auto* rect = parent.add<RectShape>(w, h);
    rect->x = x;
    rect->y = y;
    return rect;
}

CircleShape* Display::newCircle(Group& parent, double x, double y, double radius) {
    auto* circle = parent.add<CircleShape>(radius);
    circle->x = x;
    circle->y = y;
    return circle;
}

TextObject* Display::newText(Group& parent, const TextOptions& options) {
    auto* text = parent.add<TextObject>(text_, options.text, options.font, options.fontSize, options.width,
                                        options.align);
    text->fill = options.color;
    return text;
}

ImageSheet Display::sheet(const std::string& path, int frameW, int frameH, int frames) {
    // A layout from the asset tree wins over the caller's frame numbers, which are then ignored.
    if (auto known = assets_.sheet(path)) {
        known->path = assets_.variantFor(path);
        return *known;
    }
    ImageSheet fallback;
    auto size = assets_.imageSize(path);
    fallback.path = size ? assets_.variantFor(path) : std::string();
    fallback.frameWidth = frameW;
    fallback.frameHeight = frameH;
    fallback.frames = frames;
    // Counts the whole frames that fit across the base picture: 512 wide with frames of 100 gives
    // 5 columns. Without a picture or a frame width, all frames are taken as one row. The lower
    // limit of 1 covers a picture narrower than one frame and a frame count of 0.
    fallback.columns = (size && frameW > 0) ? std::max(1, size->width / frameW) : std::max(1, frames);
    return fallback;
}

SpriteObject* Display::newSprite(Group& parent, const std::string& sheetPath, std::vector<SpriteSequence> sequences,
                                 int frameW, int frameH, int frames) {
    return parent.add<SpriteObject>(sheet(sheetPath, frameW, frameH, frames), std::move(sequences));
}

}  // namespace engine
