#pragma once
// The OpenGL 3.3 core back end. Create it with the window's GL context current; it draws into the default
// framebuffer and reads pixels back from it for screenshots.
#include <map>
#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace eng {

class GLRenderer : public Renderer {
public:
    // Null with `error` set when the context lacks OpenGL 3.3 or a shader does not build.
    static std::unique_ptr<GLRenderer> Create(std::unique_ptr<TextRenderer> text, std::string* error);
    ~GLRenderer() override;

    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    // Clears the whole target (the letterbox bars) before a frame.
    void ClearTarget(int width, int height);
    // Texel bytes of the textures it holds (sprites and glyph atlases).
    size_t textureBytes() const;

protected:
    void Draw(const DrawList& frame, const Rect& viewport) override;

private:
    struct Impl;
    explicit GLRenderer(std::unique_ptr<TextRenderer> text);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
