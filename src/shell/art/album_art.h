#pragma once
// The monster album's pictures: each monster's card cover (the monster on a backdrop in its own colours)
// and the marks of a locked and an unlocked monster. Painted with no shared state, so the asset loader's
// worker thread paints them.
#include <memory>
#include <string>

namespace eng {
struct SpriteImage;
}

namespace cr {

inline constexpr int kCoverWidth = 200, kCoverHeight = 250;

std::unique_ptr<eng::SpriteImage> PaintMonsterCover(const std::string& monster);
// "Lock" (a padlock on a slate disc) or "Tick" (a tick on a green disc); null for any other name.
std::unique_ptr<eng::SpriteImage> PaintAlbumMark(const std::string& mark);

}  // namespace cr
