#pragma once

#include <string_view>

// Steps through UTF-8 text by byte offsets. Any bytes are safe: a stray one counts as a code point.
namespace zavvo {

/// The first `count` code points.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);
std::size_t CountCodePoints(std::string_view text);

/// The end of the character that starts at `offset`. A character is what a reader sees as one: a letter with its
/// accents, a flag, an emoji with its skin tone and whatever is joined to it.
std::size_t NextCharacter(std::string_view text, std::size_t offset);
/// The start of the character that ends at `offset`.
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);

} // namespace zavvo
