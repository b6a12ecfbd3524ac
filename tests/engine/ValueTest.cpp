/*
 * Checks the conversions and comparisons of plain values: numbers to and from text, the variant
 * Value, Symbol, lower case and random whole numbers. The tests need no engine fixture and work
 * mostly through tables of input and expected result.
 */
#include "engine/values/Value.h"
#include "engine/math/Random.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "engine/values/Symbol.h"

#include <set>

#include <gmock/gmock.h>

namespace zavvo {

TEST(Numbers, FormatWithSevenDigits) {
    // Eight whole digits are more than seven can show, so 12345678 is rounded and gets an
    // exponent, as do very small numbers from 1E-05. Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {1.f / 3, "0.3333333"}, {-0.f, "0"},      {9999999, "9999999"}, {12345678, "1.234568E+07"},
        {0.0001f, "0.0001"},    {1e-5f, "1E-05"}, {2.5f, "2.5"},        {-INFINITY, "-Infinity"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(FormatFloat(number), text);
    EXPECT_EQ(FormatFixed(-0.001f, 2), "0.00");
}

TEST(Numbers, ParseOnlyFiniteNumbers) {
    // Spaces around the number, a plus sign and commas between whole digits are accepted: 1234.5
    // times 10 gives 12345. A comma at the start or after the point makes the text invalid.
    EXPECT_EQ(ParseFloat(" +1,234.5e1 "), 12345.f);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    for (const char* text : {"", "abc", "1x", "nan", "inf", "1e99", "+-1", "1.2,3", ",1"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    // 2147483648 is one above the largest int, so it is refused, not clamped, unlike in
    // RoundToInt.
    for (const char* text : {"2.5", "2147483648", "unset"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    const std::pair<double, int> cases[] = {{2.5, 2},        {3.5, 4},         {-2.5, -2},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [number, whole] : cases)
        EXPECT_EQ(RoundToInt(number), whole);
}

TEST(Value, KindsDifferButConvert) {
    const Value sevens[] = {7, 7.f, "7"};
    for (const Value& seven : sevens) {
        // Each seven equals only itself, although all three convert to the same number and text.
        EXPECT_EQ(std::ranges::count(sevens, seven), 1);
        EXPECT_EQ(seven.ToFloat(), 7);
        EXPECT_EQ(seven.TryInt(), 7);
        EXPECT_EQ(seven.ToText(), "7");
    }
    EXPECT_EQ(Value(40.5f).TryInt(), std::nullopt);
    // The argument is the fallback for a value that isn't a usable number.
    EXPECT_EQ(Value(NAN).ToFloat(3), 3);
}

TEST(Value, ReferencesCompareByIdentityAndNoticeDestruction) {
    auto first = std::make_unique<Object>();
    Object second;
    const Value reference = first.get();
    EXPECT_EQ(reference, Value(first.get()));
    EXPECT_NE(reference, Value(&second));
    first.reset();
    EXPECT_EQ(reference.AsObject(), nullptr);

    const auto record = std::make_shared<int>(1);
    EXPECT_EQ(Value(record).AsShared<const int>(), record);
    EXPECT_EQ(Value(record).AsShared<float>(), nullptr);
    // Shared records compare by pointer, so two that both hold 1 still differ.
    EXPECT_NE(Value(record), Value(std::make_shared<int>(1)));
}

TEST(Symbol, ALiteralEqualsTheSameTextMadeAtRunTime) {
    const Symbol symbol = std::string("Depth ") + "Index";
    EXPECT_TRUE(symbol == "Depth Index");
    EXPECT_FALSE(symbol == "Depth index");
    EXPECT_EQ(symbol.View(), "Depth Index");
    EXPECT_TRUE(Symbol(std::string()).Empty());
}

// The shape of the options that behaviours keep in statics, which a compiler once destroyed again at each later call.
TEST(Symbol, ALiteralInAStaticsListOfRecordsLastsAsLongAsTheStatic) {
    struct Hint {
        Symbol key;
        Value value;
    };
    const auto options = [] {
        static const auto Hints =
            std::make_shared<const std::vector<Hint>>(std::vector<Hint>{{"display", "Position"}, {"step", 0.01f}});
        return Hints;
    };
    // The first call builds the static list and the later ones only read it, so damage done
    // between calls would show in the second or third round.
    for (int call = 0; call < 3; ++call) {
        const std::vector<Hint>& hints = *options();
        ASSERT_EQ(hints.size(), 2u);
        EXPECT_TRUE(hints[0].key == "display");
        EXPECT_EQ(hints[0].value, Value("Position"));
        EXPECT_EQ(hints[1].value, Value(0.01f));
    }
}

TEST(Strings, LowerCaseEveryAlphabetOfTheApplication) {
    // Ё lies outside the main run of Cyrillic capitals and needs its own case. The sign × sits
    // among the accented Latin capitals but has no lower case, so it must stay.
    EXPECT_EQ(ToLower("CAT Éçà ЁЖик × 猫"), "cat éçà ёжик × 猫");
}

TEST(Random, WholeNumbersCoverTheirLimitsAndNoMore) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Between(-1, -5));
    EXPECT_THAT(seen, testing::ElementsAre(-5, -4, -3, -2, -1));
}

} // namespace zavvo
