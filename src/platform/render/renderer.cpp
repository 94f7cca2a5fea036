#include "platform/render/renderer.h"

namespace eng {

Renderer::Renderer(std::unique_ptr<TextRenderer> text)
    : text_(std::move(text)), builder_(sprites_, text_.get()) {
    sprites_.ShareFont(text_.get());
}

Renderer::~Renderer() = default;

void Renderer::Render(Context& ctx, const Rect& viewport) {
    builder_.Build(ctx, viewport.size(), frame_);
    Draw(frame_, viewport);
}

}  // namespace eng
