#pragma once
// The arcade's coin pool: inactive coins queued under the pool, handed out to the truck's pile and put back.
#include <deque>
#include <string>

#include "platform/core/core.h"

namespace cr {

class ArcCoinPool : public eng::Component {
public:
    const char* TypeName() const override { return "ArcCoinPool"; }
    // The pool the runner keeps across scenes, for the arcade that draws from it; null while none lives.
    static ArcCoinPool* Instance() { return eng::InstanceSlot<ArcCoinPool>::Get(); }

    // The next queued coin, with the sound "GetAndPut" (one more is made from the template first when none is
    // queued); the caller places and activates it. Null when the template does not exist.
    eng::GameObject* Get();
    void Put(eng::GameObject* object);
    // Every queued object goes back under the pool, inactive, and stays queued; objects handed out stay out.
    void Receyle();
    size_t queued() const { return coins.size(); }

    std::deque<eng::Ref<eng::GameObject>> coins;
    std::string templatePath = "Prefabs/Money";
    // How many the pool makes when it starts.
    int initialCount = 20;

protected:
    void Awake() override { eng::InstanceSlot<ArcCoinPool>::Set(this); }
    // At the first frame rather than on creation, so the creator may still set the template.
    void Start() override;

private:
    eng::GameObject* Make();
};

}  // namespace cr
