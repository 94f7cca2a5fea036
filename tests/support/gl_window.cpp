/*
 * Brings up SDL video, a GL 3.3 core window and the renderer in stages, each kept in its own
 * member, so a failure midway leaves a message and a destructor that undoes only what came up.
 * Callers check ok() first, since drawing and saving go straight through the renderer. ScreenBox
 * projects object bounds to pixels of the same image, and PrintBox hands them to the tests.
 */
#include "gl_window.h"

#include <SDL.h>

// Must precede the GL header, which declares functions such as glFinish only when this is set.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/core.h"
#include "platform/render/render.h"

namespace crtest {

GLWindow::GLWindow(const char* title, int width, int height, Text text) : width_(width), height_(height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL);
    gl_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    std::string error;
    std::unique_ptr<eng::TextRenderer> font;
    if (text != Text::None) font = eng::TextRenderer::Open(&error);
    // A missing font stops the renderer only for Text::Required; with IfFound it is created with a
    // null font.
    if (gl_ && (font || text != Text::Required)) renderer_ = eng::GLRenderer::Create(std::move(font), &error);
    if (!renderer_) error_ = "no renderer: " + error + " " + SDL_GetError();
}

GLWindow::~GLWindow() {
    renderer_.reset();  // its buffers and textures go with the GL context
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_) SDL_Quit();
}

void GLWindow::Draw(eng::Context& ctx) {
    renderer_->ClearTarget(width_, height_);
    renderer_->Render(ctx, viewport());
}

void GLWindow::Finish() {
    glFinish();
}

bool GLWindow::SavePng(const std::string& path, std::string* error) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!renderer_->ReadPixels(px, w, h)) {
        if (error) *error = "the frame has no pixels";
        return false;
    }
    return eng::WritePng(path, w, h, px, error);
}

void ScreenBox::Add(const eng::Camera& camera, eng::Vector2 size, const eng::Matrix4& model, eng::Vector3 min,
                    eng::Vector3 max) {
    // The bits of c pick the corner: c = 5 takes max.x, min.y, max.z.
    for (int c = 0; c < 8; ++c) {
        eng::Vector3 local{c & 1 ? max.x : min.x, c & 2 ? max.y : min.y, c & 4 ? max.z : min.z};
        eng::Vector3 p = camera.WorldToScreenPoint(eng::Vector3(model * eng::Vector4(local, 1)), size);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        // Flips y to count from the top: on a 960-pixel image, 900 becomes 60.
        y0 = std::min(y0, size.y - p.y), y1 = std::max(y1, size.y - p.y);
    }
}

void ScreenBox::AddRenderers(const eng::Camera& camera, eng::Vector2 size, eng::GameObject* object) {
    for (eng::MeshRenderer* r : object->GetComponentsInChildren<eng::MeshRenderer>()) {
        if (!r->mesh) continue;
        auto [mn, mx] = r->mesh->Bounds();
        Add(camera, size, r->transform()->localToWorldMatrix(), mn, mx);
    }
}

void PrintBox(const std::string& name, const ScreenBox& box) {
    std::printf("{\"name\":\"%s\",\"box\":[%d,%d,%d,%d]}\n", name.c_str(), static_cast<int>(box.x0),
                static_cast<int>(box.y0), static_cast<int>(box.x1), static_cast<int>(box.y1));
}

}  // namespace crtest
