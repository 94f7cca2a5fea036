/*
 * Stores a build progress on materials and turns it into colour. The free functions write, read or
 * tween one float property, and ChangeAmountLook polls that property every LateUpdate, so writers
 * need no reference to the look. The look records the finished colours once, in Start, and derives
 * each later colour from them.
 */
#include "arcade/unlock/change_amount.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace cr::arc {

namespace {

// An unbuilt part: its colour washed out toward white, mostly see-through.
constexpr float kGhostWash = 0.55f, kGhostAlpha = 0.3f;

// A channel of 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64, and an opaque part ends at alpha 0.3.
eng::Color Ghost(const eng::Color& c) {
    eng::Color g = eng::Lerp(c, eng::Color::White(), kGhostWash);
    g.a = c.a * kGhostAlpha;
    return g;
}

}  // namespace

std::vector<std::shared_ptr<eng::Material>> MaterialsUnder(eng::GameObject* root) {
    std::vector<std::shared_ptr<eng::Material>> out;
    if (!root) return out;
    for (auto* r : root->GetComponentsInChildren<eng::MeshRenderer>(true)) {
        r->material();  // the renderer's own copy, so no other object changes with it
        if (r->sharedMaterial) out.push_back(r->sharedMaterial);
    }
    return out;
}

void SetChangeAmount(eng::GameObject* root, float amount) {
    for (auto& m : MaterialsUnder(root)) m->SetFloat(kChangeAmount, amount);
}

float ChangeAmountOf(eng::GameObject* root) {
    auto* r = root ? root->GetComponentInChildren<eng::MeshRenderer>(true) : nullptr;
    return r && r->sharedMaterial ? r->sharedMaterial->GetFloat(kChangeAmount) : 0;
}

eng::TweenHandle DOChangeAmount(eng::Object* owner, std::shared_ptr<eng::Material> m, float to, float duration) {
    if (!m) return {};
    // Both lambdas hold the shared pointer, so the material lives at least as long as the tween
    // does.
    return eng::Tweens::To(
        owner, [m] { return m->GetFloat(kChangeAmount); }, [m](float v) { m->SetFloat(kChangeAmount, v); }, to,
        duration);
}

void ChangeAmountLook::Start() {
    Collect();
}

void ChangeAmountLook::Collect() {
    parts_.clear();
    std::vector<std::pair<float, PartLook>> found;
    for (auto* r : gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true)) {
        eng::Material* m = r->material();
        // The original transparency is kept because LateUpdate overwrites the material's own flag.
        found.push_back({r->transform()->position().y, PartLook{r->sharedMaterial, m->color(), m->transparent}});
    }
    // Sorting by height sets the fill order; parts at equal height keep the order in which they
    // were found.
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [y, part] : found) parts_.push_back(part);
    for (auto* s : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) sprites_.emplace_back(s, s->color);
    for (auto* t : gameObject()->GetComponentsInChildren<eng::TextMesh>(true)) labels_.emplace_back(t, t->color);
}

void ChangeAmountLook::LateUpdate() {
    const float n = static_cast<float>(parts_.size());
    for (size_t j = 0; j < parts_.size(); ++j) {
        PartLook& p = parts_[j];
        const float amount = std::clamp(p.material->GetFloat(kChangeAmount), 0.f, 1.f);
        // The stored value starts at -1, outside the clamped range, so the first pass always
        // colours the part.
        if (amount == p.shown) continue;
        p.shown = amount;
        // Part j of n fills while the value passes from j/n to (j+1)/n.
        const float t = std::clamp(amount * n - static_cast<float>(j), 0.f, 1.f);
        // With 4 parts at 0.6, parts 0 and 1 are finished, part 2 has t = 0.4 and is blended by
        // 0.24, and part 3 is a ghost. The factor 0.6 holds a part short of its full colour until
        // t reaches 1, when it snaps to it.
        const eng::Color c = t >= 1 ? p.built : eng::Lerp(Ghost(p.built), p.built, t * 0.6f);
        p.material->SetColor(c);
        p.material->transparent = p.transparent || c.a < 1;
    }
    // The highest part's value stands for the whole thing; with no parts, pictures and labels
    // count as finished.
    const float overall = parts_.empty() ? 1 : parts_.back().shown;
    if (overall == labelsShown_) return;
    labelsShown_ = overall;
    // Halfway gives 0.4; the value nears 0.6 and jumps to 1 on completion.
    const float alpha = overall >= 1 ? 1 : 0.2f + 0.4f * overall;
    for (auto& [s, c] : sprites_)
        if (s) s->color = {c.r, c.g, c.b, c.a * alpha};
    for (auto& [t, c] : labels_)
        if (t) t->color = {c.r, c.g, c.b, c.a * alpha};
}

std::string ChangeAmountLook::DescribeJson() const {
    const float amount = parts_.empty() ? 0 : parts_.front().material->GetFloat(kChangeAmount);
    return nlohmann::json{{"changeAmount", amount}, {"parts", parts_.size()}}.dump();
}

}  // namespace cr::arc
