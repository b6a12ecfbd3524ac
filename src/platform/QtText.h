#pragma once

#include <string_view>

#include <QString>

namespace zavvo {

/// For source files that use Qt; no other header of this layer includes this one.
inline QString ToQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace zavvo
