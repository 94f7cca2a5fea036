/*
 * Builds the parts that the bands share and hands them to a handler. BuildSkeleton comes first: it
 * makes the model, body, look and pay tile that Attach and CubeBandParts take from the Skeleton.
 * CubeBandParts then adds the input tray and belt, and OutputTray the product tray, each storing
 * its zones and anchor points in the handler.
 */
#include "arcade/bands/arc_cube_band.h"
#include "arcade/bands/band_machines.h"
#include "platform/anim/anim.h"

namespace cr::band {

Skeleton BuildSkeleton(eng::Transform* pad, const char* controller, Vector3 payAt, eng::Vector2 paySize) {
    Skeleton s{};
    s.band = props::Group("Band", pad);
    s.model = props::Group("Model", s.band->transform());
    auto* animator = s.model->AddComponent<eng::Animator>();
    animator->applyRootMotion = false;
    animator->controller =
        eng::Context::Current().Service<eng::AnimatorControllerRegistry>().Load(controller);
    s.model->AddComponent<BandEvent>();
    s.look = s.model->AddComponent<BandLook>();
    s.body = props::Group("Body", s.model->transform())->transform();
    s.pay = arc::BuildPayInTile(s.band->transform(), "UnLock", payAt, paySize);
    return s;
}

// The animator and relay are fetched from the model, where BuildSkeleton added them. The look gets
// the handler in return, so the two refer to each other.
void Attach(ArcBand* handler, const Skeleton& s) {
    handler->model = s.model->GetComponent<eng::Animator>();
    handler->relay = s.model->GetComponent<BandEvent>();
    handler->unLockCollider = s.pay.zone;
    handler->unLockText = s.pay.label;
    s.look->band = handler;
}

void CubeBandParts(ArcCubeBand* h, const Skeleton& s, Vector3 pileAt, Vector3 pileScale, Vector3 mouth,
                   const std::vector<Vector3>& belt) {
    eng::Transform* m = s.model->transform();
    Solid("Solid", m, {0.1f, 0.75f, 0.6f}, {3.3f, 1.5f, 1.4f});
    eng::GameObject* input = Tray("StackCollector", m, {-1.35f, 0, -1.05f}, props::Rgb(200, 235, 250));
    h->stackCollector = Zone(input, {0, 0.8f, 0}, {1.4f, 1.6f, 1.4f});
    // A child of the tray, so pileAt and pileScale are in the tray's local space, and the scale
    // applies to every piece parented here.
    h->cubeParent = props::Group("CubeParent", input->transform(), {pileAt, pileScale})->transform();
    // Raised 0.012 above the tray's standing height so the ring does not share a plane with the
    // surface. Its size at rest is 10 * 0.12 = 1.2.
    h->collectSprite =
        Marker(input->transform(), {0, kPlotTop + 0.012f, 0}, props::Rgb(120, 210, 255), 10, 0.12f);
    FloatIcon(input->transform(), "ArcIcons/Cube", {0, 1.45f, 0});
    eng::Transform* line = props::Group("Belt", s.body, {{0, 0.42f, 0}})->transform();
    Belt(s.look, line, 2.9f, 0.55f);
    for (float x : {-1.2f, 1.2f})
        props::Part(eng::PrimitiveType::Box, "Leg", props::Rgb(90, 90, 104), s.body,
                    {{x, 0.28f, 0}, {0.12f, 0.2f, 0.4f}});
    h->emitPoint = props::Group("EmitPoint", m, {mouth})->transform();
    // Products appear at the belt's start, a card's half thickness above it.
    h->producePoint = props::Group("ProducePoint", m, {{-1.3f, 0.5f, 0}})->transform();
    // The points keep the order of `belt`. They are appended, so a second call on the same handler
    // would lengthen the list instead of replacing it.
    for (const Vector3& p : belt) h->beltPoints.emplace_back(props::Group("BeltPoint", m, {p})->transform());
}

void OutputTray(ArcBand* h, eng::Transform* m, Vector3 at, eng::Color color, Vector3 zoneSize,
                const std::string& icon) {
    eng::GameObject* output = Tray("MoneyStackPoint", m, at, color);
    h->moneyStackPoint = Zone(output, {0, 0.8f, 0}, zoneSize);
    // Products start 0.165 + 0.09 = 0.255 above the tray's origin.
    h->stackPoint = props::Group("StackPoint", output->transform(), {{0, kPlotTop + 0.09f, 0}})->transform();
    FloatIcon(output->transform(), icon, {0, 1.45f, 0});
}

}  // namespace cr::band
