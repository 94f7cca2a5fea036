#pragma once
// The textures of the OpenGL back end: the white texel, the two glyph atlases (changed rows uploaded, the
// texture made anew when its atlas grew) and the sprites. A sprite is uploaded on first use; sprites with
// equal pixels share one texture, and once a sprite's pixels are on the GPU the kit lets go of its copy
// (see SpriteKit::ReleasePixels). A sprite texture no frame has drawn for kIdleFrames is let go, its
// texels kept packed (a software rasteriser holds every texture in this process's memory), and made again
// from them when the sprite is drawn again: what a screen shows once stays cheap to show again, and screens
// left behind cost little. Made and used with the GL context current.
#include <cstdint>
#include <unordered_map>

#include "platform/render/packed_texels.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace eng {

class GlyphAtlas;
class SpriteKit;
struct SpriteImage;
class TextRenderer;

class GLTextures {
public:
    GLTextures();
    ~GLTextures();
    GLTextures(const GLTextures&) = delete;
    GLTextures& operator=(const GLTextures&) = delete;

    static constexpr int kIdleFrames = 120;  // two seconds at 60 frames a second

    // Starts a frame: at most one sprite texture idle for longer than kIdleFrames is packed away, so no
    // frame pays for many.
    void BeginFrame();
    GLuint white() const { return white_; }
    // The glyph or outline atlas of `text`, its changed rows uploaded; `scale` is what v (in units of
    // GlyphAtlas::kSize rows) is multiplied by to address the texture.
    GLuint Atlas(TextRenderer& text, bool outlines, float& scale);
    // The texture of a sprite the kit drew (`kit` lets go of its pixels once they are uploaded).
    GLuint Sprite(const SpriteImage& image, SpriteKit& kit);
    size_t spriteTextures() const { return shared_.size(); }
    // Texel bytes of the textures held now (packed ones not counted), and the bytes of the packed ones.
    size_t bytes() const;
    size_t packedBytes() const;

private:
    struct AtlasTexture {
        GLuint id = 0;
        int height = 0;
        size_t bytes = 0;
        uint64_t version = 0;
    };
    struct Shared {
        GLuint id = 0;  // 0 while packed
        int users = 0;
        int width = 0, height = 0;
        int lastDrawn = 0;  // the frame
        PackedTexels packed;
    };
    struct Uploaded {
        uint64_t imageId = 0;
        uint64_t pixels = 0;  // the key of its texture in shared_
    };
    GLuint Use(Shared& s);
    void Pack(Shared& s);
    void Drop(uint64_t pixels);

    GLuint white_ = 0;
    int frame_ = 0;
    AtlasTexture atlases_[2];
    std::unordered_map<const SpriteImage*, Uploaded> sprites_;
    std::unordered_map<uint64_t, Shared> shared_;  // by a hash of size and pixels
};

// A texture of w x h texels with 1, 2 or 4 channels, linear filtering, clamped at the edges.
GLuint NewTexture(int channels, int w, int h, const void* pixels);

}  // namespace eng
