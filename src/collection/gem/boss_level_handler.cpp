/*
 * Switches one strip node between its looks by showing and hiding parts that the template has
 * already built. Awake finds the parts by name, and the four public setters pass through Level or
 * Boss with the current flag set or cleared. Both of these set all six parts, so a node can go
 * from any look to any other without a reset.
 */
#include "collection/gem/boss_level_handler.h"

#include "platform/ui/ui.h"
#include "shell/widgets/transform_extensions.h"

namespace cr {

namespace {

// Gives null when the child is missing or lacks the component; the callers check for it, so a node
// without some part still works with the rest.
template <class T>
T* Part(eng::Transform* root, const char* name) {
    eng::Transform* t = TransformExtensions::FindChildRecursively(root, name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

eng::GameObject* PartObject(eng::Transform* root, const char* name) {
    eng::Transform* t = TransformExtensions::FindChildRecursively(root, name);
    return t ? t->gameObject() : nullptr;
}

void SetActive(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

void BossLevelHandler::Awake() {
    eng::Transform* t = transform();
    shine = PartObject(t, "Shine");
    bossIcon = Part<eng::Image>(t, "BossIcon");
    bossText = Part<eng::Text>(t, "BossText");
    levelText = Part<eng::Text>(t, "LevelText");
    diamondIcon = PartObject(t, "DiamondIcon");
    pin = PartObject(t, "Pin");
}

void BossLevelHandler::Level(int n, bool current) {
    // True for the level just before a multiple of five: 4 gives 5 % 5 == 0 and shows the diamond,
    // while 3 gives 4 and shows its number.
    const bool beforeBoss = (n + 1) % 5 == 0;
    SetActive(shine.get(), current);
    if (auto* i = bossIcon.get()) i->gameObject()->SetActive(false);
    if (auto* b = bossText.get()) b->gameObject()->SetActive(false);
    if (auto* l = levelText.get()) {
        l->SetText(std::to_string(n));
        l->gameObject()->SetActive(!beforeBoss);
    }
    SetActive(diamondIcon.get(), beforeBoss);
    SetActive(pin.get(), current);
}

void BossLevelHandler::Boss(const std::string& sprite, bool current) {
    SetActive(shine.get(), current);
    if (auto* i = bossIcon.get()) {
        i->sprite = sprite;
        i->spriteSize = {0, 0};
        i->gameObject()->SetActive(true);
    }
    if (auto* b = bossText.get()) {
        b->SetText("首领");
        b->gameObject()->SetActive(true);
    }
    // Hides what Level may have left on, as the same node can have shown a number before.
    if (auto* l = levelText.get()) l->gameObject()->SetActive(false);
    SetActive(diamondIcon.get(), false);
    SetActive(pin.get(), current);
}

void BossLevelHandler::SetNormal(int n) {
    Level(n, false);
}
void BossLevelHandler::SetCurrent(int n) {
    Level(n, true);
}
void BossLevelHandler::SetNormalBoss(const std::string& sprite) {
    Boss(sprite, false);
}
void BossLevelHandler::SetCurBoss(const std::string& sprite) {
    Boss(sprite, true);
}

}  // namespace cr
