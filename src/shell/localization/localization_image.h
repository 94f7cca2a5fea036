#pragma once
// Shows the image of the current language, `zh` or `en`: when it starts and in any frame the language
// differs from the one last applied (`key`).
#include <string>

#include "platform/core/core.h"

namespace cr {

class LocalizationImage : public eng::Component {
public:
    const char* TypeName() const override { return "LocalizationImage"; }
    eng::Ref<eng::GameObject> zh;
    eng::Ref<eng::GameObject> en;
    std::string key;  // the language last applied

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

}  // namespace cr
