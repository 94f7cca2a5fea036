/*
 * Dresses an album tile in two stages: colours and name at once from the record, then the sign and
 * the card cover as their loads finish. Each callback compares what it captured with the record
 * kept in the tile, so Init can run again while loads are pending. Neither image is enabled until
 * it has a sprite.
 */
#include "collection/album/monster_item_handler.h"

#include "data/config.h"
#include "shell/assets/async_asset_mgr.h"

namespace cr {

namespace {
const eng::Color kGreyTint{0.45f, 0.45f, 0.5f, 1};
}  // namespace

void MonSterItemHandler::Init(const MonsterInfo& info) {
    monsterInfo = info;
    const bool locked = info.onLock;
    bk->SetColor(locked ? Config::lockMonsterBkColor : Config::unLockCharacterBkColor);
    frame->SetColor(locked ? Config::lockMonsterFrameColor : Config::unLockCharacterFrameColor);
    icon->SetColor(locked ? kGreyTint : eng::Color::White());
    if (nameText) nameText->SetText(info.CNname);
    auto& assets = AsyncAssetMgr::instance();
    // A tile set up again before an earlier load arrived takes only what its monster is now.
    const std::string name = info.name;
    assets.LoadAssetAsync<Sprite>(locked ? "Lock" : "Tick", this, [this, locked](const AssetOperation& op) {
        // If a tile was set up locked and then again unlocked, the late "Lock" finds onLock false
        // against its captured true and is dropped.
        if (op.Result().empty() || monsterInfo.onLock != locked) return;
        isgn->sprite = op.Result().front().path;
        isgn->SetEnabled(true);
    });
    assets.LoadAssetsAsync<Sprite>(
        MergeMode::Intersection, this,
        [this, name](const AssetOperation& op) {
            if (op.Result().empty() || monsterInfo.name != name) return;
            icon->sprite = op.Result().front().path;
            icon->SetEnabled(true);
        },
        {name, "CardCover"});
}

}  // namespace cr
