#pragma once
// The pool of collect-point objects shared by the chest area and the arcade: inactive objects queued under
// the pool, handed out and put back.
#include <deque>
#include <string>

#include "platform/core/core.h"

namespace cr {

class CollectPointPool : public eng::Component {
public:
    const char* TypeName() const override { return "CollectPointPool"; }
    // The pool the runner keeps across scenes, for the arcade that draws from it; null while none lives.
    static CollectPointPool* Instance() { return eng::InstanceSlot<CollectPointPool>::Get(); }

    // The next queued object (one more is made from the template first when none is queued); the caller
    // places and activates it. Null when the template does not exist.
    eng::GameObject* Get();
    void Put(eng::GameObject* object);
    // Every queued object goes back under the pool, inactive, and stays queued; objects handed out stay out.
    void Receyle();
    size_t queued() const { return collectPoints.size(); }

    std::deque<eng::Ref<eng::GameObject>> collectPoints;
    std::string templatePath = "Prefabs/CollectPoint";
    // How many the pool makes when it starts.
    int initialCount = 300;

protected:
    void Awake() override { eng::InstanceSlot<CollectPointPool>::Set(this); }
    // At the first frame rather than on creation, so the creator may still set the template.
    void Start() override;

private:
    eng::GameObject* Make();
};

}  // namespace cr
