/*
 * Each read first notes whether the member's kind fits, then returns a value all the same. The
 * failure is sticky, so callers can read everything and ask `Checked` once.
 */
#include "runtime/document/records/ReplyObject.h"

#include <algorithm>
#include <cfloat>

namespace zavvo {

std::string ReplyObject::Text(std::string_view key) {
    const Json& member = JsonMember(object, key);
    Expect(member, member.is_string());
    return JsonText(object, key);
}

std::string ReplyObject::Text(std::string_view key, std::string_view innerKey) {
    const Json& outer = JsonMember(object, key);
    const Json& member = JsonMember(outer, innerKey);
    // Both levels are tested: a null "user" passes as empty, but a "user" that is a text fails
    // here.
    Expect(outer, outer.is_object());
    Expect(member, member.is_string());
    return JsonText(outer, innerKey);
}

int ReplyObject::Int(std::string_view key) {
    const Json& member = JsonMember(object, key);
    Expect(member, member.is_number());
    return JsonInt(object, key);
}

float ReplyObject::Float(std::string_view key) {
    const Json& member = JsonMember(object, key);
    Expect(member, member.is_number());
    // Converting a double beyond float's range is undefined, so 1e300 becomes `FLT_MAX` first.
    return static_cast<float>(std::clamp<double>(JsonNumber(object, key), -FLT_MAX, FLT_MAX));
}

bool ReplyObject::Bool(std::string_view key) {
    const Json& member = JsonMember(object, key);
    Expect(member, member.is_boolean());
    return JsonBool(object, key);
}

} // namespace zavvo
