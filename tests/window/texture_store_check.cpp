// Checks with a real GL context what the OpenGL back end's textures keep and give back: a sprite texture
// no frame draws is packed away and comes back texel for texel when drawn again, while one drawn every
// frame stays; an outline atlas that lets go of its uploaded rows still has every texel in its texture
// after growing, as an atlas holding all its rows would. `texture_store_check`, under xvfb-run; prints
// what differs and exits non-zero on a fault.
#include <cstdio>
#include <string>
#include <vector>

#include "gl_window.h"
#include "platform/render/gl_textures.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/text_renderer.h"

namespace {

using namespace eng;

std::vector<uint8_t> ReadBack(GLuint texture, GLenum format, size_t bytes) {
    std::vector<uint8_t> texels(bytes);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

SpriteImage Pattern(int w, int h, uint64_t id) {
    SpriteImage image;
    image.width = w, image.height = h, image.id = id;
    for (int i = 0; i < w * h * 4; ++i) image.rgba.push_back(static_cast<uint8_t>(i * 7 + i / 13));
    return image;
}

bool IdleSpritesComeBackWhole() {
    GLTextures textures;
    SpriteKit kit;
    const SpriteImage idle = Pattern(40, 30, 1), busy = Pattern(16, 16, 2);
    textures.BeginFrame();
    textures.Sprite(idle, kit);
    for (int i = 0; i < GLTextures::kIdleFrames + 5; ++i) {
        textures.BeginFrame();
        textures.Sprite(busy, kit);
    }
    const size_t held = 4 + busy.rgba.size();  // the white texel and the sprite drawn every frame
    if (textures.packedBytes() == 0 || textures.bytes() != held) {
        std::printf("the idle sprite was not packed away: %zu bytes held, %zu packed\n", textures.bytes(),
                    textures.packedBytes());
        return false;
    }
    const GLuint back = textures.Sprite(idle, kit);
    if (ReadBack(back, GL_RGBA, idle.rgba.size()) != idle.rgba || textures.packedBytes() != 0 ||
        textures.bytes() != held + idle.rgba.size()) {
        std::printf("the idle sprite did not come back as it was\n");
        return false;
    }
    return true;
}

bool OutlinesKeepTheirTexelsOnTheGpu() {
    std::string error;
    auto uploaded = TextRenderer::Open(&error), kept = TextRenderer::Open(&error);
    if (!uploaded || !kept) return std::printf("no font: %s\n", error.c_str()), false;
    GLTextures textures;
    TextLayoutRequest r;
    r.text = "卡牌竞技场金币钻石奖励升级关卡怪兽宝箱";
    r.boxSize = {4000, 400};
    r.outlineWidth = 3;
    float scale = 1;
    GLuint texture = 0;
    // Sizes enough for several shelves and growths, each uploaded before the next as frames would.
    for (int px = 20; px <= 96; px += 4) {
        r.fontSize = static_cast<float>(px);
        uploaded->Layout(r);
        kept->Layout(r);
        texture = textures.Atlas(*uploaded, true, scale);
    }
    const GlyphAtlas &a = uploaded->outlineAtlas(), &b = kept->outlineAtlas();
    std::printf("outline atlas: %d rows, this side holds them from row %d\n", a.height(), a.heldTop());
    if (a.heldTop() == 0 || a.height() != b.height() || b.heldTop() != 0 ||
        a.height() <= GlyphAtlas::kStartHeight) {
        std::printf("no rows were let go after growing, or the atlases differ in height\n");
        return false;
    }
    if (ReadBack(texture, GL_RG, b.texels().size()) != b.texels()) {
        std::printf("the texture lost texels of the rows let go\n");
        return false;
    }
    return true;
}

}  // namespace

int main() {
    crtest::GLWindow window("texture check", 64, 64);
    if (!window.ok()) return std::printf("%s\n", window.error().c_str()), 2;
    const bool sprites = IdleSpritesComeBackWhole();
    const bool outlines = OutlinesKeepTheirTexelsOnTheGpu();
    return sprites && outlines ? 0 : 1;
}
