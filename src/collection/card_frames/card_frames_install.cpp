/*
 * Makes the card-frame panel available by name: the two layout builders go to the resources, the
 * mediator's maker to the factory and the state field to the driver.
 */
#include "collection/card_frames/card_frames_install.h"

#include "collection/card_frames/card_frame_panel.h"
#include "collection/card_frames/card_frames_driver.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallCardFramesPanel(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    // The builders start from a RectTransform root, which BuildCardFramePanel stretches to its
    // parent.
    auto uiRoot = [] { return std::make_unique<eng::RectTransform>(); };
    resources.RegisterTemplate("UI/CardFramePanel", BuildCardFramePanel, uiRoot);
    // This name must match itemTemple in CardFramePanelView.
    resources.RegisterTemplate("UI/CardFrameItem", BuildCardFrameItem, uiRoot);
    MediatorFactory::Register(CardFramePanelMediator::NAME, [] { return std::make_unique<CardFramePanelMediator>(); });
    InstallCardFramesDriver(ctx);
}

}  // namespace cr
