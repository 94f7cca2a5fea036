/*
 * Runs a frame in a fixed order: start the paint budget, build the draw list, draw it, then use
 * leftover budget for queued sprites.
 */
#include "platform/render/renderer.h"

#include "platform/core/context.h"
#include "platform/render/sprite_warmup.h"

namespace eng {

Renderer::Renderer(std::unique_ptr<TextRenderer> text)
    : text_(std::move(text)), builder_(sprites_, text_.get()) {
    // Lent as a raw pointer that may be null, as NullRenderer's default is.
    sprites_.ShareFont(text_.get());
}

Renderer::~Renderer() = default;

void Renderer::Render(Context& ctx, const Rect& viewport) {
    sprites_.BeginFrame(paintBudgetMs_);
    builder_.Build(ctx, viewport.size(), frame_);
    Draw(frame_, viewport);
    if (auto* warmup = ctx.FindService<SpriteWarmup>()) {
        warmup->MarkPainted();
        sprites_.PaintAhead(warmup->queue());
    }
}

}  // namespace eng
