/*
 * Builds the chest out of flat panels and gives it two keyframe clips, one looping at rest and one
 * played once to open. The clips address the parts by the names "Body", "Lid" and "Glow", so the
 * names used in BuildTreasure and in the keys must change together. The opening clip ends with a
 * marker that is bound to a relay on the same root, and the caller receives both the animation and
 * the relay to connect them to the draw.
 */
#include "arcade/card_draw/arc_treasure.h"

#include "shell/widgets/ui_builder.h"

namespace cr::arc {

namespace {

using eng::Color;
using eng::Vector3;

// The lid's resting place, shared by the builder and both clips; a separate number in one of them
// would make the lid jump when a clip starts.
const Vector3 kLid{0, 92, 0};
const Color kWood(0.66f, 0.36f, 0.17f), kWoodDark(0.5f, 0.26f, 0.12f), kGold(1, 0.8f, 0.25f);

std::shared_ptr<eng::AnimationClip> IdleClip() {
    auto clip = std::make_shared<eng::AnimationClip>("TreasureIdle", 1.6f, true);
    // The same keys at 0 and at 1.6, the clip's length, let the loop close without a jump.
    for (float t : {0.f, 1.6f}) clip->ScaleKey("Body", t, Vector3(1)).PositionKey("Lid", t, kLid).ScaleKey("Glow", t, Vector3(0.55f));
    clip->ScaleKey("Body", 0.8f, {1.03f, 0.97f, 1}).PositionKey("Lid", 0.8f, kLid + Vector3(0, -5, 0));
    clip->ScaleKey("Glow", 0.8f, Vector3(0.62f));
    // The resting chest does not turn, yet it needs these keys: the opening clip leaves the lid
    // tipped at 28 degrees, and they set it straight again.
    for (float t : {0.f, 1.6f}) clip->EulerKey("", t, {0, 0, 0}).EulerKey("Lid", t, {0, 0, 0});
    return clip;
}

std::shared_ptr<eng::AnimationClip> OpenClip() {
    auto clip = std::make_shared<eng::AnimationClip>("TreasureOpen", 1.1f, false);
    // A rattle that grows, a crouch, then the lid flies up and tips back in a burst of light.
    const float rattle[] = {0, -5, 6, -8, 9, -6, 0};
    // Seven keys 0.07 apart, so the rattle is over at 0.42 seconds, just before the body is at its
    // lowest at 0.45.
    for (int i = 0; i < 7; ++i) clip->EulerKey("", 0.07f * static_cast<float>(i), {0, 0, rattle[i]});
    clip->ScaleKey("Body", 0, Vector3(1)).ScaleKey("Body", 0.45f, {1.08f, 0.9f, 1});
    clip->ScaleKey("Body", 0.6f, {0.95f, 1.08f, 1}).ScaleKey("Body", 0.75f, Vector3(1));
    // The lid is pressed down by 12 until 0.5, then thrown up by 105 at 0.68, and settles a little
    // lower at the end.
    clip->PositionKey("Lid", 0, kLid).PositionKey("Lid", 0.5f, kLid + Vector3(0, -12, 0));
    clip->PositionKey("Lid", 0.68f, kLid + Vector3(-55, 105, 0)).PositionKey("Lid", 1.1f, kLid + Vector3(-75, 80, 0));
    clip->EulerKey("Lid", 0, {0, 0, 0}).EulerKey("Lid", 0.5f, {0, 0, 0});
    clip->EulerKey("Lid", 0.68f, {0, 0, 40}).EulerKey("Lid", 1.1f, {0, 0, 28});
    clip->ScaleKey("Glow", 0, Vector3(0.55f)).ScaleKey("Glow", 0.5f, Vector3(0.4f));
    clip->ScaleKey("Glow", 0.8f, Vector3(1.35f)).ScaleKey("Glow", 1.1f, Vector3(1.15f));
    // Set at the clip's full length, so the marker comes when the lid has settled. Its name must
    // match the one given to BindEvent.
    clip->AddEvent(1.1f, "TreasureAniEnd");
    return clip;
}

void Band(eng::Transform* t, float x, float y, float w, float h) {
    ui::AddImage(ui::Box("Band", t, {0.5f, 0.5f}, {x, y}, {w, h}), "UI/Panel", kGold);
}

}  // namespace

Treasure BuildTreasure(eng::Transform* parent, eng::Vector2 pos) {
    eng::GameObject* root = ui::Box("Treasure", parent, {0.5f, 0.5f}, pos, {420, 380});
    eng::Transform* t = root->transform();
    ui::AddImage(ui::Box("Glow", t, {0.5f, 0.5f}, {0, 40}, {620, 620}), "Fx/Particle", Color(1, 0.9f, 0.45f, 0.85f));
    ui::AddImage(ui::Box("Shadow", t, {0.5f, 0.5f}, {0, -150}, {400, 70}), "UI/Circle", Color(0.1f, 0.05f, 0.2f, 0.35f));
    eng::GameObject* body = ui::Box("Body", t, {0.5f, 0.5f}, {0, -40}, {360, 200});
    ui::AddImage(body, "UI/Panel", kWood);
    ui::AddImage(ui::Fill("Inner", body->transform(), 16), "UI/Panel", Color(0.74f, 0.43f, 0.22f));
    // The lid's bands use the same x of 120 to either side, so both pairs line up when the chest
    // is shut.
    for (float x : {-120.f, 120.f}) Band(body->transform(), x, 0, 40, 200);
    ui::AddImage(ui::Box("Lock", body->transform(), {0.5f, 1}, {0, -30}, {70, 80}), "UI/Panel", kGold);
    ui::AddImage(ui::Box("Keyhole", body->transform(), {0.5f, 1}, {0, -36}, {18, 30}), "UI/Panel", kWoodDark);
    // The lid covers y 37 to 147 and the body ends at 60. The overlap of 23 keeps the chest closed
    // to the eye while both parts move in the resting clip.
    eng::GameObject* lid = ui::Box("Lid", t, {0.5f, 0.5f}, {kLid.x, kLid.y}, {380, 110});
    ui::AddImage(lid, "UI/Panel", kWoodDark);
    ui::AddImage(ui::Fill("Top", lid->transform(), 12), "UI/Panel", kWood);
    for (float x : {-120.f, 120.f}) Band(lid->transform(), x, 0, 40, 110);

    auto* animation = root->AddComponent<eng::Animation>();
    auto idle = IdleClip();
    animation->AddClip(idle);
    animation->AddClip(OpenClip());
    // The resting clip is the default one, while the opening clip is only added and has to be
    // asked for by name.
    animation->clip = idle;
    auto* relay = root->AddComponent<AnimationEvent>();
    animation->BindEvent(relay, "TreasureAniEnd", [relay] { relay->TreasureAniEnd(); });
    return {animation, relay};
}

}  // namespace cr::arc
