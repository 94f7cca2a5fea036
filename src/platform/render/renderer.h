#pragma once
// The renderer interface. A renderer owns the sprite kit and the text renderer it draws with, builds each
// frame's DrawList from the context's scenes, and hands it to its back end: the OpenGL one in a window, or
// the null one (headless runs and tests), which builds the list and draws nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/frame_builder.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/text_renderer.h"

namespace eng {

class Context;

class Renderer {
public:
    // Milliseconds of a played window's frame, from the start of Render, within which sprites are painted
    // (the sprite kit's budget): the first that shows is painted past it, one asked for ahead
    // (SpriteWarmup) is not. Without a budget (the default, for screenshots and tools that draw one frame)
    // every sprite is painted in the frame that shows it.
    static constexpr double kWindowPaintBudgetMs = 6;
    static constexpr double kNoPaintBudget = 1e9;
    void SetPaintBudget(double ms) { paintBudgetMs_ = ms; }
    double paintBudget() const { return paintBudgetMs_; }

    explicit Renderer(std::unique_ptr<TextRenderer> text);
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame of the context's scenes into `viewport` (target pixels, origin bottom-left); the
    // screen the game sees is the viewport's size.
    void Render(Context& ctx, const Rect& viewport);
    // The frame just drawn (before it is presented) as RGBA rows from the top; false without pixels.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;

    const DrawList& lastFrame() const { return frame_; }
    SpriteKit& sprites() { return sprites_; }
    TextRenderer* text() { return text_.get(); }

protected:
    virtual void Draw(const DrawList& frame, const Rect& viewport) = 0;

private:
    SpriteKit sprites_;
    std::unique_ptr<TextRenderer> text_;
    FrameBuilder builder_;
    DrawList frame_;
    double paintBudgetMs_ = kNoPaintBudget;
};

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(std::unique_ptr<TextRenderer> text = nullptr) : Renderer(std::move(text)) {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }

protected:
    void Draw(const DrawList&, const Rect&) override {}
};

}  // namespace eng
