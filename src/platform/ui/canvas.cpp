/*
 * Fits a root canvas to the screen and finds its graphics in draw order or from the top down.
 * Enabling registers the canvas with the UIEventSystem and then runs Refresh, which computes the
 * scale and writes it to the RectTransform; nested canvases use the root's scale.
 * GraphicsInDrawOrder and TopmostUnder walk the same tree in opposite directions and must keep
 * matching orders.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/describe.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace eng {

RectTransform* Canvas::rectTransform() const {
    return AsRectTransform(transform());
}

// Goes all the way up, so the outermost canvas wins, not the nearest; without a canvas above, it
// is this one.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->scaleFactor_;
}

// Blends the two ratios as logarithms so that opposite changes cancel out: at match 0.5, twice the
// width and half the height give 2^0 = 1, where a plain average gives 1.25. Sizes of 0 or less
// return 1, which keeps Refresh's division valid.
float Canvas::ScaleFactorFor(Vector2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = math::Clamp01(matchWidthOrHeight);
    return std::exp2(logW + (logH - logW) * m);
}

Vector2 Canvas::size() const {
    if (auto* rt = rectTransform()) return rt->rect().size();
    return {0, 0};
}

void Canvas::Awake() {
    Context::Current().Service<UIEventSystem>();
    // Only logged: without a RectTransform, Refresh does nothing and size() is zero.
    if (!rectTransform()) LogError("Canvas on " + gameObject()->name() + " needs a RectTransform");
}

void Canvas::OnEnable() {
    Context::Current().Service<UIEventSystem>().RegisterCanvas(this);
    Refresh();
}

void Canvas::OnDisable() {
    if (auto* es = Context::Current().FindService<UIEventSystem>()) es->UnregisterCanvas(this);
}

void Canvas::Refresh() {
    auto* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    auto& input = Context::Current().Service<Input>();
    Vector2 screen(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
    scaleFactor_ = ScaleFactorFor(screen);
    // In canvas units: a 1920x1080 screen at scale 2 gives 960x540. The pivot is centred, so the
    // position below is the screen's middle.
    Vector2 canvasSize = screen / scaleFactor_;
    if (rt->anchorMin() != Vector2(0) || rt->anchorMax() != Vector2(0)) rt->SetAnchors({0, 0}, {0, 0});
    if (rt->pivot() != Vector2(0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != canvasSize) rt->SetSizeDelta(canvasSize);
    rt->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    rt->SetLocalRotation({1, 0, 0, 0});
    rt->SetLocalScale(Vector3(scaleFactor_));
}

// Caches the dynamic_cast result by concrete type. `c` must not be null, as typeid would throw.
Graphic* Canvas::AsGraphic(Component* c) const {
    const std::type_info* type = &typeid(*c);
    auto it = isGraphic_.find(type);
    if (it == isGraphic_.end()) it = isGraphic_.emplace(type, dynamic_cast<Graphic*>(c) != nullptr).first;
    return it->second ? static_cast<Graphic*>(c) : nullptr;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    gameObject()->VisitDepthFirst(false, [&](GameObject* g) {
        g->ForEachComponent([&](Component* c) {
            if (auto* graphic = AsGraphic(c); graphic && graphic->isActiveAndEnabled())
                out.push_back(graphic);
        });
        return true;
    });
    return out;
}

Graphic* Canvas::TopmostOf(const std::function<bool(Graphic*)>& pick) const {
    return TopmostUnder(gameObject(), pick);
}

Graphic* Canvas::TopmostUnder(const GameObject* g, const std::function<bool(Graphic*)>& pick) const {
    // The draw order backwards: later children (and what they hold) before earlier ones, then the object.
    if (!g->IsAlive() || !g->activeInHierarchy()) return nullptr;
    const auto& children = g->children();
    for (size_t i = children.size(); i-- > 0;)
        if (Graphic* hit = TopmostUnder(children[i].get(), pick)) return hit;
    // This scratch list is shared by the whole recursion, so it is filled only after the children
    // return. `pick` must not start another search on this canvas.
    ownGraphics_.clear();
    g->ForEachComponent([&](Component* c) {
        if (auto* graphic = AsGraphic(c); graphic && graphic->isActiveAndEnabled())
            ownGraphics_.push_back(graphic);
    });
    for (size_t i = ownGraphics_.size(); i-- > 0;)
        if (pick(ownGraphics_[i])) return ownGraphics_[i];
    return nullptr;
}

std::string Canvas::DescribeJson() const {
    nlohmann::json j;
    j["scaleFactor"] = scaleFactor();
    j["size"] = describe::Vec(size());
    if (sortingOrder != 0) j["sortingOrder"] = sortingOrder;
    return describe::Dump(j);
}

// Layers are named by index, "0" first, and later ones draw on top.
GameObject* CreateCanvas(const std::string& name, int layerCount) {
    GameObject* root = GameObject::Create<RectTransform>(name);
    root->AddComponent<Canvas>();
    for (int i = 0; i < layerCount; ++i) {
        GameObject* layer = GameObject::Create<RectTransform>(std::to_string(i), root->transform());
        static_cast<RectTransform*>(layer->transform())->StretchToParent();
    }
    return root;
}

}  // namespace eng
