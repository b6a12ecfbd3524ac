#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zavvo {

/// A stretch of text in one style. It points into the text that was parsed.
struct TextSpan {
    std::string_view text;
    bool bold = false;
    bool italic = false;
    /// Of the font size.
    float scale = 1;
    std::optional<Color32> color;
};

/// Splits text at its tags: `<b>`, `<i>`, `<color=red>`, `<color=#RGB>` (or RRGGBB, or RRGGBBAA), `<size=150%>`, their
/// closing forms, and `<br>`. Anything else between angle brackets is text.
std::vector<TextSpan> ParseMarkup(std::string_view text);

} // namespace zavvo
