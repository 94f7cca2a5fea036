#pragma once
// The game's facade on the notification hub: panels are shown and hidden by name through it.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/hub/hub.h"

namespace cr {

class GameFacade : public eng::hub::Facade {
public:
    // The facade, created on first use (creating it registers the three commands).
    static GameFacade& Instance();
    // True once the facade exists; the static operations below do nothing before that.
    static bool Exists();

    // Sends "startUp".
    void Init();

    static void ShowView(const std::string& viewName, std::function<void()> callBack = {},
                         std::vector<std::any> args = {});
    static void HideView(const std::string& viewName, std::function<void()> callBack = {},
                         std::vector<std::any> args = {});
    static void Send(const std::string& messageName, std::any info = {});
    // Whether the panel's view exists and is active; false before the facade exists.
    static bool IsShown(const std::string& viewName);
    // The names of the panels shown now, in the order of the panel table.
    static std::vector<std::string> ShownViews();

protected:
    void InitializeController() override;
};

}  // namespace cr
