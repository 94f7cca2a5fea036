/*
 * Registers the album's sprites with the asset loader, each with a painter that produces its
 * picture: two fixed marks, then a cover for each named monster in the config table.
 */
#include "collection/album/album_pictures.h"

#include <nlohmann/json.hpp>

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/render/sprite_kit.h"
#include "platform/resources/resources.h"
#include "shell/art/album_art.h"
#include "shell/assets/asset_loader.h"

namespace cr {

void RegisterAlbumPictures(eng::Context& ctx) {
    auto& loader = ctx.Service<AssetLoader>();
    for (const char* mark : {"Lock", "Tick"})
        loader.Register({mark, "Sprite", {"Mark"}, std::string("Album/") + mark,
                         [name = std::string(mark)] { return PaintAlbumMark(name); }});
    // The pictures ship with the table they belong to, so they are named from it.
    auto table = ctx.Service<eng::Resources>().LoadJson("Config/MonsterList");
    // The marks are registered by now, so a missing table or `list` costs only the covers.
    if (!table || !table->contains("list")) {
        eng::LogWarning("怪物图鉴的图片未注册：Config/MonsterList");
        return;
    }
    for (const auto& monster : (*table)["list"]) {
        const std::string name = monster.value("name", "");
        if (name.empty()) continue;
        // A monster named "Bat" gets the key "Bat_CardCover" and the path "CardCover/Bat". The
        // painter holds its own copy of the name, as it may run after this loop ends.
        loader.Register({name + "_CardCover", "Sprite", {name, "CardCover", "Monster"}, "CardCover/" + name,
                         [name] { return PaintMonsterCover(name); }});
    }
}

}  // namespace cr
