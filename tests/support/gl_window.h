#pragma once
// An SDL window with an OpenGL 3.3 core context and the GL renderer drawing into it, for the benchmarks
// and the window tools, and the boxes objects take on its image.
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/gl_renderer.h"

struct SDL_Window;

namespace eng {
class Camera;
class Context;
class GameObject;
}  // namespace eng

namespace crtest {

class GLWindow {
public:
    // Whether the renderer draws texts: always (no font is an error), when a font is found, or never.
    enum class Text { Required, IfFound, None };

    GLWindow(const char* title, int width, int height, Text text = Text::Required);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    // Whether SDL's video came up, and whether the renderer did; error() says what failed.
    bool displayed() const { return sdl_; }
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    eng::GLRenderer& renderer() { return *renderer_; }
    eng::Rect viewport() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
    eng::Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Clears the window and draws one frame of the context's scenes into all of it.
    void Draw(eng::Context& ctx);
    // Returns once the frame is drawn (for timing).
    void Finish();
    // Writes the frame just drawn as PNG.
    bool SavePng(const std::string& path, std::string* error);

private:
    int width_, height_;
    bool sdl_ = false;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;
    std::unique_ptr<eng::GLRenderer> renderer_;
    std::string error_;
};

// The box objects cover on an image, in pixels from its top-left.
struct ScreenBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;

    bool empty() const { return x0 > x1; }
    // Widens the box by object-space bounds under `model`, seen by `camera` on an image of `size`.
    void Add(const eng::Camera& camera, eng::Vector2 size, const eng::Matrix4& model, eng::Vector3 min,
             eng::Vector3 max);
    // Widens the box by the meshes of every renderer of `object` and its children.
    void AddRenderers(const eng::Camera& camera, eng::Vector2 size, eng::GameObject* object);
};

// Writes one line of JSON to standard output: {"name":"...","box":[x0,y0,x1,y1]}.
void PrintBox(const std::string& name, const ScreenBox& box);

}  // namespace crtest
