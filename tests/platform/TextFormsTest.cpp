/*
 * Checks the text forms of JSON, dates and URLs, mostly with input that is malformed or open to
 * two readings. The parsers of JSON and dates answer bad text with an empty result, the JSON
 * getters with a fallback.
 */
#include "platform/DateTime.h"
#include "platform/Json.h"
#include "platform/net/Url.h"
#include "support/TimeZone.h"

#include <gmock/gmock.h>

namespace zavvo {

TEST(Json, RefusesBrokenAndDeeplyNestedText) {
    EXPECT_FALSE(ParseJson(""));
    EXPECT_FALSE(ParseJson(R"({"a": 1e999})"));
    EXPECT_FALSE(ParseJson(std::string(200000, '[') + std::string(200000, ']')));
    // The limit of 2 counts brackets outside strings. Here the escaped backslash leaves the quote
    // after it to end the string, so three levels count; in the next line the escaped quote keeps
    // [[[{ inside.
    EXPECT_FALSE(ParseJson(R"(["\\", [[]]])", 2));
    EXPECT_TRUE(ParseJson(R"([["\"[[[{"], []])", 2));
    EXPECT_EQ(WriteJson(*ParseJson(R"({"z": 1, "a": 2})")), R"({"z":1,"a":2})");
    EXPECT_EQ(WriteJson("\xFF"), "\"\uFFFD\"");
}

TEST(Json, GettersTolerateAnyMember) {
    const Json json = *ParseJson(R"({"big": 1e30, "quoted": "-3.9", "word": "nan", "list": [1], "id": 7})");
    EXPECT_EQ(JsonInt(json, "big"), INT_MAX);
    EXPECT_EQ(JsonInt(json, "quoted"), -3);
    EXPECT_EQ(JsonNumber(json, "word", 5), 5);
    EXPECT_EQ(JsonText(json, "id"), "7");
    EXPECT_EQ(JsonText(JsonMember(json, "list"), "href"), "");
    EXPECT_TRUE(JsonArray(json, "id").empty());
}

TEST(DateTime, ReadsTheSameInstantInEveryTimeZone) {
    // All five texts below name 02:30 UTC: 08:00 less 5:30, and 21:30 the day before plus 5:00.
    // Text without an offset counts as UTC, not local time.
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "JST-9"}) {
        const TimeZone scope(zone);
        // This hour does not exist on the American east coast.
        for (const char* text : {"2024-03-10T02:30:00Z", "2024-03-10T02:30:00", "2024-03-10 02:30:00.999999",
                                 "2024-03-10T08:00:00+05:30", "2024-03-09T21:30:00.5-0500"})
            EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).UnixSeconds(), 1710037800) << text << " in " << zone;
    }
    for (const char* text : {"", "yesterday", "2024-02-30T00:00:00Z", "2024-03-10T25:00:00Z"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;

    // In POSIX notation JST-9 is nine hours ahead of UTC, so 02:30 becomes 11:30.
    const TimeZone scope("JST-9");
    EXPECT_EQ(DateTime::Parse("2024-03-10")->ToIso(), "2024-03-10T00:00:00.000Z");
    EXPECT_EQ(DateTime::FromUnixSeconds(1710037800).FormatLocal("MMMM d, HH:mm"), "March 10, 11:30");
}

TEST(Url, EscapesInFormStyleAndReadsStrayPercentSigns) {
    EXPECT_EQ(Url::Escape("1+1 100%/я(*)"), "1%2b1+100%25%2f%d1%8f(*)");
    EXPECT_EQ(Url::Unescape("1%2b1+100%25%2F%d1%8f"), "1+1 100%/я");
    EXPECT_EQ(Url::Unescape("100% %4g %-1 %4"), "100% %4g %-1 %4");
    // PercentEncode keeps the characters of its second argument and writes a space as %20, where
    // Escape writes +.
    EXPECT_EQ(Url::PercentEncode("/a b&c=#~", "/"), "/a%20b%26c%3D%23~");
}

} // namespace zavvo
