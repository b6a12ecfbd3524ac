/*
 * Loads the table of one language and looks keys up in it. `DoAwake` takes the language from the
 * settings, or else from the device. `LoadLocalization` sets the culture at once, starts the task
 * that fills the table a physics step later, and stores the choice. The task ends by raising
 * `loaded`, which tells listeners to ask for their words again.
 */
#include "ui/localization/Localization.h"

#include "engine/resources/Resources.h"
#include "engine/values/Strings.h"
#include "platform/files/Settings.h"
#include "platform/system/Device.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

struct Language {
    std::string_view code;
    std::string_view systemCode;
    const char* culture;
};

constexpr Language English{"en", "en", "en-US"};
constexpr Language Others[] = {
    {"ru", "ru", "ru-RU"}, {"sp", "es", "es-ES"}, {"pr", "pt", "pt-BR"}, {"fr", "fr", "fr-CA"}};

// Searches by either code, and the match must be exact. "es" as a `systemCode` finds the row whose
// own code is "sp"; "de" finds none and gives English.
const Language& LanguageBy(std::string_view Language::*field, std::string_view value) {
    const auto found = std::ranges::find(Others, value, field);
    return found == std::end(Others) ? English : *found;
}

// Undoes the quoting of a table's field: `"Say ""hi""<br>now"` becomes `Say "hi"`, a line break
// and `now`. Text without a quote only has its "<br>" replaced.
std::string Unescape(std::string value) {
    // This comes before the quotes: at the end of a line that closes with CR LF, the carriage
    // return would otherwise be dropped as the last character, and the closing quote would stay.
    if (const auto carriageReturn = value.find('\r'); carriageReturn != std::string::npos)
        value.erase(carriageReturn, 1);
    if (const auto quote = value.find('"'); quote != std::string::npos) {
        value.erase(0, quote + 1);
        // The last character goes, whatever it is and however many bytes it has.
        while (!value.empty() && (value.back() & 0xC0) == 0x80)
            value.pop_back();
        if (!value.empty())
            value.pop_back();
    }
    return ReplaceAll(ReplaceAll(value, "\"\"", "\""), "<br>", "\n");
}

} // namespace

std::string Localization::GetString(std::string_view id) {
    if (const Localization* instance = Instance()) {
        if (const auto entry = instance->localization.find(id); entry != instance->localization.end())
            return entry->second;
    }
    return std::string(id);
}

Localization::Table Localization::Parse(std::string_view text) {
    Table table;
    for (const std::string_view line : Split(text, '\n')) {
        // Only the first comma divides, so `key,a, b` gives the text `a, b`. A line without a
        // comma, or with nothing before it, is skipped.
        if (const auto comma = line.find(','); comma != std::string_view::npos && comma > 0)
            table.emplace(line.substr(0, comma), Unescape(std::string(line.substr(comma + 1))));
    }
    return table;
}

void Localization::DoAwake() {
    std::string lang = Settings::GetString(LangKey);
    if (lang.empty())
        lang = LanguageBy(&Language::systemCode, Device::Current().language).code;
    LoadLocalization(std::move(lang));
}

void Localization::LoadLocalization(std::string lang) {
    currLang = std::move(lang);
    LoadCulture(currLang);
    // A load that still waits for its step is stopped, or it would fill the table and raise
    // `loaded` as well.
    loading.Stop();
    loading = StartTask(LoadTable());
    Settings::SetString(LangKey, currLang);
}

void Localization::LoadCulture(std::string_view lang) {
    cultureInfo = QLocale(QString(LanguageBy(&Language::code, lang).culture));
}

Task Localization::LoadTable() {
    localization.clear();
    // A language without a file gives an empty table, and then each key stands for itself.
    const std::string text = Resources::LoadText(fmt::format("{0}/{1}/{2}", RootDir, currLang, StrFile)).value_or("");
    co_await Wait::PhysicsStep();
    localization = Parse(text);
    loaded();
}

} // namespace zavvo
