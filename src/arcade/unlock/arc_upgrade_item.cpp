#include "arcade/unlock/arc_upgrade_item.h"

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "data/data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

void ArcUpgradeItem::Awake() {
    if (auto* b = button.get()) b->onClick.AddListener(this, [this] { OnClick(); });
    if (DataManager::TryInstance()) Refresh();
}

void ArcUpgradeItem::Refresh() {
    buffLv = DataManager::ArcData().UpgradeLv(type);
    price = ArcDataModel::UpgradePrice(type, buffLv);
    enough = DataManager::GetCoins() >= price;
    if (auto* t = text_BuffLv.get()) t->SetText(std::to_string(buffLv) + "级");
    if (auto* t = text_Price.get()) t->SetText(std::to_string(price));
    if (auto* g = obj_Price.get()) g->SetActive(enough);
    if (auto* g = obj_Video.get()) g->SetActive(!enough);
}

void ArcUpgradeItem::OnClick() {
    PlaySfx("Click");
    if (enough) {
        // Coins spent since the last refresh (another upgrade) no longer pay: the item offers the video.
        if (DataManager::GetCoins() < price) return Refresh();
        DataManager::Instance().UpdataCoins(-price);
        return LevelUp();
    }
    auto* host = Constant::Instance();
    if (!host) return;
    host->openVideo([self = eng::Ref<ArcUpgradeItem>(this)] {
        if (self) self->LevelUp();
    });
}

void ArcUpgradeItem::LevelUp() {
    PlaySfx("GetCardAndLevelUp");
    if (auto* manager = ArcadeIdleManager::Instance())
        if (auto* avatar = manager->playerController.get())
            if (auto* sparkle = avatar->magicEnchantYellow.get()) sparkle->Restart();
    auto& data = DataManager::Instance();
    data.arcData.Raise(data.arcData.UpgradeLv(type), 1);
    // Stored with the coins it cost, so a game closed now keeps what it paid for.
    data.SaveArcData();
    // The coins changed for the other upgrades too.
    if (auto* parent = transform()->parent())
        for (auto* item : parent->gameObject()->GetComponentsInChildren<ArcUpgradeItem>()) item->Refresh();
    Refresh();
    GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);
}

std::string ArcUpgradeItem::DescribeJson() const {
    return nlohmann::json{{"upgradeType", type}, {"buffLv", buffLv}, {"price", price}, {"enough", enough}}.dump();
}

}  // namespace cr
