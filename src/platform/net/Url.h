#pragma once

#include <string>
#include <string_view>

namespace zavvo::Url {

/// Form style: a space becomes "+", and bytes with a meaning in addresses become "%" and two lower-case digits.
std::string Escape(std::string_view text);
/// The reverse. A "%" without two hexadecimal digits stays.
std::string Unescape(std::string_view text);

/// RFC 3986: everything but letters, digits, "-._~" and the characters of `keep` is percent-encoded.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

/// Whether this is an http or https address.
bool IsWeb(std::string_view url);
/// The address as it may be logged: queries carry passwords and tokens.
std::string_view WithoutQuery(std::string_view url);

} // namespace zavvo::Url
