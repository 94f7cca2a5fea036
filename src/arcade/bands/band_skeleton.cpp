#include "arcade/bands/arc_band.h"
#include "arcade/bands/band_machines.h"
#include "platform/anim/anim.h"

namespace cr::band {

Skeleton BuildSkeleton(eng::Transform* pad, const char* controller, Vector3 payAt, eng::Vector2 paySize) {
    Skeleton s{};
    s.band = props::Group("Band", pad);
    s.model = props::Group("Model", s.band->transform());
    auto* animator = s.model->AddComponent<eng::Animator>();
    animator->applyRootMotion = false;
    animator->controller = eng::Context::Current().Service<eng::AnimatorControllerRegistry>().Load(controller);
    s.model->AddComponent<BandEvent>();
    s.look = s.model->AddComponent<BandLook>();
    s.body = props::Group("Body", s.model->transform())->transform();
    s.pay = BuildPayZone(s.band->transform(), payAt, paySize);
    return s;
}

void Attach(ArcBand* handler, const Skeleton& s) {
    handler->model = s.model->GetComponent<eng::Animator>();
    handler->relay = s.model->GetComponent<BandEvent>();
    handler->unLockCollider = s.pay.zone;
    handler->unLockText = s.pay.label;
    s.look->band = handler;
}

}  // namespace cr::band
