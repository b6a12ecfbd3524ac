#pragma once

#include <string>
#include <string_view>

namespace zavvo::Md5 {

constexpr std::size_t DigestSize = 16;

/// The digest's raw bytes.
std::string Digest(std::string_view bytes);

} // namespace zavvo::Md5
