/*
 * Walks the loaded scenes and root canvases once per build and writes what they show into a
 * DrawList of plain data. KindOf sorts components by type, and its bits decide which branch
 * handles a component and which static_cast is valid. World objects become mesh entries or quads
 * in the blended world stream; UI objects are visited recursively with a clip rectangle handed
 * down from masks. Both halves take text from one layout cache keyed by component and stamped with
 * frame_, so stale entries are dropped after the UI has been built. A build is repeated once when
 * the shared glyph atlas restarted midway, since glyph coordinates already written would then be
 * out of date.
 */
#include "platform/render/frame_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/core.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hole_overlay.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace eng {

namespace {

// No clip means unlimited, so the new rectangle becomes the clip as it is. Rectangles that don't
// overlap give an empty one rather than a negative size: x ranges 0..10 and 20..30 give mn 20 and
// mx 10, and the second max makes that 20..20. The clip still exists, so the children are cut to
// nothing instead of being drawn unclipped.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    Vector2 mn = glm::max(a->min(), b.min()), mx = glm::min(a->max(), b.max());
    return Rect::MinMax(mn, glm::max(mn, mx));
}

// Screen bounding box of a rect transform's rectangle, shrunk by a padding (left, bottom, right, top).
Rect ScreenBounds(const RectTransform* rt, Vector4 padding = {0, 0, 0, 0}) {
    Rect r = rt->rect();
    r = Rect::MinMax(r.min() + Vector2(padding.x, padding.y), r.max() - Vector2(padding.z, padding.w));
    Matrix4 m = rt->localToWorldMatrix();
    // The bounds start inside out so that the first corner replaces them. All four corners are
    // transformed because a rotation can make any of them the extreme one: a 100 x 100 square
    // turned by 45 degrees gets a box about 141 wide.
    Vector2 mn(1e30f), mx(-1e30f);
    for (Vector2 c : {r.min(), r.max(), Vector2(r.x, r.yMax()), Vector2(r.xMax(), r.y)}) {
        Vector2 w(m * Vector4(c, 0, 1));
        mn = glm::min(mn, w), mx = glm::max(mx, w);
    }
    return Rect::MinMax(mn, mx);
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The camera's right and up axes in the world, for sprites that face it.
void BillboardAxes(const Matrix4& view, Vector3& right, Vector3& up) {
    // The inverse view matrix takes eye space to the world, so its first two columns are the eye's
    // x and y axes as world directions. They are normalised because the callers multiply them by
    // sizes in world units.
    Matrix4 inv = glm::inverse(view);
    right = glm::normalize(Vector3(inv[0]));
    up = glm::normalize(Vector3(inv[1]));
}

// The pixel scale an animated text's glyphs are made at: up to the next power of two at or below 1 (drawn
// at most twice smaller than made); above 1 the power of two nearest from 1.5 times below, so a pop's
// overshoot keeps the glyphs of its final size.
float AnimatedScale(float scale) {
    // A scale of zero or less has no logarithm and is passed through. Below 1, 0.3 has log2 -1.74,
    // rounded up to -1, which gives 0.5. Above 1, 1.2 / 1.5 = 0.8 has log2 -0.32, rounded down to
    // -1, plus 1 gives 0 and so scale 1; 1.6 / 1.5 has log2 0.09 and gives 2. The switch from 1 to
    // 2 therefore comes at 1.5, and the next at 3.
    if (scale <= 0) return scale;
    if (scale <= 1) return std::exp2(std::ceil(std::log2(scale)));
    return std::exp2(std::floor(std::log2(scale / 1.5f)) + 1);
}

}  // namespace

void FrameBuilder::Build(Context& ctx, Vector2 screenSize, DrawList& out) {
    // The generation is read before anything is laid out, so a change at any point of the build
    // shows in the comparison below.
    const uint64_t generation = text_ ? text_->generation() : 0;
    for (int pass = 0; pass < 2; ++pass) {
        // The counter goes up per pass, not per Build, so the layouts kept are those the latest
        // pass used. It is at least 1 during a pass, which lets a LayoutEntry frame of 0 mean an
        // entry just created.
        ++frame_;
        out.Clear();
        out.screenSize = screenSize;
        BuildWorld(ctx, out);
        BuildUi(ctx, out);
        DropUnusedLayouts();
        // A sprite painted with text during the build may have filled the shared glyph atlas, which then
        // started over under the texts laid out before it: once more, with the glyphs where they are now.
        if (!text_ || text_->generation() == generation) break;
    }
}

// The component must not be null and must be fully alive, as typeid reads its dynamic type. A type
// can carry several bits: a Text is also a Graphic and gets both kGraphic and kText, which
// AddGraphic relies on. A new component class the builder should draw needs a bit here before any
// branch can see it.
uint16_t FrameBuilder::KindOf(Component* c) {
    // Type identities are unique in the program, so their addresses key the table.
    const std::type_info* type = &typeid(*c);
    if (auto it = kinds_.find(type); it != kinds_.end()) return it->second;
    uint16_t k = 0;
    if (dynamic_cast<Light*>(c)) k |= kLight;
    if (dynamic_cast<MeshRenderer*>(c)) k |= kMeshRenderer;
    if (dynamic_cast<SpriteRenderer*>(c)) k |= kSpriteRenderer;
    if (dynamic_cast<ParticleEffect*>(c)) k |= kParticles;
    if (dynamic_cast<TextMesh*>(c)) k |= kTextMesh;
    if (dynamic_cast<Mask*>(c)) k |= kMask;
    if (dynamic_cast<RectMask2D*>(c)) k |= kRectMask;
    if (dynamic_cast<Graphic*>(c)) k |= kGraphic;
    if (dynamic_cast<Text*>(c)) k |= kText;
    if (dynamic_cast<Image*>(c)) k |= kImage;
    if (dynamic_cast<RectTransform*>(c)) k |= kRectTransform;
    kinds_.emplace(type, k);
    return k;
}

// Callers check text_ first, as it is used here without a test. The reference returned points into
// the map: adding other owners leaves it valid, but the next call for the same owner may overwrite
// it and DropUnusedLayouts may erase it, so use it at once.
const TextLayout& FrameBuilder::CachedLayout(const void* owner, const TextLayoutRequest& asked) {
    LayoutEntry& e = layouts_[owner];
    // An entry just created has no earlier scale to differ from, so a text's first layout is made
    // at its own size. The scale remembered is the one asked for, not the rounded one: a text
    // going from 0.6 to 0.7 is laid out at 1, and when 0.7 is asked for again it counts as still
    // and is laid out at 0.7.
    const bool animated = e.frame != 0 && e.askedScale != asked.pixelScale;
    e.askedScale = asked.pixelScale;
    e.frame = frame_;
    TextLayoutRequest r = asked;
    if (animated) r.pixelScale = AnimatedScale(asked.pixelScale);
    const TextLayoutRequest& o = e.request;
    // The text is compared through the entry's own copy. The atlas generation belongs to the test
    // because an unchanged request still has useless glyph coordinates once the atlas has started
    // over. A new request field that affects the layout must be added here, or changing it would
    // keep showing the old layout.
    bool same = e.atlasGeneration == text_->generation() && e.text == r.text && o.fontSize == r.fontSize &&
                o.pixelScale == r.pixelScale && o.boxSize == r.boxSize && o.alignment == r.alignment &&
                o.lineSpacing == r.lineSpacing && o.wrap == r.wrap && o.bestFit == r.bestFit &&
                o.minFontSize == r.minFontSize && o.maxFontSize == r.maxFontSize &&
                o.outlineWidth == r.outlineWidth && o.outlineTaps == r.outlineTaps;
    if (same) return e.layout;
    // The order matters: the text is copied first, then the stored request is pointed at that
    // copy, so it doesn't depend on the caller's string after this call.
    e.text = std::string(r.text);
    e.request = r;
    e.request.text = e.text;
    e.layout = text_->Layout(e.request);
    // Laying out may have cleared a full atlas; the layout just made is valid in the atlas as it is now.
    e.atlasGeneration = text_->generation();
    return e.layout;
}

// Must run after both the world and the UI have been built, or the layouts of the half still to
// come would be thrown away. A text left undrawn for one frame, for instance faded to zero, loses
// its entry and is laid out anew when it returns. The owner address is just a key and is not
// followed.
void FrameBuilder::DropUnusedLayouts() {
    if (frame_ % 600 == 0) plainCentres_.DropUnused();
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = it->second.frame == frame_ ? std::next(it) : layouts_.erase(it);
}

// Three results matter to AddGraphic: no sprite name gives the white texel, so the image is a
// plain coloured shape; a sprite not ready gives kind Sprite with a null pointer, which means
// don't draw yet; otherwise the painted sprite. It must be called before PopulateMesh, as it can
// fill in the size and borders the image is laid out with.
TextureRef FrameBuilder::SpriteFor(Image* image) {
    if (image->sprite.empty()) return {};
    const SpriteImage* painted = sprites_.Ready(image->sprite);
    if (!painted) return {TextureRef::Kind::Sprite, nullptr};
    const SpriteImage& s = *painted;
    // The kit is the sprite loader: it reports the size and slice borders the image lays itself out with.
    if (!s.placeholder && image->spriteSize == Vector2(0)) {
        // Only a size still at zero is filled in, so one set elsewhere stays, and a border already
        // set is kept too. A placeholder is passed over so that its size isn't taken for the real
        // sprite's.
        image->spriteSize = {static_cast<float>(s.width), static_cast<float>(s.height)};
        if (image->spriteBorder == Vector4(0)) image->spriteBorder = s.border;
    }
    return {TextureRef::Kind::Sprite, &s};
}

// Without a main camera hasCamera stays false and the world stays empty, while Build still goes on
// to the UI.
void FrameBuilder::BuildWorld(Context& ctx, DrawList& out) {
    Camera* cam = Camera::main();
    if (!cam) return;
    out.hasCamera = true;
    out.clearColor = cam->backgroundColor;
    out.view = cam->ViewMatrix();
    out.projection = cam->ProjectionMatrix(out.screenSize.y > 0 ? out.screenSize.x / out.screenSize.y : 1);
    Vector3 right, up;
    BillboardAxes(out.view, right, up);

    bool lightFound = false;
    // Looked up once for all contact shadows. While its pointer is null the meshes are drawn
    // without shadows.
    const TextureRef soft{TextureRef::Kind::Sprite, sprites_.Ready("Fx/Particle")};
    std::vector<GameObject*> roots;
    for (Scene* s : ctx.scenes().loadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) roots.push_back(root);

    // ax and ay are half extents, so the quad is twice as long as each of them. The corners run
    // from the lower left round to the upper left, the order AddQuad expects.
    auto quad = [&](const TextureRef& tex, Vector3 centre, Vector3 ax, Vector3 ay, Color c,
                    Rect uv = {0, 0, 1, 1}) {
        const Vector3 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
        out.world.AddQuad(tex, std::nullopt, corners, c, uv);
    };

    for (GameObject* root : roots)
        root->VisitDepthFirst(false, [&](GameObject* g) {
            for (Component* c : g->componentsView()) {
                if (!c->IsAlive() || !c->enabled()) continue;
                const uint16_t kind = KindOf(c);
                if (!(kind & (kLight | kMeshRenderer | kSpriteRenderer | kParticles | kTextMesh))) continue;
                Transform* t = g->transform();
                // The first enabled light met in the walk lights the whole scene, and later ones
                // are ignored. Intensity is multiplied into the colour without a limit, so a
                // channel of 1 at intensity 1.5 becomes 1.5.
                if ((kind & kLight) && !lightFound) {
                    auto* light = static_cast<Light*>(c);
                    lightFound = true;
                    out.lightDirection = glm::normalize(t->forward());
                    out.lightColor = {light->color.r * light->intensity, light->color.g * light->intensity,
                                      light->color.b * light->intensity, 1};
                    out.ambient = light->ambient;
                } else if (kind & kMeshRenderer) {
                    auto* mr = static_cast<MeshRenderer*>(c);
                    if (!mr->mesh || mr->mesh->triangles.empty()) continue;
                    MeshDraw d;
                    // The draw list borrows the mesh by raw pointer, so the renderer's mesh must
                    // outlive the drawing of this list.
                    d.mesh = mr->mesh.get();
                    d.model = t->localToWorldMatrix();
                    const Material* mat = mr->sharedMaterial.get();
                    d.color = mat ? mat->color() : Color::White();
                    d.lit = mat ? mat->lit : true;
                    // A material counts as transparent by its flag or by a colour alpha below 1,
                    // so fading a colour is enough to get blending.
                    d.transparent = mat && (mat->transparent || d.color.a < 1);
                    // A texture still to be painted: the mesh waits for it.
                    if (mat && !mat->texture.empty())
                        d.texture = {TextureRef::Kind::Sprite, sprites_.Ready(mat->texture)};
                    // Leaving here also skips the contact shadow, so no shadow appears ahead of
                    // its mesh.
                    if (d.texture.kind == TextureRef::Kind::Sprite && !d.texture.sprite) continue;
                    out.meshes.push_back(d);
                    if (mr->contactShadow && soft.sprite) {
                        // The shadow is a flat quad on the ground, sized from the mesh's own
                        // bounds and the object's scale; rotation is not taken into account. With
                        // a lowest point of -0.5, scale 2 and position y 3, the bottom is at 2;
                        // over ground at 0 the alpha is 0.6 / 3 = 0.2, against 0.6 when touching.
                        auto [mn, mx] = mr->mesh->Bounds();
                        Vector3 scale = t->lossyScale();
                        Vector3 pos = t->position();
                        float bottom = pos.y + mn.y * scale.y;
                        float height = std::max(0.f, bottom - mr->groundHeight);
                        // These are half extents, so a mesh 1 wide gets a shadow 1.7 wide, which
                        // shows round its edges. The 0.1 floor keeps a very thin mesh from losing
                        // its shadow.
                        float rx = std::max(std::abs((mx.x - mn.x) * scale.x), 0.1f) * 0.85f;
                        float rz = std::max(std::abs((mx.z - mn.z) * scale.z), 0.1f) * 0.85f;
                        float alpha = 0.6f / (1 + height);
                        // The quad is lifted by 0.01 because the world stream is depth-tested and
                        // would flicker against a ground surface at the same height.
                        quad(soft, {pos.x, mr->groundHeight + 0.01f, pos.z}, {rx, 0, 0}, {0, 0, rz},
                             {0, 0, 0, alpha});
                    }
                } else if (kind & kSpriteRenderer) {
                    auto* sr = static_cast<SpriteRenderer*>(c);
                    if (sr->sprite.empty() || sr->color.a <= 0) continue;
                    TextureRef tex{TextureRef::Kind::Sprite, sprites_.Ready(sr->sprite)};
                    if (!tex.sprite) continue;
                    Vector3 scale = t->lossyScale();
                    Vector3 ax = (sr->billboard ? right : t->right()) * (sr->size.x * 0.5f * scale.x);
                    Vector3 ay = (sr->billboard ? up : t->up()) * (sr->size.y * 0.5f * scale.y);
                    // Negating the right axis swaps the left and right corners while the uv stays,
                    // which mirrors the picture. The winding turns round as well, which does no
                    // harm since the quads are drawn without face culling.
                    if (sr->flipX) ax = -ax;
                    quad(tex, t->position(), ax, ay, sr->color);
                } else if (kind & kParticles) {
                    auto* pe = static_cast<ParticleEffect*>(c);
                    if (pe->particles().empty()) continue;
                    TextureRef tex{TextureRef::Kind::Sprite, sprites_.Ready(pe->sprite)};
                    if (!tex.sprite) continue;
                    for (const Particle& p : pe->particles()) {
                        // Particle positions are used as world positions, without the object's
                        // transform, and the quads always face the camera.
                        float s = pe->SizeOf(p) * 0.5f;
                        quad(tex, p.position, right * s, up * s, pe->ColorOf(p));
                    }
                } else if (kind & kTextMesh) {
                    auto* tm = static_cast<TextMesh*>(c);
                    if (!text_ || tm->text.empty()) continue;
                    TextLayoutRequest req;
                    req.text = tm->text;
                    req.fontSize = tm->characterSize;
                    // Pixels per layout unit: a fontSize of 64 and a characterSize of 0.5 give
                    // 128. The outline width is divided by it to bring it into layout units, so 4
                    // becomes 0.03125. The object's own scale is left out of the request, so
                    // animating it reuses the cached layout.
                    req.pixelScale = static_cast<float>(tm->fontSize) / std::max(tm->characterSize, 1e-4f);
                    req.alignment = tm->anchor;
                    req.wrap = false;
                    req.outlineWidth = tm->outlineWidth / req.pixelScale;
                    req.outlineTaps = 4;
                    const TextLayout& layout = CachedLayout(tm, req);
                    Vector3 scale = t->lossyScale();
                    Vector3 ax = (tm->billboard ? right : t->right()) * scale.x;
                    Vector3 ay = (tm->billboard ? up : t->up()) * scale.y;
                    Vector3 origin = t->position();
                    // Glyph rectangles are offsets from the object's position along ax and ay,
                    // which are full units here, not the half extents the quads above use.
                    auto emit = [&](const std::vector<GlyphQuad>& quads, TextureRef atlas, Color color) {
                        for (auto& gq : quads) {
                            Rect r = gq.rect;
                            Vector3 ll = origin + ax * r.x + ay * r.y;
                            const Vector3 corners[4] = {
                                ll, ll + ax * r.width, ll + ax * r.width + ay * r.height, ll + ay * r.height};
                            out.world.AddQuad(atlas, std::nullopt, corners, color, gq.uv);
                        }
                    };
                    // The world stream is blended in order, so the outlines go in first and the
                    // glyph faces end up on top.
                    emit(layout.outlines, {TextureRef::Kind::Outlines}, tm->outlineColor);
                    emit(layout.glyphs, {TextureRef::Kind::Glyphs}, tm->color);
                }
            }
            return true;
        });
    // The shaders use the direction as it comes, so the fallback is normalised like a real
    // light's. The light colour and ambient stay as out.Clear() left them.
    if (!lightFound) out.lightDirection = glm::normalize(Vector3(0.3f, -1, 0.5f));
}

// Without a UIEventSystem there is no list of canvases and so no UI. Canvases are drawn in the
// order it returns them, later ones over earlier ones.
void FrameBuilder::BuildUi(Context& ctx, DrawList& out) {
    auto* es = ctx.FindService<UIEventSystem>();
    if (!es) return;
    for (Canvas* canvas : es->RootCanvases())
        if (canvas->isActiveAndEnabled()) VisitUi(canvas->gameObject(), std::nullopt, out);
}

// Draws an object before its children, so children cover their parent. The object's own graphics
// use the clip it was given, and its masks affect just the children. An object that isn't active
// ends the walk for its whole subtree.
void FrameBuilder::VisitUi(GameObject* g, const std::optional<Rect>& clip, DrawList& out) {
    if (!g->IsAlive() || !g->activeInHierarchy()) return;
    std::optional<Rect> childClip = clip;
    bool hideOwnGraphic = false;
    const auto components = g->componentsView();
    const bool rectTransform = KindOf(g->transform()) & kRectTransform;
    auto* rt = rectTransform ? static_cast<RectTransform*>(g->transform()) : nullptr;
    // The masks are gathered in a pass of their own because a Mask may come after the graphic it
    // hides in the component list. Several masks on one object narrow the clip together. An object
    // without a RectTransform has no rectangle to clip to, so its masks are ignored.
    for (Component* c : components) {
        const uint16_t kind = KindOf(c);
        if (!rt || !(kind & (kMask | kRectMask)) || !c->enabled()) continue;
        if (kind & kMask) {
            // The clip is an upright screen rectangle: a Mask cuts by its bounding box, not by the
            // shape of its image, and a rotated one lets through everything inside that box.
            childClip = Intersect(childClip, ScreenBounds(rt));
            hideOwnGraphic = hideOwnGraphic || !static_cast<Mask*>(c)->showMaskGraphic;
        } else {
            childClip = Intersect(childClip, ScreenBounds(rt, static_cast<RectMask2D*>(c)->padding));
        }
    }
    if (!hideOwnGraphic)
        for (Component* c : components) {
            const uint16_t kind = KindOf(c);
            if ((kind & kGraphic) && c->enabled()) AddGraphic(static_cast<Graphic*>(c), kind, clip, out);
        }
    for (auto& child : g->children()) VisitUi(child.get(), childClip, out);
}

void FrameBuilder::AddGraphic(Graphic* graphic, uint16_t kind, const std::optional<Rect>& clip,
                              DrawList& out) {
    // Invisible graphics leave before SpriteFor, so their sprites aren't asked for.
    if (graphic->color().a * graphic->tint().a <= 0) return;
    float groupAlpha = CanvasGroup::EffectiveAlpha(graphic->gameObject());
    if (groupAlpha <= 0) return;
    if (kind & kText) return AddText(static_cast<Text*>(graphic), clip, out);
    auto* rt = graphic->rectTransform();
    if (!rt) return;
    TextureRef tex;
    if (kind & kImage) tex = SpriteFor(static_cast<Image*>(graphic));
    // An image whose sprite is still to be painted shows from the frame it is.
    if (tex.kind == TextureRef::Kind::Sprite && !tex.sprite) return;
    UIMesh mesh;
    // The mesh comes in the rectangle's local space with v counted from the bottom. The loop below
    // moves it to screen pixels and flips v, as the stream's textures have their origin at the
    // top.
    graphic->PopulateMesh(mesh);
    if (mesh.indices.empty()) return;
    Color factor = graphic->tint();
    factor.a *= groupAlpha;
    Matrix4 m = rt->localToWorldMatrix();
    // A sliced image's flat centre is drawn untextured in its colour (its pieces never overlap, so the
    // order between them is free).
    std::optional<PlainCentres::Centre> centre;
    if ((kind & kImage) && tex.sprite && static_cast<Image*>(graphic)->type == ImageType::Sliced)
        centre = plainCentres_.Of(*tex.sprite);
    // A triangle belongs to the flat centre when all three of its corners lie in the centre's uv
    // rectangle. The small margin absorbs rounding where a corner sits exactly on the slice
    // border. It tests the unflipped uv and reads centre, so it may be called only when centre has
    // a value.
    auto plain = [&](size_t t) {
        for (size_t k = 0; k < 3; ++k) {
            const Vector2 uv = mesh.vertices[mesh.indices[t + k]].uv;
            const Rect& r = centre->uv;
            if (uv.x < r.x - 1e-5f || uv.x > r.xMax() + 1e-5f || uv.y < r.y - 1e-5f ||
                uv.y > r.yMax() + 1e-5f)
                return false;
        }
        return true;
    };
    // A member is reused to keep its memory from one graphic to the next, so it must be emptied
    // first.
    std::vector<uint32_t>& plainTriangles = plainScratch_;
    plainTriangles.clear();
    uint32_t base = out.ui.Begin(tex, clip);
    for (const UIVertex& v : mesh.vertices)
        out.ui.vertices.push_back(
            {Vector3(m * Vector4(v.position, 0, 1)), Times(v.color, factor), {v.uv.x, 1 - v.uv.y}});
    // Flat triangles are set aside instead of being written at once, since a batch is one unbroken
    // run of indices and changing texture midway would split it. In a nine-piece mesh of 18
    // triangles with a flat middle, 16 go into the textured batch (48 indices) and 2 wait (6
    // indices).
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (centre && plain(t)) {
            plainTriangles.push_back(static_cast<uint32_t>(t));
            continue;
        }
        for (size_t k = 0; k < 3; ++k) out.ui.indices.push_back(base + mesh.indices[t + k]);
        out.ui.batches.back().indexCount += 3;
    }
    if (plainTriangles.empty()) return;
    // From here batches.back() is the white batch, so nothing more may be counted for the textured
    // one. If every triangle was flat, the earlier batch may be left with no indices, and the
    // renderer skips such a batch.
    const uint32_t plainBase = out.ui.Begin({}, clip);
    for (uint32_t t : plainTriangles)
        for (size_t k = 0; k < 3; ++k) {
            // The vertices are already in screen pixels and tinted, so they are copied and
            // multiplied by the centre's colour, which stands in for the texture sample. New
            // copies are needed because neighbouring textured pieces may share the originals. Each
            // triangle gets three of its own, so the indices simply count up.
            Vertex2D v = out.ui.vertices[base + mesh.indices[t + k]];
            v.color = Times(v.color, centre->color);
            out.ui.vertices.push_back(v);
        }
    for (uint32_t i = 0; i < plainTriangles.size() * 3; ++i) out.ui.indices.push_back(plainBase + i);
    out.ui.batches.back().indexCount += static_cast<uint32_t>(plainTriangles.size() * 3);
}

void FrameBuilder::AddText(Text* text, const std::optional<Rect>& clip, DrawList& out) {
    if (!text_ || text->text().empty()) return;
    auto* rt = text->rectTransform();
    if (!rt) return;
    Rect box = rt->rect();
    Matrix4 m = rt->localToWorldMatrix();
    TextLayoutRequest req;
    req.text = text->text();
    req.fontSize = static_cast<float>(text->fontSize);
    // The glyphs are made for the size they have on screen, taken from the horizontal scale alone.
    // The sign is dropped so that a mirrored text still asks for a positive size; the matrix does
    // the mirroring.
    req.pixelScale = std::abs(rt->lossyScale().x);
    req.boxSize = box.size();
    req.alignment = text->alignment;
    req.lineSpacing = text->lineSpacing;
    req.bestFit = text->bestFit;
    req.minFontSize = text->minFontSize;
    req.maxFontSize = text->maxFontSize;
    req.outlineWidth = std::max(text->outlineWidth, 0.f);
    const TextLayout& layout = CachedLayout(text, req);
    float groupAlpha = CanvasGroup::EffectiveAlpha(text->gameObject());
    auto emit = [&](const std::vector<GlyphQuad>& quads, TextureRef atlas, Color color) {
        for (auto& gq : quads) {
            // Glyph rectangles are measured from the lower-left corner of the text's box. Each
            // corner goes through the matrix separately, so rotated text stays correct.
            Vector2 ll = box.min() + Vector2(gq.rect.x, gq.rect.y);
            Vector2 ur = ll + gq.rect.size();
            const Vector3 corners[4] = {
                Vector3(m * Vector4(ll, 0, 1)), Vector3(m * Vector4(ur.x, ll.y, 0, 1)),
                Vector3(m * Vector4(ur, 0, 1)), Vector3(m * Vector4(ll.x, ur.y, 0, 1))};
            out.ui.AddQuad(atlas, clip, corners, color, gq.uv);
        }
    };
    // Every outline of the text before its glyphs, as the outline copies were drawn: a glyph's outline
    // never covers its neighbour's face.
    Color oc = text->outlineColor;
    // The outline's alpha follows the group and the tint, so it fades along with them.
    oc.a *= groupAlpha * text->tint().a;
    emit(layout.outlines, {TextureRef::Kind::Outlines}, oc);
    emit(layout.glyphs, {TextureRef::Kind::Glyphs}, text->EffectiveColor());
}

}  // namespace eng
