#pragma once
// Hub proxy holding the player's progress record.
#include "platform/hub/hub.h"

namespace cr {

struct PlayerDataModel;

class PlayerDataProxy : public eng::hub::Proxy {
public:
    static constexpr const char* NAME = "PlayerDataProxy";
    explicit PlayerDataProxy(PlayerDataModel* model) : Proxy(NAME, model) {}
    PlayerDataModel* model() { return std::any_cast<PlayerDataModel*>(data()); }
};

}  // namespace cr
