/*
 * Paints sprites in code from a path ("Folder/Name") and keeps each result with the revision it
 * was painted at. A path goes first to the painter the current context registered for its folder,
 * then to the built-in drawings, and last to a checkered placeholder. Painting is rationed per
 * frame: BeginFrame sets a deadline, and Ready and PaintAhead share it along with a flag telling
 * whether a paint was already granted. A repaint refills the image object handed out before, so
 * references to it hold while its id changes.
 */
#include "platform/render/sprite_kit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/core/context.h"
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_shapes.h"
#include "platform/render/text_renderer.h"

namespace eng {

namespace {

// One counter for all kits, so two kits in a process never give different images the same id;
// atomic, so kits on separate threads can draw from it.
std::atomic<uint64_t> nextImageId{1};

using Painter = SpriteCanvas;
using namespace shapes;

// Icons of things any game shows (settings, awards, a book, a task list), drawn on a 128 x 128 painter;
// false for other names. The game's own pictures are its painters' (SpritePainters).
bool ThingIcon(Painter& p, const std::string& name) {
    const Vector2 c(64, 64);
    const Color outline(0.16f, 0.12f, 0.28f, 0.9f);
    if (name == "Gear") {
        auto gear = [&](Vector2 q, float grow) {
            Vector2 d = q - c;
            float a = std::atan2(d.y, d.x);
            // Eight teeth: the cosine is scaled by 3 and clipped, which gives flat tops and steep
            // flanks instead of waves. The rim then runs between radius 37 and 51 (44 - 7 and 44 +
            // 7).
            float teeth = std::clamp(std::cos(a * 8) * 3.f, -1.f, 1.f) * 7;
            // The larger of two distances is the overlap of two shapes: inside the toothed rim and
            // outside the hole. A positive `grow` widens the rim and narrows the hole, so with 4
            // the outline shows on both (hole radius 16 against 20).
            return std::max(glm::length(d) - (44 + teeth) - grow, 20 - grow - glm::length(d));
        };
        p.Fill([&](Vector2 q) { return gear(q, 4); }, outline);
        p.Fill([&](Vector2 q) { return gear(q, 0); }, Vertical(Color(0.75f, 0.78f, 0.85f), kWhite, 128));
    } else if (name == "Medal") {
        // The ribbons come first so that the disc, whose top is at y = 90, covers their lower ends
        // at 66 to 70.
        p.Fill([&](Vector2 q) { return Polygon(q, {{34, 120}, {58, 120}, {70, 70}, {50, 66}}); }, kRed);
        p.Fill([&](Vector2 q) { return Polygon(q, {{94, 120}, {70, 120}, {58, 70}, {78, 66}}); }, kBlue);
        p.Fill([&](Vector2 q) { return Circle(q, {64, 50}, 40); }, Shade(kGold, 0.6f));
        p.Fill([&](Vector2 q) { return Circle(q, {64, 50}, 35); }, Vertical(kGold, {1, 0.93f, 0.6f}, 90));
        p.Fill([&](Vector2 q) { return Polygon(q, Star({64, 50}, 22, 9, 5)); }, Shade(kGold, 0.75f));
    } else if (name == "Book") {
        p.Fill([&](Vector2 q) { return RoundBox(q, c, {50, 44}, 8) - 3; }, outline);
        p.Fill([&](Vector2 q) { return RoundBox(q, {40, 64}, {26, 42}, 6); }, Color(0.95f, 0.45f, 0.3f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {88, 64}, {26, 42}, 6); }, Color(0.3f, 0.6f, 0.95f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {40, 66}, {18, 30}, 4); }, Color(1, 0.95f, 0.85f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {88, 66}, {18, 30}, 4); }, Color(1, 0.95f, 0.85f));
        p.Fill([&](Vector2 q) { return Polygon(q, Star({88, 66}, 14, 6, 5)); }, kGold);
        p.Fill([&](Vector2 q) { return Circle(q, {40, 70}, 10); }, kGreen);
    } else if (name == "Scroll") {
        Color paper(1, 0.93f, 0.75f);
        p.Fill([&](Vector2 q) { return RoundBox(q, c, {38, 48}, 6) - 3; }, outline);
        p.Fill([&](Vector2 q) { return RoundBox(q, c, {38, 48}, 6); }, paper);
        // The rollers go over the sheet's ends and are wider than it (x from 18 to 110 against 26
        // to 102), which makes the paper look rolled up.
        p.Fill([&](Vector2 q) { return RoundBox(q, {64, 110}, {46, 8}, 8); }, Shade(paper, 0.8f));
        p.Fill([&](Vector2 q) { return RoundBox(q, {64, 18}, {46, 8}, 8); }, Shade(paper, 0.8f));
        // Three task rows at y = 86, 64 and 42, each a tick of two strokes followed by a line of
        // "text".
        for (int i = 0; i < 3; ++i) {
            float y = 86 - i * 22.f;
            p.Fill([&](Vector2 q) { return Segment(q, {34, y}, {44, y - 8}, 6); }, kGreen);
            p.Fill([&](Vector2 q) { return Segment(q, {44, y - 8}, {52, y + 6}, 6); }, kGreen);
            p.Fill([&](Vector2 q) { return Segment(q, {62, y}, {92, y}, 6); }, Shade(paper, 0.55f));
        }
    } else {
        return false;
    }
    return true;
}

// Paints the icon called `name`, or gives null for an unknown name so that the caller can fall
// back. Later fills cover earlier ones, so each branch goes from the back of the picture to its
// front.
std::unique_ptr<SpriteImage> Icon(const std::string& name) {
    Painter p(128, 128);
    const Vector2 c(64, 64);
    if (name == "Coin") {
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); }, Shade(kGold, 0.75f));
        // The face sits 3 pixels above the centre of the dark disc, so the rim is 9 pixels thick
        // at the bottom and 3 at the top, like a coin with depth.
        p.Fill([&](Vector2 q) { return Circle(q, c + Vector2(0, 3), 52); },
               Vertical(kGold, {1, 0.92f, 0.55f}, 128));
        p.Fill([&](Vector2 q) { return Ring(q, c + Vector2(0, 3), 40, 5); }, Shade(kGold, 0.8f));
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c + Vector2(0, 3), 26, 11, 5)); }, Shade(kGold, 0.8f));
    } else if (name == "Gem" || name == "Diamond") {
        std::vector<Vector2> gem = {{20, 84}, {42, 110}, {86, 110}, {108, 84}, {64, 16}};
        // The whole outline gets the darkest blue, and the facets are laid over it in ever lighter
        // tones; what they leave uncovered forms the shaded sides.
        p.Fill([&](Vector2 q) { return Polygon(q, gem); }, Color(0.2f, 0.6f, 0.95f));
        p.Fill(
            [&](Vector2 q) {
                return Polygon(q, {{20, 84}, {108, 84}, {64, 16}});
            },
            Color(0.35f, 0.75f, 1));
        p.Fill([&](Vector2 q) { return Polygon(q, {{42, 84}, {86, 84}, {64, 16}}); }, Color(0.65f, 0.9f, 1));
        p.Fill(
            [&](Vector2 q) {
                return Polygon(q, {{42, 110}, {86, 110}, {74, 84}, {54, 84}});
            },
            Color(0.8f, 0.96f, 1));
    } else if (name == "Key") {
        Color k(0.98f, 0.75f, 0.2f);
        p.Fill([&](Vector2 q) { return Ring(q, {40, 84}, 22, 12); }, k);
        p.Fill([&](Vector2 q) { return Segment(q, {56, 68}, {108, 16}, 12); }, k);
        p.Fill([&](Vector2 q) { return Segment(q, {92, 32}, {104, 44}, 10); }, k);
        p.Fill([&](Vector2 q) { return Segment(q, {80, 44}, {90, 54}, 10); }, k);
    } else if (name == "Lock") {
        p.Fill(
            [&](Vector2 q) {
                // A huge distance below y = 60 cuts the ring to a shackle. The body drawn next
                // reaches up to y = 74 and hides the cut ends.
                return q.y < 60 ? 1e9f : Ring(q, {64, 72}, 26, 12);
            },
            Color(0.7f, 0.72f, 0.78f));
        p.Fill(
            [&](Vector2 q) {
                return RoundBox(q, {64, 42}, {42, 32}, 10);
            },
            Vertical(Shade(kGold, 0.8f), kGold, 80));
        p.Fill(
            [&](Vector2 q) {
                // The smaller of two distances joins two shapes, here the round top and the slot
                // of the keyhole.
                return std::min(Circle(q, {64, 48}, 9), RoundBox(q, {64, 32}, {4, 12}, 2));
            },
            kDark);
    } else if (name == "Tick" || name == "Check") {
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); }, kGreen);
        p.Fill(
            [&](Vector2 q) {
                return std::min(Segment(q, {36, 66}, {56, 44}, 14), Segment(q, {56, 44}, {94, 86}, 14));
            },
            kWhite);
    } else if (name == "Video" || name == "VideoBadge" || name == "Ad") {
        p.Fill([&](Vector2 q) { return RoundBox(q, c, {56, 42}, 14); }, Color(0.95f, 0.35f, 0.5f));
        p.Fill([&](Vector2 q) { return Polygon(q, {{50, 40}, {50, 88}, {90, 64}}); }, kWhite);
    } else if (name.rfind("Arrow", 0) == 0) {
        std::vector<Vector2> right = {{14, 50}, {70, 50}, {70, 22}, {116, 64}, {70, 106}, {70, 78}, {14, 78}};
        // The arrow is drawn pointing right and turned about the centre. For "ArrowUp" the tip's
        // offset (52, 0) becomes (0, 52), so it lands at (64, 116). Any other name starting with
        // "Arrow" points right.
        float angle = name == "ArrowLeft"   ? math::kPi
                      : name == "ArrowUp"   ? math::kPi / 2
                      : name == "ArrowDown" ? -math::kPi / 2
                                            : 0;
        for (auto& v : right) {
            Vector2 d = v - c;
            v = c + Vector2(d.x * std::cos(angle) - d.y * std::sin(angle),
                            d.x * std::sin(angle) + d.y * std::cos(angle));
        }
        // Taking 2 from a distance grows the shape by 2 pixels and adding 3 shrinks it by 3, so
        // the dark edge shows about 5 pixels wide around the bright arrow.
        p.Fill([&](Vector2 q) { return Polygon(q, right) - 2; }, Shade(kGold, 0.7f));
        p.Fill([&](Vector2 q) { return Polygon(q, right) + 3; }, Color(1, 0.9f, 0.4f));
    } else if (name == "Hand" || name == "Finger") {
        Color skin(1, 0.85f, 0.7f), line(0.45f, 0.3f, 0.2f);
        // Palm and fingers are joined into one distance before growing, so the outline runs around
        // the whole hand and leaves no lines where the fingers meet the palm.
        auto hand = [&](Vector2 q, float grow) {
            float d = RoundBox(q, {64, 38}, {30, 28}, 14);
            d = std::min(d, Segment(q, {52, 60}, {52, 112}, 20));
            d = std::min(d, Segment(q, {70, 58}, {72, 76}, 17));
            d = std::min(d, Segment(q, {86, 54}, {88, 70}, 16));
            d = std::min(d, Segment(q, {36, 40}, {24, 62}, 15));
            return d - grow;
        };
        p.Fill([&](Vector2 q) { return hand(q, 3); }, line);
        p.Fill([&](Vector2 q) { return hand(q, 0); }, skin);
    } else if (name == "Star") {
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c, 60, 26, 5)) - 2; }, Shade(kGold, 0.7f));
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c, 54, 23, 5)); },
               Vertical(kGold, {1, 0.95f, 0.6f}, 128));
    } else if (name == "Close") {
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); }, kRed);
        p.Fill(
            [&](Vector2 q) {
                return std::min(Segment(q, {40, 40}, {88, 88}, 14), Segment(q, {40, 88}, {88, 40}, 14));
            },
            kWhite);
    } else if (name == "Plus") {
        p.Fill([&](Vector2 q) { return Circle(q, c, 58); }, kGreen);
        p.Fill(
            [&](Vector2 q) {
                return std::min(Segment(q, {64, 34}, {64, 94}, 14), Segment(q, {34, 64}, {94, 64}, 14));
            },
            kWhite);
    } else if (name == "Heart") {
        auto heart = [&](Vector2 q) {
            return std::min({Circle(q, {44, 78}, 28), Circle(q, {84, 78}, 28),
                             Polygon(q, {{18, 70}, {110, 70}, {64, 14}})});
        };
        p.Fill(heart, kRed);
    } else if (!ThingIcon(p, name)) {
        // ThingIcon refuses an unknown name before painting anything, so only an empty canvas is
        // dropped here.
        return nullptr;
    }
    return p.Finish();
}

// A rounded box with an edge, sliced so that its corners keep their shape when it is stretched.
// The inner radius is smaller by `edgeWidth`, which keeps the edge equally wide around the
// corners. With an `edgeWidth` of 0 the fill covers the edge colour completely.
std::unique_ptr<SpriteImage> RoundedPanel(Color fill, Color edge, int size, float radius, float edgeWidth) {
    Painter p(size, size);
    // One pixel is left free on each side so the anti-aliased edge is not cut off by the image.
    Vector2 c(size / 2.f), half(size / 2.f - 1);
    p.Fill([&](Vector2 q) { return RoundBox(q, c, half, radius); }, edge);
    p.Fill([&](Vector2 q) { return RoundBox(q, c, half - Vector2(edgeWidth), radius - edgeWidth); }, fill);
    // The border must take in the free pixel and the whole corner. For size 64 and radius 20 it is
    // 22, which leaves a centre of 20 x 20 to stretch.
    float b = radius + 2;
    return p.Finish({b, b, b, b});
}

std::unique_ptr<SpriteImage> Button(Color base) {
    Painter p(96, 96);
    Vector2 c(48, 48);
    // The dark base spans y from 1 to 95 and the face over it 9 to 95, so 8 pixels of base show
    // below the face as a raised lip.
    p.Fill([&](Vector2 q) { return RoundBox(q, c, {47, 47}, 26); }, Shade(base, 0.6f));
    p.Fill(
        [&](Vector2 q) {
            return RoundBox(q, c + Vector2(0, 4), {45, 43}, 24);
        },
        Vertical(base, Mix(base, kWhite, 0.35f), 96));
    // The shine spans y from 66 to 82, inside the top border row (66 to 96), so a taller button
    // does not stretch it vertically.
    p.Fill([&](Vector2 q) { return RoundBox(q, {48, 74}, {34, 8}, 8); }, Color(1, 1, 1, 0.25f));
    return p.Finish({30, 30, 30, 30});
}

std::unique_ptr<SpriteImage> Background(const std::string& name) {
    Painter p(64, 128);
    Color c = NamedColor(name);
    // A constant negative distance puts every pixel well inside the shape, so the gradient fills
    // the image up to its edges without anti-aliasing.
    p.Fill([](Vector2) { return -10.f; }, Vertical(Shade(c, 0.55f), Mix(c, kWhite, 0.25f), 128));
    return p.Finish();
}

// Particles are white, so a colour multiplied in shows unchanged. A name not listed gets the soft
// disc, so this never returns null.
std::unique_ptr<SpriteImage> Particle(const std::string& name) {
    Painter p(64, 64);
    Vector2 c(32, 32);
    if (name == "Star" || name == "Sparkle")
        p.Fill([&](Vector2 q) { return Polygon(q, Star(c, 30, 7, 4)); }, kWhite);
    else if (name == "Ring")
        p.Fill([&](Vector2 q) { return Ring(q, c, 24, 6); }, kWhite);
    else
        p.Fill([&](Vector2 q) { return Circle(q, c, 30); },
               [&](Vector2 q) { return Color(1, 1, 1, std::clamp(1 - glm::length(q - c) / 30, 0.f, 1.f)); });
    return p.Finish();
}

std::unique_ptr<SpriteImage> Placeholder() {
    Painter p(32, 32);
    p.Fill([](Vector2) { return -10.f; },
           [](Vector2 q) {
               // Squares of 8 pixels: at (4, 4) the sum is 0 and the square is dark, at (12, 4) it
               // is 1 and the square is magenta.
               bool odd = (static_cast<int>(q.x) / 8 + static_cast<int>(q.y) / 8) % 2;
               return odd ? Color(1, 0, 1) : Color(0.1f, 0.1f, 0.1f);
           });
    auto img = p.Finish();
    img->placeholder = true;
    return img;
}

// The built-in drawings, split at the first slash, so a name may contain further slashes. Null
// means there is no drawing for the path. "Button", "Badge" and "Bg" need a name, while "Fx" alone
// already gives the soft disc.
std::unique_ptr<SpriteImage> Draw(const std::string& path) {
    size_t slash = path.find('/');
    std::string folder = path.substr(0, slash);
    std::string name = slash == std::string::npos ? "" : path.substr(slash + 1);
    if (folder == "Icons") return Icon(name);
    if (folder == "Button" && !name.empty()) return Button(NamedColor(name));
    if (folder == "Badge" && !name.empty()) {
        Painter p(64, 64);
        p.Fill([](Vector2 q) { return Circle(q, {32, 32}, 30); }, kWhite);
        p.Fill([](Vector2 q) { return Circle(q, {32, 32}, 26); }, name == "Dot" ? kRed : NamedColor(name));
        return p.Finish();
    }
    if (folder == "Bg" && !name.empty()) return Background(name);
    if (folder == "Fx") return Particle(name);
    if (folder == "UI") {
        if (name == "Panel" || name == "RoundRect") return RoundedPanel(kWhite, kWhite, 64, 20, 0);
        if (name == "Frame") return RoundedPanel(Color(1, 1, 1, 0.9f), Color(0.75f, 0.75f, 0.8f), 64, 20, 4);
        if (name == "Circle") {
            Painter p(128, 128);
            p.Fill([](Vector2 q) { return Circle(q, {64, 64}, 63); }, kWhite);
            return p.Finish();
        }
    }
    return nullptr;
}

// The painter the current context registered for the folder of `path`, if any.
const SpritePainter* RegisteredPainter(std::string_view folder) {
    // Without a current context, or without the painters service in it, only the built-in drawings
    // are used.
    auto* ctx = Context::TryCurrent();
    auto* painters = ctx ? ctx->FindService<SpritePainters>() : nullptr;
    return painters ? painters->Find(folder) : nullptr;
}

// Views into the path given to Split: they are valid only as long as that string lives and is
// unchanged.
struct PathParts {
    std::string_view folder, name;
};
PathParts Split(std::string_view path) {
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

// Finds out by really painting the sprite and dropping the result, so it costs a full paint and
// leaves the cache alone. The painter's font getter returns null here, so a painter has to cope
// with having no font.
bool SpriteKit::Knows(const std::string& path) {
    auto [folder, name] = Split(path);
    if (const SpritePainter* painter = RegisteredPainter(folder))
        if (painter->paint(name, [] { return static_cast<TextRenderer*>(nullptr); })) return true;
    return Draw(path) != nullptr;
}

SpriteKit::SpriteKit() = default;
SpriteKit::~SpriteKit() = default;

const SpriteImage& SpriteKit::Get(const std::string& path) {
    auto [folder, name] = Split(path);
    const SpritePainter* painter = RegisteredPainter(folder);
    // A painter without a revision function counts as revision 0, as do the built-in drawings, so
    // their sprites are painted once and then stay cached.
    uint64_t revision = painter && painter->revision ? painter->revision(name) : 0;
    auto it = cache_.find(path);
    if (it != cache_.end() && it->second.revision == revision) return *it->second.image;
    // The font is passed as a function so that it is opened only when a painter really writes
    // text.
    auto img = painter ? painter->paint(name, [this] { return Font(); }) : nullptr;
    if (!img) img = Draw(path);
    if (!img) {
        // The placeholder is cached like any other image, so the warning comes once per path and
        // revision, not on each frame.
        img = Placeholder();
        if (auto* ctx = Context::TryCurrent())
            ctx->log().Warning("Unknown sprite: " + path + " (drawn as a placeholder)");
    }
    // Each paint takes a new id, repaints included, so whatever is stored by sprite id cannot
    // mistake the new pixels for the old.
    img->id = nextImageId++;
    // Moving into the existing object keeps its address, so references given out earlier now show
    // the new picture.
    if (it != cache_.end()) {
        *it->second.image = std::move(*img);
        it->second.revision = revision;
        return *it->second.image;
    }
    return *cache_.emplace(path, Cached{std::move(img), revision}).first->second.image;
}

// Finds a cached image without painting. `current` is written only when an entry exists, so
// callers set it to false beforehand; it is false too when the painter has since moved to another
// revision.
const SpriteImage* SpriteKit::Lookup(const std::string& path, bool& current) {
    auto it = cache_.find(path);
    if (it == cache_.end()) return nullptr;
    const SpritePainter* painter = RegisteredPainter(Split(path).folder);
    current = it->second.revision == (painter && painter->revision ? painter->revision(Split(path).name) : 0);
    return it->second.image.get();
}

// Starts the frame's allowance. The renderer's default of 1e9 ms puts the deadline over eleven
// days away, which in practice means no limit.
void SpriteKit::BeginFrame(double budgetMs) {
    budgetEnd_ =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double, std::milli>(budgetMs));
    paintedThisFrame_ = false;
}

// Asks for leave to paint and records that it was asked, so call it only when a paint will follow.
// With a budget of 6 ms, the first request is granted even at 7 ms, but a second one at 7 ms is
// refused.
bool SpriteKit::InBudget() {
    const bool in = !paintedThisFrame_ || std::chrono::steady_clock::now() < budgetEnd_;
    paintedThisFrame_ = true;
    return in;
}

// Gives the image to show now. Past the budget that may be the picture of an older revision, or
// null when the path was never painted, so callers must handle null.
const SpriteImage* SpriteKit::Ready(const std::string& path) {
    bool current = false;
    const SpriteImage* cached = Lookup(path, current);
    if (cached && current) return cached;
    return InBudget() ? &Get(path) : cached;
}

// Works through the queue from the front. A path already up to date, such as a duplicate, is
// removed at no cost; when time runs out, the front path stays queued for a later call. Time is
// checked before each paint, so the last one can overrun the deadline.
void SpriteKit::PaintAhead(std::deque<std::string>& queue) {
    while (!queue.empty()) {
        bool current = false;
        if (!Lookup(queue.front(), current) || !current) {
            // What the frame shows came first: nothing is painted ahead past the budget.
            if (std::chrono::steady_clock::now() >= budgetEnd_) return;
            // Unlike Ready, this gets no free first paint, but it uses up the one a later Ready in
            // the same frame would have had.
            paintedThisFrame_ = true;
            Get(queue.front());
        }
        queue.pop_front();
    }
}

// Drops both the kit's own font and the shared one, so the next request opens `file`. Pointers to
// the old own font become invalid, and sprites already cached keep the text they were painted
// with.
void SpriteKit::SetFontFile(std::string file) {
    fontFile_ = std::move(file);
    font_.reset();
    sharedFont_ = nullptr;
    fontTried_ = false;
}

// The kit does not own this font, which must outlive its use here. Null makes the kit go back to
// opening its own.
void SpriteKit::ShareFont(TextRenderer* font) {
    sharedFont_ = font;
}

// Frees the pixels of a cached sprite while its entry, size and id stay, so Get returns it with
// empty `rgba` until a new revision is painted. Sprites with a border keep theirs.
void SpriteKit::ReleasePixels(const SpriteImage& image) {
    if (image.border != Vector4(0)) return;
    // The image is matched by address, so one that is not in this cache, such as White(), is left
    // untouched.
    for (auto& [path, cached] : cache_)
        if (cached.image.get() == &image) {
            std::vector<uint8_t>().swap(cached.image->rgba);  // gives the memory back, not just the size
            return;
        }
}

TextRenderer* SpriteKit::Font() {
    if (sharedFont_) return sharedFont_;
    // Opening is tried once: a failure is remembered, so the warning is not repeated and callers
    // get null until SetFontFile resets it.
    if (!fontTried_) {
        fontTried_ = true;
        std::string error;
        font_ = TextRenderer::Open(&error, fontFile_);
        if (!font_)
            if (auto* ctx = Context::TryCurrent())
                ctx->log().Warning("Sprites are drawn without their text: " + error);
    }
    return font_.get();
}

const SpriteImage& SpriteKit::White() {
    // Made on first use and kept outside the path cache, so it has no revision and is never
    // repainted.
    if (!white_) {
        white_ = std::make_unique<SpriteImage>();
        white_->width = white_->height = 1;
        white_->rgba = {255, 255, 255, 255};
        white_->id = nextImageId++;
    }
    return *white_;
}

}  // namespace eng
