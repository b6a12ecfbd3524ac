#include "platform/graphics/GlPainter.h"

#include "platform/Log.h"
#include "platform/graphics/GlTextures.h"
#include "platform/graphics/Picture.h"

#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

namespace zavvo {
namespace {

enum Attribute : GLuint { Position, Uv, Tint };

// With premultiplied colours, adding is blending something that covers nothing.
constexpr const char* VertexShader = R"(
    uniform highp mat3 projection;
    uniform lowp float coverage;
    attribute highp vec2 position;
    attribute highp vec2 uv;
    attribute lowp vec4 tint;
    varying highp vec2 texel;
    varying lowp vec4 color;
    void main() {
        gl_Position = vec4((projection * vec3(position, 1.0)).xy, 0.0, 1.0);
        texel = uv;
        color = vec4(tint.rgb, coverage) * tint.a;
    })";

constexpr const char* FragmentShader = R"(
    uniform sampler2D image;
    varying highp vec2 texel;
    varying lowp vec4 color;
    void main() {
        gl_FragColor = texture2D(image, texel) * color;
    })";

constexpr std::array<GLuint, 6> QuadCorners{0, 1, 2, 0, 2, 3};

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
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
        projection = program.uniformLocation("projection");
        coverage = program.uniformLocation("coverage");
        layout.create();
        vertices.setUsagePattern(QOpenGLBuffer::StreamDraw);
        vertices.create();
        indices.create();
    }

    void Paint(const Picture& picture, int width, int height) {
        textures.Sweep();
        Clear(picture.background, width, height);
        if (picture.vertices.empty() || !program.isLinked())
            return;
        const QOpenGLVertexArrayObject::Binder binder(&layout);
        program.bind();
        Upload(picture.vertices);
        for (const Picture::Pass& pass : picture.passes) {
            glUniformMatrix3fv(projection, 1, GL_FALSE, &pass.projection[0][0]);
            for (const Picture::Batch& batch : std::span(picture.batches).subspan(pass.firstBatch, pass.batchCount))
                Draw(batch);
        }
    }

private:
    void Clear(Pixel color, int width, int height) {
        for (const GLenum feature : {GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
            glDisable(feature);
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

    void Draw(const Picture::Batch& batch) {
        if (batch.quadCount == 0)
            return;
        textures.Bind(batch.texture, batch.repeat);
        glUniform1f(coverage, batch.blend == Blend::Alpha ? 1 : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstQuad * sizeof(QuadCorners)));
    }

    GlTextures textures;
    QOpenGLShaderProgram program;
    GLint projection = -1;
    GLint coverage = -1;
    QOpenGLVertexArrayObject layout;
    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    std::size_t indexedQuads = 0;
};

GlPainter::GlPainter() : state(std::make_unique<State>()) {}

GlPainter::~GlPainter() = default;

void GlPainter::Paint(const Picture& picture, int width, int height) {
    state->Paint(picture, width, height);
}

} // namespace zavvo
