#pragma once
// A UTF-8 text in the rectangle. Glyph layout and drawing belong to the renderer, which owns the fonts;
// this is the text's model (content, size, alignment, colour, outline, best fit).
#include <string>

#include "platform/ui/graphic.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
const char* ToString(TextAnchor a);
// Where the text block sits in its rectangle: 0..1 from the left and from the bottom.
Vector2 AlignmentFraction(TextAnchor a);

class Text : public Graphic {
public:
    const char* TypeName() const override { return "Text"; }
    std::string DescribeJson() const override;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    // Number of code points (UTF-8 continuation bytes are not counted).
    size_t characterCount() const;

    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Font name for the renderer; empty selects the default font (a CJK-capable system font).
    std::string font;
    float lineSpacing = 1;
    // Outline drawn around the glyphs; a width of 0 draws none.
    Color outlineColor{0, 0, 0, 0.5f};
    float outlineWidth = 0;
    // Shrinks the size (between minFontSize and maxFontSize) until the text fits the rectangle.
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 40;

    // Glyphs come from the renderer's font atlas, so there is no geometry here.
    void PopulateMesh(UIMesh& mesh) const override { mesh.Clear(); }

private:
    std::string text_;
};

}  // namespace eng
