/*
 * Registers the library's template and mediator and exposes the open panel to the driver in two
 * forms: a JSON state field and a typed view. Both are read from the live objects at the time of
 * the query through the same helpers, so they agree on which cards are listed. The command scrolls
 * the grid through the view's ScrollTo and answers with the card's path. While the panel isn't
 * shown, the state says so and the command fails.
 */
#include "runner/library/library_install.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/app/driver_extensions.h"
#include "platform/resources/resources.h"
#include "runner/library/kaku_card_item.h"
#include "runner/library/kaku_panel_mediator.h"
#include "runner/library/kaku_panel_view.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/mediator_factory.h"
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

KakuPanelMediator* Mediator() {
    return FindMediator<KakuPanelMediator>();
}

// Null when there is no mediator as well as when it has no view of this type, so a caller that
// gets a view also knows that the mediator exists.
KakuPanelView* ViewOf(KakuPanelMediator* m) {
    return m ? dynamic_cast<KakuPanelView*>(m->view()) : nullptr;
}

// Pairs the typed view's record with the scroll visibility, which goes into the JSON state only.
struct Item {
    eng::view::LibraryItem item;
    bool visible = false;
};

// Collects the active cards in grid order, including those scrolled out of sight.
std::vector<Item> Items(KakuPanelView& v) {
    std::vector<Item> out;
    auto* viewport = v.scroll ? static_cast<eng::RectTransform*>(v.scroll->transform()) : nullptr;
    for (auto& ref : v.cards) {
        KakuCardItem* item = ref.get();
        if (!item || !item->gameObject()->activeSelf()) continue;
        // Within the scrolled view, so that `click PATH` lands on it (else `library show ID` first).
        const eng::Vector2 at = eng::ScreenCenterOf(static_cast<eng::RectTransform*>(item->transform()));
        // Tests the card's centre: a card cut by the edge counts as visible while its middle is
        // inside. Without a scroll view nothing counts as visible.
        const bool visible = viewport && eng::RectangleContainsScreenPoint(viewport, at);
        out.push_back({{item->id, item->count, item->currCount, item->info.price,
                        item->button && item->button->IsInteractable(), item->gameObject()->Path()},
                       visible});
    }
    return out;
}

// The power left for boss slot cards, as the panel shows it (null while it does not).
Json PowerText(const KakuPanelView& v) {
    // Asks for the whole hierarchy, so a display that is on under a hidden parent counts as not
    // shown.
    const bool power = v.power && v.power->activeInHierarchy();
    return power ? Json(v.powerText ? v.powerText->text() : "") : Json(nullptr);
}

std::string BackPath(const KakuPanelView& v) {
    return v.backBtn ? v.backBtn->gameObject()->Path() : "";
}

Json LibraryState() {
    KakuPanelMediator* m = Mediator();
    KakuPanelView* v = ViewOf(m);
    // Testing the view first also covers a missing mediator, so IsShown is called on an existing
    // one.
    if (!v || !m->IsShown()) return {{"shown", false}};
    Json items = Json::array();
    for (const Item& i : Items(*v))
        items.push_back({{"id", i.item.id},
                         {"count", i.item.count},
                         {"currCount", i.item.currCount},
                         {"price", i.item.price},
                         {"interactable", i.item.interactable},
                         {"visible", i.visible},
                         {"path", i.item.path}});
    return {{"shown", true},
            {"power", PowerText(*v)},
            {"detail", v->detail && v->detail->gameObject()->activeSelf()},
            {"blocked", v->masked && v->masked->activeSelf()},
            {"backBtn", BackPath(*v)},
            {"items", std::move(items)}};
}

void FillLibraryView(eng::view::LibraryView& library) {
    KakuPanelMediator* m = Mediator();
    KakuPanelView* v = ViewOf(m);
    // Returns without touching the record, so it keeps the values it came with.
    if (!v || !m->IsShown()) return;
    library.shown = true;
    const Json power = PowerText(*v);
    // A text of "120" becomes 120. The typed field can't hold null, so a hidden power display
    // gives 0, just like a power of zero.
    library.power = power.is_string() ? std::atoi(power.get<std::string>().c_str()) : 0;
    library.back = BackPath(*v);
    for (const Item& i : Items(*v)) library.items.push_back(i.item);
}

void ShowItem(const std::vector<std::string>& args, Json& answer) {
    if (args.size() != 1) throw eng::DriverError("usage: library show ID");
    KakuPanelMediator* m = Mediator();
    KakuPanelView* v = ViewOf(m);
    if (!v || !m->IsShown()) throw eng::DriverError("the card library is not shown");
    const int id = std::atoi(args[0].c_str());
    // ScrollTo accepts active cards only, so an id that exists but is hidden in the library ends
    // in this error too.
    if (!v->ScrollTo(id)) throw eng::DriverError("no card " + args[0] + " in the library");
    // Read after the scrolling, when the card is in place for a following click on that path.
    for (auto& r : v->cards)
        if (r && r->id == id) answer["path"] = r->gameObject()->Path();
}

}  // namespace

// Needs the resource and driver services in the context, since it fetches both here.
void InstallLibrary(eng::Context& ctx) {
    // The root is created with a RectTransform because BuildKakuPanel stretches it to its parent
    // at once.
    ctx.Service<eng::Resources>().RegisterTemplate("UI/KakuPanel", BuildKakuPanel,
                                                   [] { return std::make_unique<eng::RectTransform>(); });
    MediatorFactory::Register(KakuPanelMediator::NAME, [] { return std::make_unique<KakuPanelMediator>(); });
    auto& driver = ctx.Service<eng::DriverExtensions>();
    // Without a game facade the field is left out altogether, which differs from a library that
    // reports itself as not shown.
    driver.AddStateField([](Json& state) {
        if (GameFacade::Exists()) state["library"] = LibraryState();
    });
    driver.AddViewField([](eng::view::State& view) {
        if (GameFacade::Exists()) FillLibraryView(view.library);
    });
    driver.RegisterCommand("library", [](const std::vector<std::string>& args, Json& answer) {
        if (args.empty() || args[0] != "show") throw eng::DriverError("usage: library show ID");
        // Passes on what follows the word "show": "library show 12" arrives as "show", "12" and
        // leaves "12". ShowItem checks that exactly one argument remains.
        ShowItem({args.begin() + 1, args.end()}, answer);
    });
}

}  // namespace cr
