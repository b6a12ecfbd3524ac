#pragma once

#include "platform/graphics/Texture.h"

#include <glm/glm.hpp>

#include <optional>

namespace zavvo {

enum class Blend : std::uint8_t { Alpha, Additive };

struct Vertex {
    glm::vec2 position;
    /// (0, 0) is the texture's bottom left corner and (1, 1) its top right.
    glm::vec2 uv;
    /// Multiplies the texture.
    Pixel color;

    bool operator==(const Vertex&) const = default;
};

/// Everything that one frame shows, as plain data: quads of four vertices in order round the edge, back to front.
struct Picture {
    /// Quads that follow one another and are painted alike.
    struct Batch {
        /// Null is plain white.
        std::shared_ptr<const Texture> texture;
        std::uint32_t textureVersion = 0;
        Blend blend = Blend::Alpha;
        bool repeat = false;
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// The batches of one camera.
    struct Pass {
        /// Maps a position onto the picture, which spans -1 to 1 both ways with y up.
        glm::mat3 projection{1};
        std::uint32_t firstBatch = 0;
        std::uint32_t batchCount = 0;
        /// The part of the picture that the pass may cover, as the corners (left, bottom) and (right, top) of the -1 to
        /// 1 span; the whole picture without one.
        std::optional<glm::vec4> clip;

        bool operator==(const Pass&) const = default;
    };

    Pixel background{0, 0, 0, 255};
    std::vector<Pass> passes;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;

    /// Keeps the memory for the next frame.
    void Clear(Pixel newBackground = {0, 0, 0, 255}) {
        background = newBackground;
        passes.clear();
        batches.clear();
        vertices.clear();
    }

    bool operator==(const Picture&) const = default;
};

} // namespace zavvo
