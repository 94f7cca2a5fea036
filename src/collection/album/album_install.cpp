/*
 * Registers what the album panel needs with the context's services and the mediator factory:
 * pictures, two UI templates, a mediator maker and the state field.
 */
#include "collection/album/album_install.h"

#include "collection/album/album_driver.h"
#include "collection/album/album_pictures.h"
#include "collection/album/monster_list_panel.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallAlbumPanel(eng::Context& ctx) {
    RegisterAlbumPictures(ctx);
    auto& resources = ctx.Service<eng::Resources>();
    // Both templates share this maker, which gives each call a new RectTransform as its root.
    auto uiRoot = [] { return std::make_unique<eng::RectTransform>(); };
    resources.RegisterTemplate("UI/MonsterListPanel", BuildMonsterListPanel, uiRoot);
    resources.RegisterTemplate("UI/MonsterItem", BuildMonsterItem, uiRoot);
    MediatorFactory::Register(MonsterListPanelMediator::NAME, [] { return std::make_unique<MonsterListPanelMediator>(); });
    InstallAlbumDriver(ctx);
}

}  // namespace cr
