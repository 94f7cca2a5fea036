#pragma once
// Small readings of the `state` answer's panels that the bot's menu visits share.
#include <nlohmann/json.hpp>

namespace cr::autoplay {

// A button of the state ({path, shown, interactable}) that takes a press now.
inline bool Usable(const nlohmann::json& button) {
    return button.is_object() && button.value("interactable", false);
}

// The part of `s` at `key`, an empty object when it has none.
inline nlohmann::json Part(const nlohmann::json& s, const char* key) {
    const auto it = s.find(key);
    return it != s.end() && it->is_object() ? *it : nlohmann::json::object();
}

}  // namespace cr::autoplay
