#pragma once
// A material: named colour and float properties and an optional texture (a sprite path). Materials are
// shared by renderers through shared_ptr; a material is an Object so tweens can be bound to it and die with
// it.
#include <map>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

class Material : public Object {
public:
    explicit Material(Color color = Color::White(), std::string name = "Material");

    // "_Color" and "_BaseColor" are one property (the main colour), whichever a caller names.
    void SetColor(const std::string& property, const Color& c);
    Color GetColor(const std::string& property) const;
    bool HasProperty(const std::string& property) const;
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    float GetFloat(const std::string& property, float def = 0) const;

    // Sprite path of the texture (see SpriteKit); empty draws the plain colour.
    std::string texture;
    // Lit materials are shaded by the scene's light; unlit ones show their colour as it is.
    bool lit = true;
    // Transparent materials are drawn after the opaque ones, blended, without writing depth.
    bool transparent = false;

    std::shared_ptr<Material> Clone() const;

private:
    static bool IsMainColor(const std::string& property);
    Color color_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace eng
