#pragma once
// One node of the level strip: a level number (or the diamond on the level before a boss), or the boss
// picture; the current node shines and carries the pin.
#include <string>

#include "platform/core/core.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace cr {

class BossLevelHandler : public eng::Component {
public:
    const char* TypeName() const override { return "BossLevelHandler"; }

    void SetNormal(int n);
    void SetCurrent(int n);
    void SetNormalBoss(const std::string& sprite);
    void SetCurBoss(const std::string& sprite);

    // Found among the children by name when the node is created.
    eng::Ref<eng::GameObject> shine;
    eng::Ref<eng::Image> bossIcon;
    eng::Ref<eng::Text> bossText;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::GameObject> diamondIcon;
    eng::Ref<eng::GameObject> pin;

protected:
    void Awake() override;

private:
    void Level(int n, bool current);
    void Boss(const std::string& sprite, bool current);
};

}  // namespace cr
