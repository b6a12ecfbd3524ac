/*
 * Checks how a table of texts is parsed, how the language is chosen, and how keys of the keyboard
 * get their labels. Tables load over a frame, so the engine is stepped before a text is looked up.
 */
#include "ui/localization/Localization.h"

#include "platform/files/Settings.h"
#include "platform/system/Device.h"
#include "support/EngineTest.h"

namespace zavvo {
namespace {

TEST(Localization, ReadsATableByItsQuoteRule) {
    // The first of two equal keys wins, and a row splits at its first comma. After a quote, the
    // text runs from behind it to just before the last character, whatever that is: He said "x" ok
    // gives x" o. That character is a whole letter, not a byte, as the Russian row shows.
    const Localization::Table expected{{"greet", "Hello"}, {"quoted", "Say \"hi\"\nnow"}, {"k", "a,b"},
                                       {"cut", "x\" o"},   {"letter", "д\" н"},           {"lone", ""},
                                       {" last", "end"}};
    EXPECT_EQ(Localization::Parse("greet,Hello\ngreet,Hi\nquoted,\"Say \"\"hi\"\"<br>now\"\r\nk,a,b\n,none\nnone\n\n"
                                  "cut,He said \"x\" ok\nletter,\"д\" не\nlone,\"\n last,end"),
              expected);
}

TEST(Localization, ChoosesTheStoredLanguageOrElseTheSystems) {
    // Stored language, system language, then the language and culture expected. German is kept
    // when stored, but a German system alone gives English.
    const std::array<const char*, 4> cases[] = {
        {"", "de", "en", "en_US"}, {"", "es", "sp", "es_ES"}, {"fr", "ru", "fr", "fr_CA"}, {"de", "ru", "de", "en_US"}};
    for (const auto& [stored, system, language, culture] : cases) {
        Engine engine;
        Settings::SetString("lang", stored);
        Device::Current().language = system;
        EXPECT_EQ(Localization::I().CurrentCulture().name().toStdString(), culture);
        // The language settled on is in the settings afterwards, even where none was stored.
        EXPECT_EQ(Settings::GetString("lang"), language);
        engine.Step();
        if (culture == std::string("en_US")) {
            // Stored German has no text for this key, so the key itself comes back.
            EXPECT_EQ(Localization::GetString("btn_ok"), language == std::string("en") ? "OK" : "btn_ok");
        }
    }
}

// "Space" names a tab of games too, and in Russian the two are different words.
TEST(Localization, NamesAKeyOfTheKeyboardApartFromTheWordItSharesASpellingWith) {
    Engine engine;
    Localization::I().LoadLocalization("ru");
    engine.Step();
    EXPECT_EQ(KeyLabel("Space"), "Пробел");
    EXPECT_EQ(Localization::GetString("Space"), "Космос");
    EXPECT_EQ(KeyLabel("UpArrow"), "Стрелка вверх");
    EXPECT_EQ(KeyLabel("Q"), "Q");
    EXPECT_EQ(ChoiceLabel("Up/Down, Left/Right"), "В четыре стороны");
}

} // namespace
} // namespace zavvo
