/*
 * Decodes URL-encoded text into fields and gives out single values, checked when they are asked
 * for. ReadRequest fills the query, and a form that is not multipart, through ParseFields. The
 * accessors build on Find, which yields raw bytes, and add their tests of presence, length, UTF-8
 * or number; a value that fails one leaves as a Refusal.
 */
#include "server/http/Request.h"

#include "server/Text.h"
#include "server/http/Reply.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace zavvo::server {
namespace {

constexpr std::ptrdiff_t MostFields = 100;

// "+" becomes a space and "%41" the byte "A". In "%4g" from_chars stops after one digit, so the
// escape is refused, as is one cut short by the end of the text.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i] == '+' ? ' ' : text[i];
        if (text[i] == '%') {
            const char* digits = text.data() + i + 1;
            if (i + 2 >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
                throw Refusal(400, "malformed percent escape");
            i += 2;
        }
        plain += static_cast<char>(byte);
    }
    return plain;
}

void RequireText(const std::string& name, const std::string& value, size_t limit) {
    if (value.size() > limit)
        throw Refusal(413, name + " is too long");
    // A zero byte is valid UTF-8, so it needs a test of its own.
    if (!IsUtf8(value) || value.find('\0') != std::string::npos)
        throw Refusal(400, name + " is not UTF-8 text");
}

} // namespace

const std::string* Request::Find(const std::string& name) const {
    // A name sent in both comes from the form, even if its value there is empty.
    for (const Fields* fields : {&form, &query})
        if (const auto found = fields->find(name); found != fields->end())
            return &found->second;
    return nullptr;
}

std::optional<std::string> Request::Optional(const std::string& name, size_t limit) const {
    const std::string* value = Find(name);
    if (!value)
        return std::nullopt;
    RequireText(name, *value, limit);
    return *value;
}

std::string Request::Required(const std::string& name, size_t limit) const {
    auto value = Optional(name, limit);
    if (!value || value->empty())
        throw Refusal::Missing(name);
    return std::move(*value);
}

const std::string& Request::RequiredLarge(const std::string& name) const {
    const std::string* value = Find(name);
    if (!value || value->empty())
        throw Refusal::Missing(name);
    RequireText(name, *value, LongestBody);
    return *value;
}

std::optional<int64_t> Request::Count(const std::string& name) const {
    const std::string* text = Find(name);
    if (!text)
        return std::nullopt;
    const auto value = ParseInteger(*text);
    if (!value || *value < 0)
        throw Refusal(400, name + " must be a whole number, 0 or more");
    return value;
}

std::string Request::Token() const {
    // A Bearer header wins even with an empty token; the field is then not looked at.
    return bearer ? *bearer : Optional("_access_token").value_or("");
}

Fields ParseFields(std::string_view text) {
    if (std::ranges::count(text, '&') > MostFields)
        throw Refusal(413, "too many fields");
    Fields fields;
    // Split before unescaping, so that "a=1%262" gives "a" the value "1&2". Only the first "="
    // divides, and the last of repeated names wins.
    for (const std::string_view field : Split(text, '&')) {
        const size_t equals = field.find('=');
        fields[Unescape(field.substr(0, equals))] = equals == field.npos ? "" : Unescape(field.substr(equals + 1));
    }
    return fields;
}

std::string Origin(const std::string& host, int port) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, port);
}

} // namespace zavvo::server
