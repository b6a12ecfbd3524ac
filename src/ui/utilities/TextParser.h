#pragma once

#include "engine/resources/Resources.h"
#include "engine/values/Strings.h"

namespace zavvo {

/// Reads a built-in text as lines. Carriage returns stay, and a final line feed gives a last, empty line.
struct TextParser {
    std::string fileName;

    /// No lines when there is no such text.
    std::vector<std::string> Parse() const {
        const std::optional<std::string> text = Resources::LoadText(fileName);
        const auto lines = text ? Split(*text, '\n') : std::vector<std::string_view>();
        return {lines.begin(), lines.end()};
    }
};

} // namespace zavvo
