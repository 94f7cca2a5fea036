#include "platform/render/gl_textures.h"

#include <string_view>

#include "platform/render/sprite_kit.h"
#include "platform/render/text_renderer.h"

namespace eng {

namespace {

uint64_t PixelKey(const SpriteImage& s) {
    const std::string_view bytes(reinterpret_cast<const char*>(s.rgba.data()), s.rgba.size());
    const uint64_t h = std::hash<std::string_view>{}(bytes);
    return h ^ (static_cast<uint64_t>(s.width) << 40) ^ (static_cast<uint64_t>(s.height) << 20);
}

}  // namespace

GLuint NewTexture(int channels, int w, int h, const void* pixels) {
    static constexpr GLint kInternal[] = {GL_R8, GL_RG8, GL_RGB8, GL_RGBA8};
    static constexpr GLenum kFormat[] = {GL_RED, GL_RG, GL_RGB, GL_RGBA};
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, kInternal[channels - 1], w, h, 0, kFormat[channels - 1], GL_UNSIGNED_BYTE,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

GLTextures::GLTextures() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = NewTexture(4, 1, 1, white);
}

GLTextures::~GLTextures() {
    glDeleteTextures(1, &white_);
    for (AtlasTexture& a : atlases_) glDeleteTextures(1, &a.id);
    for (auto& [key, s] : shared_) glDeleteTextures(1, &s.id);
}

GLuint GLTextures::Atlas(TextRenderer& text, bool outlines, float& scale) {
    const GlyphAtlas& atlas = outlines ? text.outlineAtlas() : text.atlas();
    AtlasTexture& t = atlases_[outlines ? 1 : 0];
    scale = static_cast<float>(GlyphAtlas::kSize) / static_cast<float>(atlas.height());
    if (t.id && t.version == atlas.version()) return t.id;
    if (t.height != atlas.height()) {
        // Grown (or new): the texture is made anew at the atlas's height with all its texels.
        glDeleteTextures(1, &t.id);
        t.id = NewTexture(atlas.channels(), atlas.width(), atlas.height(), atlas.texels().data());
        t.height = atlas.height();
        t.bytes = atlas.texels().size();
    } else if (atlas.dirtyTop() < atlas.dirtyBottom()) {
        // Only the rows that changed: new glyphs land on one shelf.
        static constexpr GLenum kFormat[] = {GL_RED, GL_RG};
        glBindTexture(GL_TEXTURE_2D, t.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.dirtyTop(), atlas.width(),
                        atlas.dirtyBottom() - atlas.dirtyTop(), kFormat[atlas.channels() - 1],
                        GL_UNSIGNED_BYTE, atlas.At(0, atlas.dirtyTop()));
    }
    t.version = atlas.version();
    text.AtlasUploaded(outlines);
    return t.id;
}

GLuint GLTextures::Sprite(const SpriteImage& image, SpriteKit& kit) {
    auto [it, added] = sprites_.try_emplace(&image);
    Uploaded& u = it->second;
    if (!added && u.imageId == image.id) return shared_[u.pixels].id;
    // New, or drawn again into the same image: the texture of its old pixels loses a user.
    if (!added) Drop(u.pixels);
    if (image.rgba.empty()) {
        sprites_.erase(it);
        return white_;
    }
    u.imageId = image.id;
    u.pixels = PixelKey(image);
    Shared& s = shared_[u.pixels];
    if (!s.id) {
        s.id = NewTexture(4, image.width, image.height, image.rgba.data());
        s.bytes = image.rgba.size();
    }
    ++s.users;
    kit.ReleasePixels(image);
    return s.id;
}

size_t GLTextures::bytes() const {
    size_t sum = 4;  // the white texel
    for (const AtlasTexture& a : atlases_) sum += a.bytes;
    for (const auto& [key, s] : shared_) sum += s.bytes;
    return sum;
}

void GLTextures::Drop(uint64_t pixels) {
    auto it = shared_.find(pixels);
    if (it == shared_.end() || --it->second.users > 0) return;
    glDeleteTextures(1, &it->second.id);
    shared_.erase(it);
}

}  // namespace eng
