#include "platform/graphics/GlPainter.h"

#include "platform/Log.h"
#include "platform/graphics/GlAtlas.h"
#include "platform/graphics/GlTextures.h"
#include "platform/graphics/Picture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <span>

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

namespace zavvo {
namespace {

enum Attribute : GLuint { Position, Uv, Tint };

constexpr const char* VertexShader = R"(
    attribute highp vec2 position;
    attribute highp vec2 uv;
    attribute lowp vec4 tint;
    varying highp vec2 texel;
    varying lowp vec4 color;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        texel = uv;
        color = tint;
    })";

constexpr const char* FragmentShader = R"(
    uniform sampler2D image;
    varying highp vec2 texel;
    varying lowp vec4 color;
    void main() {
        gl_FragColor = texture2D(image, texel) * color;
    })";

constexpr std::array<GLuint, 6> QuadCorners{0, 1, 2, 0, 2, 3};

std::atomic<int> painters = 0;

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// With premultiplied colours, adding is blending something that covers nothing, so one draw call can do both.
Pixel Premultiplied(Pixel color, Blend blend) {
    const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::Alpha ? color.a : std::uint8_t{0}};
}

/// The quads of one draw call.
struct Run {
    /// Null for the atlas.
    const std::shared_ptr<const Texture>* texture;
    bool repeat;
    std::size_t firstQuad;
    /// Whether any of the quads shows its texture reduced.
    bool reduced;
    /// In pixels: left, bottom, width and height.
    std::optional<glm::ivec4> scissor;
    std::size_t quadCount = 0;
};

/// A quad as it was painted: where, with what and how.
struct PaintedQuad {
    std::array<Vertex, 4> corners;
    /// The painter keeps a weak reference to every texture of the picture that it painted last, so that another cannot
    /// take its address while the two pictures are compared.
    const Texture* texture;
    std::uint32_t textureVersion;
    bool fromAtlas;
    bool repeat;
    bool reduced;
    std::optional<glm::ivec4> scissor;

    bool operator==(const PaintedQuad&) const = default;
};

/// Left, bottom, width and height; empty when either side is 0 or less.
using Area = glm::ivec4;

Area Intersection(const Area& a, const Area& b) {
    const glm::ivec2 low = glm::max(glm::ivec2(a), glm::ivec2(b));
    const glm::ivec2 high = glm::min(glm::ivec2(a) + glm::ivec2(a.z, a.w), glm::ivec2(b) + glm::ivec2(b.z, b.w));
    return {low, glm::max(high - low, 0)};
}

bool IsEmpty(const Area& area) {
    return area.z <= 0 || area.w <= 0;
}

/// The pixels that the quad may touch, with a pixel to spare for the rounding of its edges and its texture's filter.
Area Touched(const PaintedQuad& quad, glm::vec2 pixels) {
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vertex& corner : quad.corners) {
        const glm::vec2 pixel = (corner.position + 1.f) / 2.f * pixels;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Far outside the picture is the same as at its edge, and keeps the conversion in range.
    low = glm::clamp(glm::floor(low) - 1.f, glm::vec2(-1), pixels + 1.f);
    high = glm::clamp(glm::ceil(high) + 1.f, glm::vec2(-1), pixels + 1.f);
    const Area area(glm::ivec2(low), glm::max(glm::ivec2(high) - glm::ivec2(low), 0));
    const Area whole(0, 0, glm::ivec2(pixels));
    return Intersection(quad.scissor ? Intersection(area, *quad.scissor) : area, whole);
}

Area Union(const Area& a, const Area& b) {
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    const glm::ivec2 low = glm::min(glm::ivec2(a), glm::ivec2(b));
    const glm::ivec2 high = glm::max(glm::ivec2(a) + glm::ivec2(a.z, a.w), glm::ivec2(b) + glm::ivec2(b.z, b.w));
    return {low, high - low};
}

/// Where two pictures, painted in order, may differ: quads that both begin or both end with are the same pixels in
/// both, unless a quad between them covers those, so only the pixels of the quads between need painting again.
Area Differences(std::span<const PaintedQuad> before, std::span<const PaintedQuad> now, glm::vec2 pixels) {
    std::size_t first = 0;
    while (first < before.size() && first < now.size() && before[first] == now[first])
        ++first;
    std::size_t last = 0;
    while (last < before.size() - first && last < now.size() - first &&
           before[before.size() - 1 - last] == now[now.size() - 1 - last])
        ++last;
    Area area(0);
    for (const std::span<const PaintedQuad> quads : {before, now}) {
        for (const PaintedQuad& quad : quads.subspan(first, quads.size() - first - last))
            area = Union(area, Touched(quad, pixels));
    }
    return area;
}

/// The pixels that a pass's clip leaves to it.
std::optional<glm::ivec4> Scissor(const std::optional<glm::vec4>& clip, glm::vec2 pixels) {
    if (!clip)
        return std::nullopt;
    const glm::ivec2 low = glm::round((glm::vec2(clip->x, clip->y) + 1.f) / 2.f * pixels);
    const glm::ivec2 high = glm::round((glm::vec2(clip->z, clip->w) + 1.f) / 2.f * pixels);
    return glm::ivec4(low, glm::max(high - low, 0));
}

} // namespace

class GlPainter::State : private QOpenGLFunctions {
public:
    State() {
        initializeOpenGLFunctions();
        program.addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader);
        program.addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader);
        program.bindAttributeLocation("position", Position);
        program.bindAttributeLocation("uv", Uv);
        program.bindAttributeLocation("tint", Tint);
        if (!program.link())
            Log::Error("The game cannot be drawn: {}", program.log().toStdString());
        layout.create();
        vertices.setUsagePattern(QOpenGLBuffer::StreamDraw);
        vertices.create();
        indices.create();
    }

    /// A software renderer's driver holds the textures of its last draws until it draws into a framebuffer again, which
    /// it would not do once this painter is gone: a draw that covers nothing, with no texture bound, lets them go with
    /// the copies, unless a busy machine had the driver record them in another of its frames.
    ~State() {
        if (!QOpenGLContext::currentContext() || !program.isLinked())
            return;
        const QOpenGLVertexArrayObject::Binder binder(&layout);
        program.bind();
        Upload(std::array<Vertex, 4>{});
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(QuadCorners.size()), GL_UNSIGNED_INT, nullptr);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void FreeGone() { textures.Sweep(); }

    void Paint(const Picture& picture, int width, int height, bool onlyChanges) {
        textures.Sweep();
        atlas.BeginPicture();
        const bool drawable = !picture.vertices.empty() && program.isLinked();
        staged.clear();
        runs.clear();
        if (drawable) {
            staged = picture.vertices;
            sources.resize(staged.size() / 4);
            for (const Picture::Pass& pass : picture.passes) {
                const std::optional<glm::ivec4> scissor = Scissor(pass.clip, {width, height});
                for (const Picture::Batch& batch : std::span(picture.batches).subspan(pass.firstBatch, pass.batchCount))
                    Stage(batch, pass.projection, {width, height}, scissor);
            }
        }
        Describe(picture);

        std::optional<Area> area;
        if (onlyChanges && last && last->background == picture.background && last->size == glm::ivec2(width, height)) {
            area = Differences(last->quads, painted, {width, height});
            if (IsEmpty(*area))
                return Remember(picture, width, height);
        }
        Clear(picture.background, width, height, area);
        if (drawable) {
            const QOpenGLVertexArrayObject::Binder binder(&layout);
            program.bind();
            Upload(staged);
            for (const Run& run : runs)
                Draw(run, area);
        }
        glDisable(GL_SCISSOR_TEST);
        Remember(picture, width, height);
    }

private:
    /// What was painted last, for the comparison with what comes next.
    struct Last {
        Pixel background;
        glm::ivec2 size;
        std::vector<PaintedQuad> quads;
        std::vector<std::weak_ptr<const Texture>> textures;
    };

    void Describe(const Picture& picture) {
        painted.clear();
        for (const Run& run : runs) {
            for (std::size_t index = run.firstQuad; index < run.firstQuad + run.quadCount; ++index) {
                PaintedQuad& quad = painted.emplace_back();
                std::copy_n(&staged[4 * index], 4, quad.corners.begin());
                quad.texture = sources[index];
                quad.textureVersion = sources[index]->Version();
                quad.fromAtlas = run.texture == nullptr;
                quad.repeat = run.repeat;
                quad.reduced = run.reduced;
                quad.scissor = run.scissor;
            }
        }
        pinned.clear();
        pinned.push_back(white);
        for (const Picture::Batch& batch : picture.batches)
            pinned.push_back(batch.texture);
    }

    void Remember(const Picture& picture, int width, int height) {
        if (!last)
            last.emplace();
        last->background = picture.background;
        last->size = {width, height};
        std::swap(last->quads, painted);
        std::swap(last->textures, pinned);
    }

    /// Leaves nothing of the batch's camera and paint outside its vertices, so that it can join its neighbours.
    void Stage(const Picture::Batch& batch, const glm::mat3& projection, glm::vec2 pixels,
               const std::optional<glm::ivec4>& scissor) {
        const std::shared_ptr<const Texture>& texture = batch.texture ? batch.texture : white;
        const glm::mat2 toPixels(pixels.x / 2, 0, 0, pixels.y / 2);
        for (std::size_t index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index) {
            const std::span<Vertex, 4> quad(&staged[4 * index], 4);
            for (Vertex& vertex : quad) {
                vertex.position = projection * glm::vec3(vertex.position, 1);
                vertex.color = Premultiplied(vertex.color, batch.blend);
            }
            const auto* source = !batch.repeat && atlas.Adopt(quad, texture, toPixels) ? nullptr : &texture;
            sources[index] = texture.get();
            const bool reduced = source && GlTextures::IsReduced({texture->Width(), texture->Height()}, quad, toPixels);
            if (runs.empty() || runs.back().texture != source || runs.back().scissor != scissor)
                runs.push_back({source, batch.repeat, index, false, scissor});
            runs.back().reduced |= reduced;
            ++runs.back().quadCount;
        }
    }

    void Clear(Pixel color, int width, int height, const std::optional<Area>& area) {
        for (const GLenum feature : {GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
            glDisable(feature);
        if (area) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(area->x, area->y, area->z, area->w);
        }
        glViewport(0, 0, width, height);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
    }

    void Upload(std::span<const Vertex> data) {
        vertices.bind();
        vertices.allocate(data.data(), static_cast<int>(data.size_bytes()));
        const auto describe = [&](Attribute attribute, int count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
        };
        describe(Position, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
        describe(Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

        indices.bind();
        if (data.size() / 4 > indexedQuads) {
            indexedQuads = std::bit_ceil(data.size() / 4);
            std::vector<GLuint> corners(indexedQuads * 6);
            for (GLuint i = 0; i < corners.size(); ++i)
                corners[i] = i / 6 * 4 + QuadCorners[i % 6];
            indices.allocate(corners.data(), static_cast<int>(corners.size() * sizeof(GLuint)));
        }
    }

    void Draw(const Run& run, const std::optional<Area>& area) {
        std::optional<Area> scissor = run.scissor;
        if (area)
            scissor = scissor ? Intersection(*scissor, *area) : *area;
        if (scissor && IsEmpty(*scissor))
            return;
        if (scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(scissor->x, scissor->y, scissor->z, scissor->w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (run.texture)
            textures.Bind(*run.texture, run.repeat, run.reduced);
        else
            atlas.Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                       BufferOffset(run.firstQuad * sizeof(QuadCorners)));
    }

    const std::shared_ptr<const Texture> white = Texture::Create(Image(1, 1, {255, 255, 255, 255}));
    GlTextures textures;
    GlAtlas atlas;
    std::vector<Vertex> staged;
    std::vector<Run> runs;
    QOpenGLShaderProgram program;
    QOpenGLVertexArrayObject layout;
    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    std::size_t indexedQuads = 0;
    /// The texture of each staged quad, whether in the atlas or not.
    std::vector<const Texture*> sources;
    std::vector<PaintedQuad> painted;
    std::vector<std::weak_ptr<const Texture>> pinned;
    std::optional<Last> last;
};

GlPainter::GlPainter() : state(std::make_unique<State>()) {
    ++painters;
}

GlPainter::~GlPainter() {
    --painters;
}

int GlPainter::Count() {
    return painters;
}

void GlPainter::Paint(const Picture& picture, int width, int height) {
    state->Paint(picture, width, height, false);
}

void GlPainter::PaintChanges(const Picture& picture, int width, int height) {
    state->Paint(picture, width, height, true);
}

void GlPainter::FreeGone() {
    state->FreeGone();
}

} // namespace zavvo
