#pragma once
// Makes display objects from asset paths: pictures get their natural size,
// sheets their layout, texts their layout engine. A missing file still gives
// an object (empty, logged once), so screens keep their structure.
#include <string>
#include <vector>

#include "engine/display/assets.hpp"
#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/text.hpp"

namespace engine {

struct TextOptions {
    std::string text;
    std::string font = "system";
    double fontSize = 40;
    double width = 0;  // wrap width; 0 = no wrapping
    TextAlign align = TextAlign::left;
    Color color{1, 1, 1, 1};
};

class Display {
public:
    Display(Assets& assets, TextLayout& textLayout) : assets_(assets), text_(textLayout) {}

    Group* newGroup(Group& parent) { return parent.add<Group>(); }
    // At the picture's natural size, centred on (x, y).
    ImageObject* newImage(Group& parent, const std::string& path, double x = 0, double y = 0);
    // At a given size.
    ImageObject* newImageRect(Group& parent, const std::string& path, double w, double h);
    // Another picture in the same object, at that picture's natural size.
    void setImage(ImageObject& image, const std::string& path);
    RectShape* newRect(Group& parent, double x, double y, double w, double h);
    CircleShape* newCircle(Group& parent, double x, double y, double radius);
    TextObject* newText(Group& parent, const TextOptions& options);
    // The sheet's layout comes from the asset tree; `frameW/H` and `frames`
    // are used when the tree does not know the sheet.
    SpriteObject* newSprite(Group& parent, const std::string& sheetPath, std::vector<SpriteSequence> sequences,
                            int frameW = 0, int frameH = 0, int frames = 0);
    ImageSheet sheet(const std::string& path, int frameW = 0, int frameH = 0, int frames = 0);

    Assets& assets() { return assets_; }
    TextLayout& textLayout() { return text_; }

private:
    Assets& assets_;
    TextLayout& text_;
};

}  // namespace engine
