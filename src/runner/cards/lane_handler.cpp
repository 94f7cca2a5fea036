#include "runner/cards/lane_handler.h"

#include "data/config.h"
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "runner/battle/battle_slots.h"
#include "runner/battle/placement_labels.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/stat_text.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

std::string LaneHandler::DescribeJson() const {
    // An id of 0 stands for an empty place.
    return std::string("{\"battling\":") + (battling ? "true" : "false") +
           ",\"enemy\":" + std::to_string(enemyCardHolder ? enemyCardHolder->cardInfo.id : 0) +
           ",\"player\":" + std::to_string(playerCardHolder ? playerCardHolder->cardInfo.id : 0) + "}";
}

void LaneHandler::Awake() {
    EventManager::Instance().AddEventListener(EventName::PickUpCard, this, &LaneHandler::OnPickUpCard);
    ResetDisplay();
}

// Only the look is reset; the cards and the battling flag stay as they are.
void LaneHandler::ResetDisplay() {
    SetLaneColor(Config::battleRoadBlue);
    if (auto* t = vs.get()) t->text = "VS";
    ShowPlayerTexts(false);
    ShowEnemyTexts(false);
}

void LaneHandler::OnDestroy() {
    EventManager::Instance().RemoveEventListener(EventName::PickUpCard, this, &LaneHandler::OnPickUpCard);
}

void LaneHandler::SetLaneColor(const eng::Color& c) {
    if (auto* road = battleRoad.get())
        if (auto* m = road->material()) m->SetColor("_BaseColor", c);
}

void LaneHandler::ShowPlayerTexts(bool show) {
    ShowStat(playerHp.get(), show);
    ShowStat(playerAtk.get(), show);
    ShowStat(playerDef.get(), show);
}

void LaneHandler::ShowEnemyTexts(bool show) {
    ShowStat(enemyHp.get(), show);
    ShowStat(enemyAtk.get(), show);
    ShowStat(enemyDef.get(), show);
}

void LaneHandler::EnemyCardGameOut(const CardInfo& info) {
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    eng::GameObject* card =
        resources.Instantiate("Card/" + DataManager::Instance().GetPlayerData().cardSkin, spawnPos.get());
    CardHolder* holder = card ? card->GetComponent<CardHolder>() : nullptr;
    if (!holder) return;
    holder->Init(info, false);
    holder->playerCard = false;
    holder->ShowPriceTag(false);
    // The standing card's lower edge rests on its pad, so its bar goes over its top.
    if (auto* bar = holder->cardHp.get())
        if (auto* root = bar->transform()->parent()) {
            const eng::Vector3 at = root->localPosition();
            root->SetLocalPosition({at.x, -at.y, at.z});
        }
    auto* t = card->transform();
    t->SetLocalPosition(eng::Vector3(0));
    holder->StopSway();
    t->SetLocalScale(eng::Vector3(0.5f));
    t->SetLocalEulerAngles({90, 0, 0});
    if (auto* c = holder->boxCollider.get()) c->SetEnabled(false);
    enemyCardHolder = holder;
    eng::Vector3 end = enemyEndPos ? enemyEndPos->position() : t->position();
    eng::Ref<LaneHandler> self = this;
    eng::Tweens::DOMove(t, end, 0.5f)
        .SetEase(eng::Ease::OutBack)
        .OnComplete([self, holder = eng::Ref<CardHolder>(holder)] {
            if (!self || !holder) return;
            SetStat(self->enemyHp.get(), "生命:", holder->cardInfo.hp);
            SetStat(self->enemyAtk.get(), "攻击:", holder->cardInfo.atk);
            SetStat(self->enemyDef.get(), "防御:", holder->cardInfo.def);
            self->ShowEnemyTexts(true);
            holder->SetCardHp(true);
        });
}

void LaneHandler::InitPlayerMonster(CardHolder* card) {
    playerCardHolder = card;
    // Null just empties the slot; the labels are not touched.
    if (!card) return;
    SetStat(playerHp.get(), "生命:", card->cardInfo.hp);
    SetStat(playerAtk.get(), "攻击:", card->cardInfo.atk);
    SetStat(playerDef.get(), "防御:", card->cardInfo.def);
    ShowPlayerTexts(true);
    // This also refills the bar, so the card shows full whatever its hit points.
    card->SetCardHp(true);
}

void LaneHandler::OnPickUpCard(CardHolder* card) {
    // Every lane hears every pick-up, and only the one holding this card reacts.
    if (!card || playerCardHolder != card) return;
    // The holder is switched directly, because SetCardHp(false) would also refill the bar.
    if (auto* bar = card->cardHp.get())
        if (auto* holder = bar->gameObject()->parentObject()) holder->SetActive(false);
    playerCardHolder = nullptr;
    ShowPlayerTexts(false);
    SetLaneColor(Config::battleRoadBlue);
}

void LaneHandler::ResetLane(const CardInfo& info) {
    // A stopped duel never reaches its own last lines, so the battling flag has to be cleared
    // here.
    eng::StopAllRoutines(this);
    battling = false;
    // The old enemy must go first, since EnemyCardGameOut overwrites the only reference to it held
    // here.
    if (enemyCardHolder) eng::Destroy(enemyCardHolder->gameObject());
    enemyCardHolder = nullptr;
    EnemyCardGameOut(info);
    // The player's card is only let go, not destroyed.
    playerCardHolder = nullptr;
    if (auto* t = vs.get()) t->text = "VS";
    ShowPlayerTexts(false);
    SetLaneColor(Config::battleRoadBlue);
}

}  // namespace cr

namespace cr {

namespace {

// A label painted on the lane's road, read from the placement camera behind the lane: lines stacked along
// the road never cover one another, from whatever height the lane is seen.
eng::TextMesh* LaneLabel(const char* name, eng::Transform* parent, eng::Vector3 at, eng::Color color,
                         float size = 0.5f) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* t = g->AddComponent<eng::TextMesh>();
    t->characterSize = size;
    t->fontSize = 64;
    t->color = color;
    t->outlineWidth = 4;
    t->billboard = false;
    return t;
}

eng::Transform* Point(const char* name, eng::Transform* parent, eng::Vector3 at) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g->transform();
}

// The enemy card stands up at the lane's end, leaning back to face the placement camera, and larger than
// a hand card, so that the player reads what each lane is up against.
constexpr float kEnemyLean = -50, kEnemyScale = 1.8f;
constexpr float kLine = 0.6f;  // stat lines along the road, a little over their height apart

}  // namespace

LaneHandler* AddLaneDisplay(eng::GameObject* lane) {
    auto* t = lane->transform();
    auto* lh = lane->AddComponent<LaneHandler>();
    eng::Transform* player = t->Find("PlayerSlot");
    eng::Transform* enemy = t->Find("EnemySlot");
    if (auto* strip = t->Find("Strip"))
        lh->battleRoad = strip->gameObject()->GetComponent<eng::MeshRenderer>();
    const eng::Vector3 p = player ? player->localPosition() : eng::Vector3(0, 0, 6);
    const eng::Vector3 e = enemy ? enemy->localPosition() : eng::Vector3(0, 0, 13.4f);
    // Cards sit just above the slot's pad.
    lh->playerPos = Point("CardPos", t, p + eng::Vector3(0, 0.15f, 0));
    // The standing enemy card rests its lower edge on its pad.
    lh->enemyEndPos = Point("EnemyPos", t, e + eng::Vector3(0, 0.95f, 0));
    lh->spawnPos = Point("SpawnPos", t, e + eng::Vector3(0, 1.4f, 6));
    lh->spawnPos->SetLocalEulerAngles({kEnemyLean, 0, 0});
    lh->spawnPos->SetLocalScale(eng::Vector3(kEnemyScale));
    const eng::Color hp{1, 0.5f, 0.5f}, atk{1, 0.82f, 0.3f}, def{0.55f, 0.82f, 1};
    // Top to bottom on screen, far to near on the road: the enemy's lines under its card, "VS", the
    // player's lines over its slot.
    const float below = e.z - 1.55f, above = p.z + 1.25f;
    lh->enemyHp = LaneLabel("EnemyHp", t, {0, 0.07f, below}, hp);
    lh->enemyAtk = LaneLabel("EnemyAtk", t, {0, 0.07f, below - kLine}, atk);
    lh->enemyDef = LaneLabel("EnemyDef", t, {0, 0.07f, below - 2 * kLine}, def);
    lh->playerHp = LaneLabel("PlayerHp", t, {0, 0.07f, above + 2 * kLine}, hp);
    lh->playerAtk = LaneLabel("PlayerAtk", t, {0, 0.07f, above + kLine}, atk);
    lh->playerDef = LaneLabel("PlayerDef", t, {0, 0.07f, above}, def);
    // The result stands up between them, so that it still reads once the camera swings away.
    lh->vs = LaneLabel("VS", t, {0, 0.4f, (below - 2 * kLine + above + 2 * kLine) * 0.5f - 0.45f},
                       eng::Color(1, 0.95f, 0.4f), 0.8f);
    lh->vs->gameObject()->transform()->SetLocalEulerAngles({0, 0, 0});
    lh->vs->billboard = true;
    auto* fade = lane->AddComponent<PlacementLabels>();
    for (auto* label : {lh->enemyHp.get(), lh->enemyAtk.get(), lh->enemyDef.get(), lh->playerHp.get(),
                        lh->playerAtk.get(), lh->playerDef.get()})
        fade->Add(label);
    lh->slotCollider = AddSlotCollider(t, p + eng::Vector3(0, 0.3f, 0), {2.2f, 0.6f, 2.8f});
    lh->ResetDisplay();  // built outside a template, the lane woke before its references were set
    return lh;
}

}  // namespace cr
