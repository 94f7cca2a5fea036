#include "platform/render/gl_renderer.h"

#include "platform/render/gl_stream_buffer.h"
#include "platform/render/gl_textures.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/mesh_batcher.h"
#include "platform/render/sprite_kit.h"

namespace eng {

namespace {

// Diffuse light is worked out per vertex: with no highlight to keep sharp it looks the same as per pixel
// on these smooth shapes, and a software rasteriser shades several times faster.
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProj;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 c = aColor;
    if (uLit != 0) {
        float d = max(dot(normalize(aNormalMatrix * aNormal), -uLightDir), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    vColor = c;
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    gl_Position = uViewProj * aModel * vec4(aPos, 1.0);
})";

// Merged meshes come already placed in the world with unit normals: no model or normal matrix to apply.
const char* kWorldVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProj;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 c = aColor;
    if (uLit != 0) c.rgb *= uAmbient + uLightColor * max(dot(aNormal, -uLightDir), 0.0);
    vColor = c;
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    gl_Position = uViewProj * vec4(aPos, 1.0);
})";

// Untextured meshes have a program of their own: behind a uniform choice a software rasteriser still
// fetches the texture for every pixel.
const char* kMeshPlainFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
})";

// The light is already in vColor, so the texel is multiplied by the lit tint, alpha included.
const char* kMeshTexturedFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTex, vUv);
})";

// Passes v through unchanged, where the mesh shaders turn 0.25 into 0.75. Quads therefore have to
// bring coordinates in which v = 0 is the first row of the uploaded pixels.
const char* kFlatVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uMvp * vec4(aPos, 1.0);
})";

// The screen and world quads come in three looks, each its own program: a software rasteriser runs every
// line of a shader for every pixel, branches on uniforms included, and untextured quads (panel dims,
// bars) then skip the texture fetch altogether.
const char* kFlatSpriteFs = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTex, vUv);
})";

// Declares no uTex, so the look-up in Create yields -1 and DrawStream leaves the sampler alone.
const char* kFlatPlainFs = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = vColor;
})";

// The glyph atlas: a glyph's coverage. Its v counts GlyphAtlas::kSize rows; uAtlasScale turns it into the
// coordinates of the atlas as high as it has grown.
const char* kFlatGlyphFs = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
uniform float uAtlasScale;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTex, vec2(vUv.x, vUv.y * uAtlasScale)).r);
})";

// The outline atlas: r and g an outline baked from offset copies of alpha vColor.a stacked over each other
// (see glyph_outline.h).
const char* kFlatOutlineFs = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
uniform float uAtlasScale;
out vec4 fragColor;
void main() {
    vec2 t = texture(uTex, vec2(vUv.x, vUv.y * uAtlasScale)).rg;
    float n = 8.0 * t.g / max(t.r, 1.0 / 255.0);
    float outline = t.r > 0.0 ? 1.0 - pow(max(1.0 - vColor.a * t.r, 1e-6), n) : 0.0;
    fragColor = vec4(vColor.rgb, outline);
})";

// Returns 0 on failure and appends the driver's message to the log, cut to 1023 characters by the
// buffer. On success the caller owns the shader.
GLuint Compile(GLenum type, const char* src, std::string& log) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[1024];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log += buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(const char* vs, const char* fs, std::string& log) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, log), f = Compile(GL_FRAGMENT_SHADER, fs, log);
    if (!v || !f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // A linked program needs its shaders no more; attached, the driver would keep their compiled code.
    glDetachShader(p, v);
    glDetachShader(p, f);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[1024];
        glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
        log += buf;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace

struct GLRenderer::Impl {
    // Mesh programs: instanced plain, instanced textured, merged plain, merged textured.
    struct MeshProgram {
        // A location stays -1 when the program lacks that uniform, as uTex does in the plain
        // programs; the code tests for it before setting the sampler.
        GLuint id = 0;
        GLint uViewProj = -1, uLit = -1, uLightDir = -1, uLightColor = -1, uAmbient = -1, uTex = -1;
    };
    MeshProgram mesh[4];
    uint64_t mergedVersion = 0;  // of the batcher's merged stream in the buffers
    // Flat programs by look: sprite, plain, glyphs, outlines.
    struct FlatProgram {
        GLuint id = 0;
        GLint uMvp = -1, uTex = -1, uAtlasScale = -1;
    };
    FlatProgram flat[4];
    static int FlatLook(const TextureRef& t) {
        switch (t.kind) {
            case TextureRef::Kind::White:
                return 1;
            case TextureRef::Kind::Glyphs:
                return 2;
            case TextureRef::Kind::Outlines:
                return 3;
            default:
                return 0;
        }
    }
    // The world's quads and the UI, each in buffers of its own: the UI's are written while the world's may
    // still be read.
    struct Stream {
        GLuint vao = 0;
        GLStreamBuffer vertices, indices;
    };
    Stream streams[2];
    GLStreamBuffer instanceVbo;
    GLuint mergedVao = 0, mergedVbo = 0, mergedEbo = 0;
    // What one instance of a mesh reads, as the vertex arrays lay it out.
    struct InstanceData {
        float model[16];
        float normal[9];
        float color[4];
    };
    MeshBatcher batcher;
    std::vector<InstanceData> instanceData;
    std::unique_ptr<GLTextures> textures;
    TextRenderer* text = nullptr;  // the atlases' owner, told when their rows are uploaded
    SpriteKit* kit = nullptr;      // the sprites' owner, told when their pixels are uploaded
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        uint64_t version = 0;
        GLsizei count = 0;
        int lastUsed = 0;
    };
    std::unordered_map<uint64_t, GpuMesh> meshes;
    int frame = 0;
    Rect viewport;

    ~Impl() {
        for (auto& [id, m] : meshes) Free(m);
        textures.reset();
        for (Stream& st : streams) {
            st.vertices.Delete(), st.indices.Delete();
            glDeleteVertexArrays(1, &st.vao);
        }
        instanceVbo.Delete();
        glDeleteBuffers(1, &mergedVbo);
        glDeleteBuffers(1, &mergedEbo);
        glDeleteVertexArrays(1, &mergedVao);
        for (const MeshProgram& p : mesh) glDeleteProgram(p.id);
        for (const FlatProgram& p : flat) glDeleteProgram(p.id);
    }
    static void Free(GpuMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }

    // The texture a batch samples; for an atlas, the program in use learns the atlas's scale.
    GLuint Texture(const TextureRef& ref, int look) {
        switch (ref.kind) {
            case TextureRef::Kind::White:
                return textures->white();
            case TextureRef::Kind::Glyphs:
            case TextureRef::Kind::Outlines: {
                if (!text) return textures->white();
                float scale = 1;
                GLuint t = textures->Atlas(*text, ref.kind == TextureRef::Kind::Outlines, scale);
                glUniform1f(flat[look].uAtlasScale, scale);
                return t;
            }
            case TextureRef::Kind::Sprite:
                return ref.sprite ? textures->Sprite(*ref.sprite, *kit) : textures->white();
        }
        return textures->white();
    }

    // Returns the GPU copy of a mesh, rebuilding the buffers only when the mesh's version differs
    // from the stored one. Each call also marks the mesh as used in this frame, which keeps the
    // clean-up in Draw from freeing it.
    GpuMesh& Upload(const Mesh& mesh) {
        GpuMesh& g = meshes[mesh.id()];
        g.lastUsed = frame;
        if (g.vao && g.version == mesh.version()) return g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
        }
        std::vector<float> data;
        data.reserve(mesh.vertices.size() * 8);
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            // Normals and UVs may be shorter than the vertices; the gap is filled with an upward
            // normal and a zero UV, so the stride stays at 8 floats.
            Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
            Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0);
            data.insert(data.end(), {mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z, n.x, n.y,
                                     n.z, uv.x, uv.y});
        }
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        // The element buffer binding belongs to the bound vertex array, so drawing later needs
        // only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(uint32_t)), mesh.triangles.data(),
                     GL_STATIC_DRAW);
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        g.version = mesh.version();
        // The index count of the whole mesh, used by DrawMeshes for batches that name no index
        // range.
        g.count = static_cast<GLsizei>(mesh.triangles.size());
        return g;
    }

    // Points the per-instance attributes of a mesh's vertex array at `first` in the instance buffer.
    void BindInstances(GLuint vao, size_t first) {
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo.id);
        const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
        const size_t base = first * sizeof(InstanceData);
        auto attrib = [&](GLuint loc, GLint size, size_t offset) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + offset));
            glVertexAttribDivisor(loc, 1);
        };
        for (GLuint k = 0; k < 4; ++k)
            attrib(3 + k, 4, offsetof(InstanceData, model) + k * 4 * sizeof(float));
        for (GLuint k = 0; k < 3; ++k)
            attrib(7 + k, 3, offsetof(InstanceData, normal) + k * 3 * sizeof(float));
        attrib(10, 4, offsetof(InstanceData, color));
    }

    void DrawMeshes(const DrawList& f);
    void UploadFrameMeshes();

    void DrawStream(const TriangleStream& s, Stream& buffers, const Matrix4& mvp) {
        if (s.indices.empty()) return;
        for (const FlatProgram& p : flat) {
            glUseProgram(p.id);
            glUniformMatrix4fv(p.uMvp, 1, GL_FALSE, glm::value_ptr(mvp));
            if (p.uTex >= 0) glUniform1i(p.uTex, 0);
        }
        int look = 3;  // the outline program is in use
        glBindVertexArray(buffers.vao);
        buffers.vertices.Fill(GL_ARRAY_BUFFER, s.vertices.size() * sizeof(Vertex2D), s.vertices.data());
        buffers.indices.Fill(GL_ELEMENT_ARRAY_BUFFER, s.indices.size() * sizeof(uint32_t), s.indices.data());
        glActiveTexture(GL_TEXTURE0);
        for (const Batch& b : s.batches) {
            if (b.indexCount == 0) continue;
            if (b.clip) {
                Rect c = *b.clip;
                glScissor(static_cast<GLint>(viewport.x + std::floor(c.x)),
                          static_cast<GLint>(viewport.y + std::floor(c.y)),
                          static_cast<GLsizei>(std::max(0.f, std::ceil(c.width))),
                          static_cast<GLsizei>(std::max(0.f, std::ceil(c.height))));
            } else {
                glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
                          static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
            }
            if (int l = FlatLook(b.texture); l != look) glUseProgram(flat[look = l].id);
            if (look != 1) glBindTexture(GL_TEXTURE_2D, Texture(b.texture, look));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
        }
    }
};

// Makes no GL calls; the object can draw only after Create has filled Impl.
GLRenderer::GLRenderer(std::unique_ptr<TextRenderer> text)
    : Renderer(std::move(text)), impl_(std::make_unique<Impl>()) {}

GLRenderer::~GLRenderer() = default;

std::unique_ptr<GLRenderer> GLRenderer::Create(std::unique_ptr<TextRenderer> text, std::string* error) {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major * 10 + minor < 33) {
        if (error)
            *error = "OpenGL 3.3 is needed, the context offers " + std::to_string(major) + "." +
                     std::to_string(minor);
        return nullptr;
    }
    std::unique_ptr<GLRenderer> r(new GLRenderer(std::move(text)));
    Impl& g = *r->impl_;
    std::string log;
    const char* flatFs[4] = {kFlatSpriteFs, kFlatPlainFs, kFlatGlyphFs, kFlatOutlineFs};
    const char* meshFs[2] = {kMeshPlainFs, kMeshTexturedFs};
    bool linked = true;
    for (int i = 0; i < 4; ++i) {
        Impl::MeshProgram& m = g.mesh[i];
        m.id = Link(i < 2 ? kMeshVs : kWorldVs, meshFs[i % 2], log);
        m.uViewProj = glGetUniformLocation(m.id, "uViewProj");
        m.uLit = glGetUniformLocation(m.id, "uLit");
        m.uLightDir = glGetUniformLocation(m.id, "uLightDir");
        m.uLightColor = glGetUniformLocation(m.id, "uLightColor");
        m.uAmbient = glGetUniformLocation(m.id, "uAmbient");
        m.uTex = glGetUniformLocation(m.id, "uTex");
        linked = linked && m.id != 0;
    }
    for (int i = 0; i < 4; ++i) {
        g.flat[i].id = Link(kFlatVs, flatFs[i], log);
        g.flat[i].uMvp = glGetUniformLocation(g.flat[i].id, "uMvp");
        g.flat[i].uTex = glGetUniformLocation(g.flat[i].id, "uTex");
        g.flat[i].uAtlasScale = glGetUniformLocation(g.flat[i].id, "uAtlasScale");
        linked = linked && g.flat[i].id != 0;
    }
    // Every program is built: the compiler's built-in functions can go (they come back if ever needed).
    glReleaseShaderCompiler();
    if (!linked) {
        if (error) *error = "shader build failed: " + log;
        return nullptr;
    }

    g.textures = std::make_unique<GLTextures>();
    g.text = r->text();
    g.kit = &r->sprites();

    g.instanceVbo.Create();
    glGenVertexArrays(1, &g.mergedVao);
    glGenBuffers(1, &g.mergedVbo);
    glGenBuffers(1, &g.mergedEbo);
    glBindVertexArray(g.mergedVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.mergedVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.mergedEbo);
    {
        const GLsizei stride = sizeof(WorldVertex);
        auto attrib = [&](GLuint loc, GLint size, size_t offset) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        };
        attrib(0, 3, offsetof(WorldVertex, position));
        attrib(1, 3, offsetof(WorldVertex, normal));
        attrib(2, 2, offsetof(WorldVertex, uv));
        attrib(10, 4, offsetof(WorldVertex, color));
    }
    for (Impl::Stream& st : g.streams) {
        glGenVertexArrays(1, &st.vao);
        st.vertices.Create(), st.indices.Create();
        glBindVertexArray(st.vao);
        glBindBuffer(GL_ARRAY_BUFFER, st.vertices.id);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st.indices.id);
        const GLsizei stride = sizeof(Vertex2D);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex2D, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex2D, color)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    }
    glBindVertexArray(0);
    return r;
}

void GLRenderer::Impl::DrawMeshes(const DrawList& f) {
    batcher.Build(f, viewport.height);
    if (batcher.batches().empty()) return;
    UploadFrameMeshes();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const MeshBatch& b : batcher.batches()) {
        glDepthMask(b.transparent ? GL_FALSE : GL_TRUE);
        // Mesh triangles wind counter-clockwise about their normal; a mirroring transform reverses that
        // (our view mirrors: +Z forward becomes GL's -Z).
        glFrontFace(b.mirrored ? GL_CW : GL_CCW);
        // Sampling the white texel costs as much as a real texture on a software rasteriser.
        const bool textured = b.texture.kind != TextureRef::Kind::White;
        const MeshProgram& program = mesh[(b.mesh ? 0 : 2) + (textured ? 1 : 0)];
        glUseProgram(program.id);
        glUniform1i(program.uLit, b.lit ? 1 : 0);
        if (textured) glBindTexture(GL_TEXTURE_2D, Texture(b.texture, 0));
        // An untextured opaque mesh has alpha 1 everywhere: blending it gives what writing it does, and
        // a software rasteriser would read every covered pixel back for nothing.
        if (b.transparent || textured)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        if (!b.mesh) {
            glBindVertexArray(mergedVao);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(b.first * sizeof(uint32_t)));
            continue;
        }
        auto& gm = Upload(*b.mesh);
        BindInstances(gm.vao, b.first);
        const GLsizei indices = b.indexCount ? static_cast<GLsizei>(b.indexCount) : gm.count;
        glDrawElementsInstanced(
            GL_TRIANGLES, indices, GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)),
            static_cast<GLsizei>(b.count));
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_BLEND);
}

void GLRenderer::Impl::UploadFrameMeshes() {
    std::vector<InstanceData>& data = instanceData;
    data.resize(batcher.instances().size());
    for (size_t i = 0; i < data.size(); ++i) {
        const MeshInstance& in = batcher.instances()[i];
        std::copy_n(glm::value_ptr(in.model), 16, data[i].model);
        std::copy_n(glm::value_ptr(in.normalMatrix), 9, data[i].normal);
        data[i].color[0] = in.color.r, data[i].color[1] = in.color.g, data[i].color[2] = in.color.b,
        data[i].color[3] = in.color.a;
    }
    instanceVbo.Fill(GL_ARRAY_BUFFER, data.size() * sizeof(InstanceData), data.data());
    // A merged stream equal to the last frame's is in the buffers already.
    if (batcher.indices().empty() || batcher.mergedVersion() == mergedVersion) return;
    mergedVersion = batcher.mergedVersion();
    glBindVertexArray(mergedVao);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batcher.vertices().size() * sizeof(WorldVertex)),
                 batcher.vertices().data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergedEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batcher.indices().size() * sizeof(uint32_t)),
                 batcher.indices().data(), GL_DYNAMIC_DRAW);
}

size_t GLRenderer::textureBytes() const {
    return impl_->textures ? impl_->textures->bytes() : 0;
}

// Clears the whole target, not just a viewport. glClear obeys the scissor, and a previous Draw
// leaves that test on, so it is switched off first.
void GLRenderer::ClearTarget(int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GLRenderer::Draw(const DrawList& f, const Rect& viewport) {
    Impl& g = *impl_;
    ++g.frame;
    g.textures->BeginFrame();
    g.viewport = viewport;
    auto vx = static_cast<GLint>(viewport.x), vy = static_cast<GLint>(viewport.y);
    auto vw = static_cast<GLsizei>(viewport.width), vh = static_cast<GLsizei>(viewport.height);
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    Color clear = f.hasCamera ? f.clearColor : Color(0.08f, 0.08f, 0.1f, 1);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    if (f.hasCamera) {
        Matrix4 viewProj = f.projection * f.view;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        for (const Impl::MeshProgram& m : g.mesh) {
            glUseProgram(m.id);
            glUniformMatrix4fv(m.uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniform3f(m.uLightDir, f.lightDirection.x, f.lightDirection.y, f.lightDirection.z);
            glUniform3f(m.uLightColor, f.lightColor.r, f.lightColor.g, f.lightColor.b);
            glUniform3f(m.uAmbient, f.ambient.r, f.ambient.g, f.ambient.b);
            if (m.uTex >= 0) glUniform1i(m.uTex, 0);
        }
        glActiveTexture(GL_TEXTURE0);
        g.DrawMeshes(f);
        // A software rasteriser starts filling in the meshes on its worker threads while this thread goes
        // on with the vertices of the quads and the UI.
        glFlush();
        glDepthMask(GL_FALSE);
        g.DrawStream(f.world, g.streams[0], viewProj);
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
    }
    // Screen space: pixels, origin bottom-left.
    Matrix4 ortho(1);
    ortho[0][0] = 2 / std::max(viewport.width, 1.f);
    ortho[1][1] = 2 / std::max(viewport.height, 1.f);
    ortho[2][2] = -1;
    ortho[3][0] = -1;
    ortho[3][1] = -1;
    g.DrawStream(f.ui, g.streams[1], ortho);
    glBindVertexArray(0);

    // Meshes no longer drawn for a while are released (meshes built in code come and go).
    if (g.frame % 600 == 0) {
        for (auto it = g.meshes.begin(); it != g.meshes.end();) {
            if (g.frame - it->second.lastUsed > 600) {
                Impl::Free(it->second);
                it = g.meshes.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Reads the area of the last Draw from the framebuffer bound for reading. For an empty viewport it
// returns false and leaves rgba alone, though width and height are already set.
bool GLRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    const Rect& v = impl_->viewport;
    width = static_cast<int>(v.width), height = static_cast<int>(v.height);
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
    // Rows are packed without padding, as the size of raw assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<GLint>(v.x), static_cast<GLint>(v.y), width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 raw.data());
    rgba.resize(raw.size());
    size_t row = static_cast<size_t>(width) * 4;
    // GL returns the bottom row first and the result starts at the top: with height 3, output row
    // 0 takes raw row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(&raw[static_cast<size_t>(height - 1 - y) * row], row,
                    &rgba[static_cast<size_t>(y) * row]);
    // The frame is opaque as shown; blending leaves other alphas in the buffer.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace eng
