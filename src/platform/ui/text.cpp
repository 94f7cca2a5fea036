/*
 * Converts alignments to names and fractions, counts code points and describes the text as JSON.
 * The alignment helpers depend on the enum's order, three rows of three from upper left to lower
 * right.
 */
#include "platform/ui/text.h"

#include "platform/ui/describe.h"

namespace eng {

const char* ToString(TextAnchor a) {
    static const char* kNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                   "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    auto i = static_cast<unsigned>(a);
    // The unsigned cast turns a negative value into a large one, so a single test covers both
    // ends.
    return i < 9 ? kNames[i] : "UpperLeft";
}

Vector2 AlignmentFraction(TextAnchor a) {
    auto i = static_cast<int>(a);
    // MiddleRight is 5: 5 % 3 = 2 gives x = 1, and 5 / 3 = 1 gives y = 0.5.
    return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

size_t Text::characterCount() const {
    size_t n = 0;
    for (unsigned char c : text_)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Text::DescribeJson() const {
    nlohmann::json j;
    j["text"] = text_;
    j["fontSize"] = fontSize;
    j["alignment"] = ToString(alignment);
    if (outlineWidth > 0) {
        j["outlineColor"] = describe::Hex(outlineColor);
        j["outlineWidth"] = outlineWidth;
    }
    if (bestFit) j["bestFit"] = true;
    describe::Merge(j, Graphic::DescribeJson());
    return describe::Dump(j);
}

}  // namespace eng
