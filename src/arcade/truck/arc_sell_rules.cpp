/*
 * Works out prices, payouts and coin places from the arguments alone, with no state kept between
 * calls.
 */
#include "arcade/truck/arc_sell_rules.h"

#include "data/arc_data_model.h"
#include "data/saturate.h"

namespace cr::arc {

int SellBasePrice(int propLv, int current) {
    switch (propLv) {
        case 1:
            return 10;
        case 2:
            return 15;
        case 3:
            return 30;
        default:
            return current;
    }
}

// Widened to 64 bits before the sum, so the clamp sees the true total; 4 pieces at 15 with sellLv
// 3 pay 72.
int SaleCoins(int count, int basePrice, int sellLv) {
    const long long each = static_cast<long long>(basePrice) + sellLv;
    return Saturate(static_cast<long long>(count) * each, 0, ArcDataModel::kMaxCount);
}

// For example, k = 32 is place 7 of layer 1: 0.4 along right, 0.1 up and 0.4 along forward.
eng::Vector3 CoinPilePlace(eng::Vector3 origin, eng::Vector3 right, eng::Vector3 forward, int k) {
    const int inLayer = k % 25, layer = k / 25;
    const float across = static_cast<float>(inLayer % 5) * 0.4f - 0.4f;
    const float deep = static_cast<float>(inLayer / 5) * -0.4f + 0.8f;
    return origin + right * across + eng::Vector3(0, 1, 0) * (static_cast<float>(layer) * 0.2f - 0.1f) +
           forward * deep;
}

}  // namespace cr::arc
