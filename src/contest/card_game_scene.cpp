#include "contest/card_game_scene.h"

#include <array>
#include <string>

#include "contest/card_character_item.h"
#include "contest/card_game_mgr.h"
#include "contest/contest_art.h"
#include "data/data_manager.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/resources/resources.h"
#include "services/characters/character_model.h"

namespace cr::contest {

namespace {

using eng::GameObject;
using eng::Vector3;

constexpr float kSeatZ = 1.6f;  // the opponent's seat from the table's middle
// The player sits at the near left corner of the table, turned to it, so that the camera over the right
// shoulder sees the back, the arm and the cheek of a lit character rather than the crown of a head.
constexpr float kPlayerSeatZ = 1.6f, kPlayerSeatX = -1.1f, kPlayerYaw = 32;
constexpr float kAnchorY = 1.05f;  // the anchor sits at chest height: taken cards fly there
constexpr float kSlotGap = 0.58f;
// A small tilt per slot, so the dealt cards look laid by hand.
constexpr std::array<float, 6> kSlotYaw = {-4, 3, -2, 5, -3, 2};

void AddSlots(CardCharacterItem* side, float nearZ, float farZ) {
    for (int i = 0; i < 6; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i), side->transform());
        const float x = static_cast<float>(i % 3 - 1) * kSlotGap;
        slot->transform()->SetPosition({x, kCardRest, i < 3 ? nearZ : farZ});
        slot->transform()->SetEulerAngles({0, kSlotYaw[static_cast<size_t>(i)], 0});
        side->card_Points.emplace_back(slot->transform());
    }
}

eng::Animator* AddBody(CardCharacterItem* side, const char* name, const CharacterLook* look,
                       const std::string& templ, float yaw) {
    GameObject* body = nullptr;
    if (look) {
        body = GameObject::Create(name, side->transform());
        BuildCharacter(body, *look);
    } else {
        auto& resources = eng::Context::Current().Service<eng::Resources>();
        body = resources.Instantiate(templ, side->transform());
        if (!body) body = GameObject::Create(name, side->transform());
    }
    // The player sits low, out of the way of the camera's line to the cards.
    body->transform()->SetLocalPosition({0, -kAnchorY - 0.12f, 0});
    body->transform()->SetLocalEulerAngles({0, yaw, 0});
    if (look) {
        // Across the table: a little larger, on a higher seat, so the face shows over the table.
        body->transform()->SetLocalScale(eng::Vector3(1.15f));
        body->transform()->SetLocalPosition({0, -kAnchorY + 0.1f, 0});
    }
    auto* animator = body->GetOrAddComponent<eng::Animator>();
    animator->controller = SeatedController();
    animator->Rebind();
    animator->BindEvent(side, "Slap", [side] { side->OnSlapLanded(); });
    return animator;
}

CardCharacterItem* Side(const char* name, CharacterType type, float z, float x = 0) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition({x, kAnchorY, z});
    auto* side = g->AddComponent<CardCharacterItem>();
    side->type = type;
    return side;
}

void BuildCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // High over the player's shoulder: the whole table, the opponent across it, the player's head below.
    cam->transform()->SetPosition({0, 5.7f, -4.1f});
    cam->transform()->LookAt({0, 0.62f, 0.42f});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = 52;
    camera->backgroundColor = {0.98f, 0.86f, 0.7f, 1};
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetEulerAngles({55, 25, 0});
    auto* light = sun->AddComponent<eng::Light>();
    light->color = {1, 0.95f, 0.86f};
    light->ambient = {0.52f, 0.48f, 0.5f, 1};
}

}  // namespace

CardGameMgr* BuildCardGameScene() {
    BuildCamera();
    eng::Transform* table = BuildRoom();
    CardCharacterItem* player = Side("Player", CharacterType::Player, -kPlayerSeatZ, kPlayerSeatX);
    const std::string character = DataManager::TryInstance() ? DataManager::GetCharacter() : "Default";
    player->body_Items.emplace_back(AddBody(player, "Body", nullptr, "Character/" + character, kPlayerYaw));
    AddSlots(player, -0.36f, -0.98f);
    CardCharacterItem* opponent = Side("Opponent", CharacterType::Opponent, kSeatZ);
    for (int tier = 1; tier <= 4; ++tier) {
        CharacterLook look = OpponentLook(tier);
        opponent->body_Items.emplace_back(AddBody(opponent, look.name.c_str(), &look, "", 180));
    }
    AddSlots(opponent, 0.36f, 0.98f);
    player->table = opponent->table = table;
    GameObject* root = GameObject::Create("CardGameMgr");
    auto* mgr = root->AddComponent<CardGameMgr>();
    mgr->player = player;
    mgr->opponent = opponent;
    return mgr;
}

}  // namespace cr::contest
