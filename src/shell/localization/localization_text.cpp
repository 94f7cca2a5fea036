/*
 * Copies the table's text for the key onto the label, writing only on a difference; an unknown key
 * blanks the label.
 */
#include "shell/localization/localization_text.h"

#include "platform/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace cr {

void LocalizationText::Apply() {
    auto* text = gameObject()->GetComponent<eng::Text>();
    if (!text) return;
    std::string value = LocalizationManager::GetInstance().GetValue(key).value_or("");
    if (text->text() != value) text->SetText(std::move(value));
}

}  // namespace cr
