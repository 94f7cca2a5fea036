/*
 * Activates one of two language images, doing work only when the language has changed; a language
 * equal to neither constant hides both.
 */
#include "shell/localization/localization_image.h"

#include "shell/localization/localization_manager.h"

namespace cr {

void LocalizationImage::Apply() {
    const std::string& language = LocalizationManager::GetInstance().language;
    if (key == language) return;
    key = language;
    if (auto* z = zh.get()) z->SetActive(language == LocalizationManager::chinese);
    if (auto* e = en.get()) e->SetActive(language == LocalizationManager::english);
}

}  // namespace cr
