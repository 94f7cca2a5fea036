/*
 * Keeps the tutorial progress in members that mirror the preference store, and picks the tutorial
 * to report or complete by the active scene's name. Awake publishes the instance that the static
 * methods work on, and Start then loads the stored values. Completing a tutorial clears its flag
 * both in memory and in the store; scenes other than "Game", "ArcadeIdle" and "CardGame" are
 * ignored.
 */
#include "services/guide/guide_manager.h"

#include <nlohmann/json.hpp>

#include "platform/prefs/prefs.h"

namespace cr {

void GuideManager::Awake() {
    eng::InstanceSlot<GuideManager>::Set(this);
}

void GuideManager::Load() {
    using eng::PlayerPrefs;
    guideIndex = PlayerPrefs::GetInt("GuideIndex", 0);
    // Only a stored 1 counts as pending, here and for the flags below; another number reads as
    // done.
    guide_Game = PlayerPrefs::GetInt("GuideGame", 1) == 1;
    guide_Fail = PlayerPrefs::GetInt("GuideFail", 1) == 1;
    guide_Boss = PlayerPrefs::GetInt("GuideBoss", 1) == 1;
    guide_Arc1 = PlayerPrefs::GetInt("GuideArc1", 1) == 1;
    guide_Arc2 = PlayerPrefs::GetInt("GuideArc2", 1) == 1;
    guide_Arc3 = PlayerPrefs::GetInt("GuideArc3", 1) == 1;
    guide_Arc4 = PlayerPrefs::GetInt("GuideArc4", 1) == 1;
    guide_Card = PlayerPrefs::GetInt("GuideCard", 1) == 1;
    // This flag has no key, so each Load resets it.
    guide_Upgrade = false;
}

void GuideManager::StoreFlag(const char* key, bool pending) {
    eng::PlayerPrefs::SetInt(key, pending ? 1 : 0);
}

int GuideManager::GuideIndex() {
    auto* self = Instance();
    return self ? self->guideIndex : 0;
}

void GuideManager::SetGuideIndex(int value) {
    if (auto* self = Instance()) self->guideIndex = value;
    // Written even when no manager lives, so that the next Load picks the value up.
    eng::PlayerPrefs::SetInt("GuideIndex", value);
}

std::string GuideManager::ActiveScene() {
    auto* ctx = eng::Context::TryCurrent();
    // Without a current context the name is empty, which matches no scene: Guiding answers false
    // and Complete does nothing.
    return ctx ? ctx->scenes().GetActiveScene().name() : std::string();
}

bool GuideManager::Guiding() {
    auto* self = Instance();
    if (!self) return false;
    const std::string scene = ActiveScene();
    // Only the first runner tutorial counts as guiding here; the pending fail, upgrade and boss
    // flags do not, although Complete handles them in this scene.
    if (scene == "Game") return self->guide_Game;
    if (scene == "ArcadeIdle")
        return self->guide_Arc1 || self->guide_Arc2 || self->guide_Arc3 || self->guide_Arc4;
    if (scene == "CardGame") return self->guide_Card;
    return false;
}

void GuideManager::GuideComplete() {
    if (auto* self = Instance()) self->Complete(ActiveScene());
}

void GuideManager::Complete(const std::string& scene) {
    if (scene == "Game") {
        if (guide_Game) {
            // The first runner tutorial has two steps; the first one only moves the index on.
            if (GuideIndex() == 0) {
                // Changes the member only, not the stored index. The first call moves 0 to 1 and
                // leaves the flag pending; the second finds 1, clears the flag and puts the index
                // back to 0.
                guideIndex = 1;
                return;
            }
            StoreFlag("GuideGame", false);
            guide_Game = false;
            SetGuideIndex(0);
        } else if (guide_Fail || guide_Upgrade) {
            // One completion ends both the fail and the upgrade tutorial, whichever was pending,
            // and it comes before the boss tutorial.
            StoreFlag("GuideFail", false);
            SetGuideIndex(0);
            guide_Fail = guide_Upgrade = false;
        } else if (guide_Boss) {
            StoreFlag("GuideBoss", false);
            guide_Boss = false;
        }
    } else if (scene == "ArcadeIdle") {
        struct Arc {
            // A reference to the manager's own member, so clearing it through the copied Arc
            // changes the manager.
            bool& flag;
            const char* key;
        };
        for (Arc arc : {Arc{guide_Arc1, "GuideArc1"}, Arc{guide_Arc2, "GuideArc2"},
                        Arc{guide_Arc3, "GuideArc3"}, Arc{guide_Arc4, "GuideArc4"}}) {
            // Takes the first pending flag in list order and returns after it, so one call
            // completes one tutorial. With Arc1 done and Arc2 and Arc3 pending, only Arc2 is
            // cleared.
            if (!arc.flag) continue;
            arc.flag = false;
            StoreFlag(arc.key, false);
            SetGuideIndex(0);
            return;
        }
    } else if (scene == "CardGame") {
        if (!guide_Card) return;
        guide_Card = false;
        StoreFlag("GuideCard", false);
        SetGuideIndex(0);
    }
}

std::string GuideManager::DescribeJson() const {
    nlohmann::ordered_json j;
    j["guideIndex"] = guideIndex;
    j["guide_Game"] = guide_Game;
    j["guide_Fail"] = guide_Fail;
    j["guide_Boss"] = guide_Boss;
    j["guide_Upgrade"] = guide_Upgrade;
    j["guide_Arc1"] = guide_Arc1;
    j["guide_Arc2"] = guide_Arc2;
    j["guide_Arc3"] = guide_Arc3;
    j["guide_Arc4"] = guide_Arc4;
    j["guide_Card"] = guide_Card;
    return j.dump();
}

}  // namespace cr
