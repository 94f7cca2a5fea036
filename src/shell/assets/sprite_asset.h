#pragma once
// A picture delivered by the asset loader: its catalogue name, the sprite path an image shows it under,
// and its pixels (painted off the frame, shared with the sprites drawn from it).
#include <memory>
#include <string>

namespace eng {
struct SpriteImage;
}

namespace cr {

struct Sprite {
    std::string name;
    std::string path;
    std::shared_ptr<const eng::SpriteImage> image;
};

// The short type name that keys a load of assets of type T ("Lock" as a Sprite is "Lock_Sprite").
template <class T>
struct AssetTypeName;
template <>
struct AssetTypeName<Sprite> {
    static constexpr const char* value = "Sprite";
};

}  // namespace cr
