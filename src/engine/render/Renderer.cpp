/*
 * Turns the scene into a finished picture once per Draw call: the textures are brought up to date,
 * the draw lists are gathered, and meshes and quads are uploaded and drawn in layers. The map goes
 * into a multisampled target first and is resolved into the single-sampled picture, on which all
 * later layers are drawn. Both targets and the one vertex buffer live in Parts, and the drawing
 * steps hand OpenGL state on to each other, so their order matters. CopyToWindow and SavePng only
 * read the picture that the last Draw left behind.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/render/DrawLists.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

inline namespace engine {
namespace {

constexpr const char* MeshVertexShader = R"(
    uniform mat4 projection;
    layout(location = 0) in vec4 position;
    layout(location = 1) in vec4 cornerColor;
    out vec4 color;
    void main() { color = cornerColor; gl_Position = projection * position; })";
constexpr const char* MeshFragmentShader = R"(
    in vec4 color;
    out vec4 result;
    void main() { result = color; })";
// Depth is flattened to 0 while w is kept, so uv is still interpolated in perspective. The third
// part of cornerUv is the vertex's gleam, which Upload reads along with uv. A flat colour is taken
// from one corner of each triangle, not blended between them.
constexpr const char* QuadVertexShader = R"(
    layout(location = 0) in vec4 position;
    layout(location = 1) in vec4 cornerColor;
    layout(location = 2) in vec3 cornerUv;
    flat out vec4 color;
    out vec3 uv;
    void main() { color = cornerColor; uv = cornerUv; gl_Position = vec4(position.xy, 0.0, position.w); })";
constexpr const char* QuadFragmentShader = R"(
    uniform sampler2D picture;
    flat in vec4 color;
    in vec3 uv;
    out vec4 result;
    void main() { result = texture(picture, uv.xy) * color; })";
// Blends towards result.aaa, which is white at the pixel's own premultiplied alpha, so clear
// pixels stay clear. With uv.z at 0 the share of white is 0.7, at 0.65 it is 0.35, and from 1
// outwards it is 0.
constexpr const char* ShimmerFragmentShader = R"(
    uniform sampler2D picture;
    flat in vec4 color;
    in vec3 uv;
    out vec4 result;
    void main() {
        result = texture(picture, uv.xy) * color;
        result.rgb = mix(result.rgb, result.aaa, 0.7 * smoothstep(0.0, 0.7, 1.0 - abs(uv.z)));
    })";

class Program {
public:
    const GLuint id = glCreateProgram();

    Program(const char* vertexSource, const char* fragmentSource) {
        Attach(GL_VERTEX_SHADER, vertexSource);
        Attach(GL_FRAGMENT_SHADER, fragmentSource);
        // Compile results are not asked for one by one: a shader that failed to compile makes the
        // link fail too, and the check below throws.
        glLinkProgram(id);
        GLint linked = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &linked);
        if (!linked) throw std::runtime_error("the graphics driver refused the game's shaders");
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

private:
    void Attach(GLenum kind, const char* source) const {
        // The version must be on the very first line, and the sources above begin with a line
        // break, so this heading is passed as a string before them.
        const std::array<const char*, 2> lines{"#version 300 es\nprecision highp float;\n", source};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, lines.size(), lines.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
};

// Colour and depth to draw into.
class Target {
public:
    GLuint framebuffer = 0;

    // With 0 samples the buffers are ordinary ones. The new framebuffer is left bound.
    Target(glm::ivec2 size, int samples) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(buffers.size(), buffers.data());
        const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
        };
        attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(buffers.size(), buffers.data());
    }

private:
    std::array<GLuint, 2> buffers{};
};

// Copies colour but not depth, and leaves `to` bound for drawing. A multisampled source allows no
// shift, so `at` must stay at zero for it.
void Copy(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 at = {0, 0}) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Clear(GLuint framebuffer, Color color, GLbitfield more = 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | more);
}

template <class Vertex>
void Upload(const std::vector<Vertex>& vertices) {
    // Fills whichever buffer is bound, which is the one that Renderer's constructor bound. Each
    // call replaces the earlier vertices, so they must be drawn before the next upload.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    const auto describe = [](GLuint place, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(place);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        glVertexAttribPointer(place, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, sizeof(Vertex::position) / sizeof(float), GL_FLOAT, offsetof(Vertex, position));
    describe(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // gleam lies straight after uv in Painter::Vertex, so three floats from uv take in both. Mesh
    // vertices have no uv, and the array that the quads enabled is switched off for them.
    if constexpr (requires { &Vertex::uv; })
        describe(2, 3, GL_FLOAT, offsetof(Vertex, uv));
    else
        glDisableVertexAttribArray(2);
}

}

struct Renderer::Parts {
    static constexpr int MapSamples = 4;

    Program meshProgram{MeshVertexShader, MeshFragmentShader};
    Program quadProgram{QuadVertexShader, QuadFragmentShader};
    Program shimmerProgram{QuadVertexShader, ShimmerFragmentShader};
    GLuint vertexBuffer = 0;
    glm::ivec2 size{0};
    // Only the map's edges need smoothing; sprites and glyphs bring their own.
    std::optional<Target> map, picture;
    // Must stay above `lists`, which is built with a reference to it.
    Textures textures;
    DrawLists lists{textures};
    Statistics statistics;
    std::size_t preparedPanels = 0;

    // A few in each of the first frames, behind the loading screen, so that no screen stutters when it first opens.
    void PrepareSomePanels() {
        constexpr int PanelsPerFrame = 2;
        if (!Canvas::Instance) return;
        const auto& panels = Canvas::Instance->GetNode().ChildNodes();
        // Goes on where the last frame stopped, so five panels take three frames: two, two and
        // one. HasRoomToSpare looks at the atlas's last shelf, which exists only after BeginFrame.
        for (int i = 0; i < PanelsPerFrame && preparedPanels < panels.size() && textures.HasRoomToSpare(); ++i)
            PrepareToDraw(*panels[preparedPanels++], textures);
    }

    void DrawTriangles(int firstVertex, int vertexCount) {
        glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
        ++statistics.drawCalls;
        statistics.triangles += vertexCount / 3;
    }

    void Draw(const MeshList& meshes) {
        glUseProgram(meshProgram.id);
        glUniformMatrix4fv(glGetUniformLocation(meshProgram.id, "projection"), 1, GL_FALSE, &lists.projection[0].x);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        // Solid meshes are drawn first, unblended and writing depth. Blended ones are then tested
        // against that depth without writing their own, so they do not hide each other. The switch
        // stands outside the check for empty lists, so it also happens when there is nothing
        // solid.
        for (const auto* vertices : {&meshes.solid, &meshes.blended}) {
            if (!vertices->empty()) {
                Upload(*vertices);
                DrawTriangles(0, int(vertices->size()));
            }
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        }
        // glClear obeys the depth mask, so leaving it off would turn the next clearing of depth
        // into nothing.
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
    }

    void Draw(const Painter& painter) {
        if (painter.vertices.empty()) return;
        Upload(painter.vertices);
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        int first = 0;
        for (const auto& batch : painter.batches) {
            // Both edges are rounded, not the width, so clips that share an edge meet without a
            // gap. On a screen 1920 wide, a clip from -0.5 to 0.5 runs from pixel 480 to 1440.
            const glm::ivec2 from = glm::round((batch.clip.min + 1.0f) / 2.0f * Vec2(size));
            const glm::ivec2 to = glm::round((batch.clip.max + 1.0f) / 2.0f * Vec2(size));
            glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
            glUseProgram(batch.shimmers ? shimmerProgram.id : quadProgram.id);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            // Batches lie back to back in the vertices: after one of 6 vertices, the next starts
            // at 6. Their counts must therefore follow the order in which the vertices were added.
            DrawTriangles(std::exchange(first, first + batch.vertexCount), batch.vertexCount);
        }
        // The scissor would also cut later clears and copies.
        glDisable(GL_SCISSOR_TEST);
    }
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {
    glGenBuffers(1, &parts->vertexBuffer);
    // Stays bound from here on, since Upload never binds it.
    glBindBuffer(GL_ARRAY_BUFFER, parts->vertexBuffer);
    // For colours with alpha multiplied in, as Pack makes them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &parts->vertexBuffer);
}

Renderer::Statistics Renderer::Draw() {
    Parts& p = *parts;
    // The size starts at zero, so the first frame makes the targets, and later ones only when the
    // screen changes.
    if (const glm::ivec2 size = Application::ScreenSize(); std::exchange(p.size, size) != size) {
        p.map.emplace(size, Parts::MapSamples);
        p.picture.emplace(size, 0);
    }
    p.statistics = {};
    // Has to come before anything asks for a region, because it may delete textures that older
    // regions point to.
    p.textures.BeginFrame(Canvas::PixelsPerUnit());
    p.PrepareSomePanels();
    p.lists.Gather(Application::Root());

    glViewport(0, 0, p.size.x, p.size.y);
    if (p.lists.ShowsMap()) {
        Clear(p.map->framebuffer, p.lists.camera->background, GL_DEPTH_BUFFER_BIT);
        p.Draw(p.lists.mapMeshes);
        // Covers the whole picture, which is why only the other branch clears it. The picture is
        // now bound, and everything below lands in it.
        Copy(p.map->framebuffer, p.picture->framebuffer, p.size);
    } else {
        Clear(p.picture->framebuffer, Color::Black());
    }
    p.Draw(p.lists.mapGraphics);
    p.Draw(p.lists.interface);
    if (const MeshList& overlay = p.lists.overlayMeshes; !overlay.solid.empty() || !overlay.blended.empty()) {
        // The picture's depth was not filled by the copy, so it is cleared here. Overlay meshes
        // then hide only one another and stand in front of all that is drawn so far.
        glClear(GL_DEPTH_BUFFER_BIT);
        p.Draw(overlay);
    }
    p.Draw(p.lists.overlayGraphics);
    return p.statistics;
}

void Renderer::CopyToWindow(int width, int height) const {
    const glm::ivec2 window(width, height);
    if (window != parts->size) Clear(0, Color::Black());
    // A window of 2000 by 1200 shows a picture of 1920 by 1080 at 40, 60. In a smaller window the
    // offset is negative and the edges are cut off.
    Copy(parts->picture->framebuffer, 0, parts->size, (window - parts->size) / 2);
}

void Renderer::Finish() {
    glFinish();
}

bool Renderer::SavePng(const std::string& file) const {
    const glm::ivec2 size = parts->size;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, parts->picture->framebuffer);
    auto* row = static_cast<std::uint8_t*>(surface->pixels);
    // OpenGL counts rows from the bottom and the surface from the top, so the last row is read
    // first. Stepping by pitch allows for padding at the end of rows.
    for (int y = size.y - 1; y >= 0; --y, row += surface->pitch)
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
    return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}
