/*
 * Keeps the GPU copies of glyph atlases and sprites in step with their CPU sources. Sprites go
 * through two maps: the image's address leads to a pixel key, and the key to a texture counted by
 * its users, so images with equal pixels meet in one entry. BeginFrame advances the frame counter
 * that Use stamps on each sprite lookup, and their difference decides what gets packed. Atlas
 * uploads depend on the version, height and dirty rows the atlas reports.
 */
#include "platform/render/gl_textures.h"

#include <string_view>
#include <vector>

#include "platform/render/sprite_kit.h"
#include "platform/render/text_renderer.h"

namespace eng {

namespace {

// The size is mixed in because the bytes alone can't tell shapes apart: a plain 2x8 sprite and a
// plain 4x4 one both hold the same 64 bytes.
uint64_t PixelKey(const SpriteImage& s) {
    const std::string_view bytes(reinterpret_cast<const char*>(s.rgba.data()), s.rgba.size());
    const uint64_t h = std::hash<std::string_view>{}(bytes);
    return h ^ (static_cast<uint64_t>(s.width) << 40) ^ (static_cast<uint64_t>(s.height) << 20);
}

// Rows [0, rows) of texture `from` into the same rows of `to` (bound when it returns), through a read
// framebuffer; the window's own is read again afterwards.
void CopyRows(GLuint from, GLuint to, int width, int rows) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
}

}  // namespace

GLuint NewTexture(int channels, int w, int h, const void* pixels) {
    static constexpr GLint kInternal[] = {GL_R8, GL_RG8, GL_RGB8, GL_RGBA8};
    static constexpr GLenum kFormat[] = {GL_RED, GL_RG, GL_RGB, GL_RGBA};
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // GL assumes rows padded to 4 bytes by default, so a one-channel row 5 texels wide would be
    // read as 8 bytes and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, kInternal[channels - 1], w, h, 0, kFormat[channels - 1], GL_UNSIGNED_BYTE,
                 pixels);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete without this.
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
    static constexpr GLenum kFormat[] = {GL_RED, GL_RG};
    const GlyphAtlas& atlas = outlines ? text.outlineAtlas() : text.atlas();
    AtlasTexture& t = atlases_[outlines ? 1 : 0];
    // A v counted against kSize rows becomes one against the actual height: at a quarter of kSize
    // the scale is 4.
    scale = static_cast<float>(GlyphAtlas::kSize) / static_cast<float>(atlas.height());
    if (t.id && t.version == atlas.version()) return t.id;
    if (t.height != atlas.height()) {
        // Grown (or new): the texture is made anew at the atlas's height, from the rows the atlas holds
        // and the old texture's copy of those it let go.
        const GLuint old = t.id;
        // Once heldTop has moved past 0, the rows above it exist only in the old texture, so that
        // must outlive CopyRows.
        const bool held = atlas.heldTop() == 0;
        t.id = NewTexture(atlas.channels(), atlas.width(), atlas.height(),
                          held ? atlas.texels().data() : nullptr);
        if (!held) {
            CopyRows(old, t.id, atlas.width(), atlas.heldTop());
            // Relies on CopyRows leaving the new texture bound and on the unpack alignment
            // NewTexture set.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.heldTop(), atlas.width(),
                            atlas.height() - atlas.heldTop(), kFormat[atlas.channels() - 1], GL_UNSIGNED_BYTE,
                            atlas.texels().data());
        }
        glDeleteTextures(1, &old);
        t.height = atlas.height();
        t.bytes = static_cast<size_t>(atlas.width()) * atlas.height() * atlas.channels();
    } else if (atlas.dirtyTop() < atlas.dirtyBottom()) {
        // Only the rows that changed: new glyphs land on one shelf.
        glBindTexture(GL_TEXTURE_2D, t.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.dirtyTop(), atlas.width(),
                        atlas.dirtyBottom() - atlas.dirtyTop(), kFormat[atlas.channels() - 1],
                        GL_UNSIGNED_BYTE, atlas.At(0, atlas.dirtyTop()));
    }
    t.version = atlas.version();
    // Comes after the uploads, since GlyphAtlas::Uploaded resets the dirty range and can discard
    // rows they read.
    text.AtlasUploaded(outlines);
    return t.id;
}

void GLTextures::BeginFrame() {
    ++frame_;
    // A sprite last drawn in frame 10 first qualifies in frame 131; the return ends the scan after
    // one.
    for (auto& [key, s] : shared_)
        if (s.id && frame_ - s.lastDrawn > kIdleFrames) return Pack(s);
}

GLuint GLTextures::Sprite(const SpriteImage& image, SpriteKit& kit) {
    auto [it, added] = sprites_.try_emplace(&image);
    Uploaded& u = it->second;
    // Tested before the empty check below, because an uploaded image may have given up its pixels
    // while its texture lives on.
    if (!added && u.imageId == image.id) return Use(shared_[u.pixels]);
    // New, or drawn again into the same image: the texture of its old pixels loses a user.
    if (!added) Drop(u.pixels);
    if (image.rgba.empty()) {
        sprites_.erase(it);
        return white_;
    }
    u.imageId = image.id;
    u.pixels = PixelKey(image);
    Shared& s = shared_[u.pixels];
    // An entry with packed texels is left for Use to restore.
    if (!s.id && s.packed.empty()) {
        s.id = NewTexture(4, image.width, image.height, image.rgba.data());
        s.width = image.width, s.height = image.height;
    }
    ++s.users;
    kit.ReleasePixels(image);
    return Use(s);
}

GLuint GLTextures::Use(Shared& s) {
    s.lastDrawn = frame_;
    if (!s.id) {
        const std::vector<uint8_t> texels = s.packed.Unpack();
        s.id = NewTexture(4, s.width, s.height, texels.empty() ? nullptr : texels.data());
        s.packed.Clear();
    }
    return s.id;
}

void GLTextures::Pack(Shared& s) {
    std::vector<uint8_t> texels(static_cast<size_t>(s.width) * s.height * 4);
    glBindTexture(GL_TEXTURE_2D, s.id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // On failure the id stays set, so the sprite remains drawable.
    if (!s.packed.Pack(texels.data(), texels.size())) return;  // kept as it is
    glDeleteTextures(1, &s.id);
    s.id = 0;
}

size_t GLTextures::bytes() const {
    size_t sum = 4;  // the white texel
    for (const AtlasTexture& a : atlases_) sum += a.bytes;
    for (const auto& [key, s] : shared_)
        if (s.id) sum += static_cast<size_t>(s.width) * s.height * 4;
    return sum;
}

size_t GLTextures::packedBytes() const {
    size_t sum = 0;
    for (const auto& [key, s] : shared_) sum += s.packed.packedBytes();
    return sum;
}

void GLTextures::Drop(uint64_t pixels) {
    auto it = shared_.find(pixels);
    // The last user takes the entry with it, packed texels included; a packed entry's id is 0,
    // which glDeleteTextures ignores.
    if (it == shared_.end() || --it->second.users > 0) return;
    glDeleteTextures(1, &it->second.id);
    shared_.erase(it);
}

}  // namespace eng
