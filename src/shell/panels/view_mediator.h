#pragma once
// Base of every panel mediator: builds its view from the template "UI/" + viewTemplateName on the
// first show, parents it under its canvas layer, and dispatches the notifications it listens to.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/hub/hub.h"
#include "shell/panels/p_notice_info.h"
#include "shell/panels/view_component.h"

namespace cr {

class ViewMediator : public eng::hub::Mediator {
public:
    explicit ViewMediator(std::string name) : Mediator(std::move(name)) {}

    // Builds the view, then binds and runs `callBack`; without a view (missing template) it does nothing
    // more.
    virtual void Init(std::function<void()> callBack);
    virtual void LaterInit() {}
    virtual void Show(PNoticeInfo info);
    virtual void Hide(std::function<void()> callBack);
    virtual void RegisterListenEvent() {}
    virtual void BindUIEvent() {}
    virtual void UpdateViewInfo(const std::any& /*info*/) {}
    void HandleNotification(const eng::hub::Notification& notification) override;

    ViewComponent* view() const { return view_.get(); }
    // From the start of the first show until its Init returns. A show asked for meanwhile (by code the
    // first show runs) waits and runs once the panel is built.
    bool IsBuilding() const { return building_; }
    void QueueShow(PNoticeInfo info) { queuedShows_.push_back(std::move(info)); }
    // Builds the view and shows it (the show command's first show); false when no view could be built.
    bool BuildAndShow(const PNoticeInfo& info);
    const std::string& templateName() const { return viewTemplateName; }
    // Shown means the view exists and its root is active.
    bool IsShown() const;
    // A panel belongs to the scene it is shown in, and a load that leaves that scene hides it; a panel
    // that covers the scene change itself is shown across the load and belongs to none.
    bool BelongsToScene() const { return belongsToScene; }

protected:
    // Handlers by notification name; concrete mediators fill it in RegisterListenEvent.
    std::map<std::string, std::function<void(const std::any&)>> listenEvents;
    std::string viewTemplateName;
    bool belongsToScene = true;

    // The typed view, resolved once from the view component.
    template <class V>
    V* ViewAs() const {
        return dynamic_cast<V*>(view_.get());
    }

private:
    eng::Ref<ViewComponent> view_;
    bool building_ = false;
    std::vector<PNoticeInfo> queuedShows_;
};

}  // namespace cr
