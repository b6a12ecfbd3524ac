#pragma once

#include "engine/scene/Event.h"
#include "engine/values/Strings.h"
#include "runtime/infra/Singletons.h"

#include <map>

#include <QLocale>
#include <QString>

namespace zavvo {

/// Turns keys into the words of the chosen language. QML asks with `qsTrId("key")`.
class Localization final : public GlobalSingletonBehaviour<Localization> {
public:
    static constexpr std::string_view RootDir = "Localization";
    static constexpr std::string_view StrFile = "string_table";
    static constexpr std::string_view LangKey = "lang";

    using Table = std::map<std::string, std::string, std::less<>>;

    /// The key itself when the table lacks it.
    static std::string GetString(std::string_view id);
    /// Reads lines of `key,text`; the first line with a key wins.
    static Table Parse(std::string_view text);

    /// Stores the choice. The table is empty until the next physics step.
    void LoadLocalization(std::string lang);
    void LoadCulture(std::string_view lang);

    /// "en", "ru", "sp", "pr" or "fr".
    const std::string& CurrentLanguage() const { return currLang; }
    const QLocale& CurrentCulture() const { return cultureInfo; }

    /// Raised when a table has been read.
    static inline Event<> loaded;

private:
    void DoAwake() override;
    Task LoadTable();

    std::string currLang = "en";
    QLocale cultureInfo;
    Table localization;
    TaskHandle loading;
};

/// The words for a name that is its own key, such as a choice of a list. A key ends at its first comma, so the
/// tables hold a name with commas under semicolons: "Up/Down; Left/Right".
inline std::string ChoiceLabel(std::string_view name) {
    const std::string key = ReplaceAll(name, ",", ";");
    const std::string text = Localization::GetString(key);
    return text == key ? std::string(name) : text;
}

/// The same for a key of the keyboard, or a choice that may be one. "Key Space" comes before "Space", which is also
/// the name of a place.
inline std::string KeyLabel(std::string_view name) {
    const std::string key = "Key " + std::string(name);
    std::string text = Localization::GetString(key);
    return text == key ? ChoiceLabel(name) : text;
}

/// `Localization::GetString` for a controller's property.
inline QString Localized(std::string_view id) {
    return QString::fromStdString(Localization::GetString(id));
}

} // namespace zavvo
