#pragma once
// Keeps the text on its object in the current language: set when it starts and again in any frame the
// text differs from the table's.
#include <string>

#include "platform/core/core.h"

namespace cr {

class LocalizationText : public eng::Component {
public:
    const char* TypeName() const override { return "LocalizationText"; }
    std::string key = " ";

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

}  // namespace cr
