#pragma once

#include "platform/graphics/Texture.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace zavvo {

/// The one limit on the memory that the pictures and GIFs of games take, whoever made them: the pictures of objects and
/// backgrounds, the first frames of GIFs, the frames that GIFs keep composed with the textures made of them, and the
/// canvases and textures of GIFs that are composed again as they play. Each holds a share while it lives, and what
/// would pass the limit is refused and logged; its object shows the placeholder. Any thread.
class PictureBudget {
public:
    /// Four of the largest pictures.
    static constexpr std::size_t Limit = std::size_t{512} << 20;

    /// Given back when it is destroyed.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept : bytes(std::exchange(other.bytes, 0)) {}
        Share& operator=(Share&& other) noexcept;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share();

        std::size_t Bytes() const { return bytes; }
        /// Grows or shrinks the share. False when the budget has not that much left, and the share stays as it was;
        /// that is logged, naming `what`, unless it is empty.
        bool Resize(std::size_t newBytes, std::string_view what);

    private:
        friend class PictureBudget;
        std::size_t bytes = 0;
    };

    /// Nothing, and a line in the log naming `what`, when the budget has not that much left.
    static std::optional<Share> Take(std::size_t bytes, std::string_view what);
    /// The same texture, which holds the share for as long as it or any copy of the pointer lives.
    static TexturePtr Holding(TexturePtr texture, Share share);
    /// What a picture of that size takes.
    static std::size_t BytesOf(int width, int height);

    static std::size_t Used();
    /// The most that has been in use since the start or the last `ResetPeak`.
    static std::size_t Peak();
    static void ResetPeak();
};

} // namespace zavvo
