// The string tables are written by hand, one file per area and language. These tests find the gaps that nobody
// reading one screen in one language would notice: a key that a translation lacks, a placeholder that it dropped,
// a key that the code asks for but no table has, a word of the vocabulary or the catalogue that would stay English,
// and a picture or font that they name but that does not ship.

#include "engine/values/Strings.h"
#include "behaviours/Behaviors.h"
#include "hardware/board/Board.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/RuntimeBehaviors.h"
#include "services/library/LibraryDataReaders.h"
#include "services/library/LibraryManager.h"
#include "services/resources/FontManager.h"
#include "support/GameTest.h"
#include "ui/theme/IconTable.h"

#include <QFontDatabase>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace zavvo {
namespace {

namespace fs = std::filesystem;

const fs::path Source = ZAVVO_SOURCE_DIR;
const char* const Translations[] = {"ru", "sp", "pr", "fr"};

using Table = std::map<std::string, std::string, std::less<>>;

// A key's first line wins, as in the shipped table.
Table ReadLanguage(const std::string& language) {
    Table table;
    for (const fs::directory_entry& file : fs::directory_iterator(Source / "resources/tables/strings" / language)) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            if (const std::size_t comma = line.find(','); comma != std::string::npos && comma > 0)
                table.emplace(line.substr(0, comma), line.substr(comma + 1));
        }
    }
    return table;
}

std::vector<std::string> Placeholders(const std::string& text) {
    static const std::regex Placeholder(R"(\{[0-9]+\}|%[0-9]+)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), Placeholder); match != std::sregex_iterator();
         ++match)
        found.push_back(match->str());
    std::ranges::sort(found);
    return found;
}

TEST(Strings, EveryLanguageHasEveryEnglishKeyWithTheSamePlaceholders) {
    const Table english = ReadLanguage("en");
    ASSERT_GT(english.size(), 1000u);
    for (const char* language : Translations) {
        SCOPED_TRACE(language);
        const Table translated = ReadLanguage(language);
        for (const auto& [key, text] : english) {
            const auto found = translated.find(key);
            if (found == translated.end()) {
                ADD_FAILURE() << "missing " << key;
                continue;
            }
            EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << key;
            EXPECT_TRUE(text.empty() || !found->second.empty()) << "empty " << key;
        }
        for (const auto& entry : translated)
            EXPECT_TRUE(english.contains(entry.first)) << "not in English: " << entry.first;
    }
}

bool IsCommentLine(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string::npos && (line.compare(start, 2, "//") == 0 || line.compare(start, 1, "*") == 0);
}

// Keys that are put together at run time ("lbl_tab_" + a name) end in an underscore and are left to the tests of
// the screens that compose them.
TEST(Strings, EveryKeyThatTheCodeNamesIsInTheEnglishTable) {
    const Table english = ReadLanguage("en");
    static const std::regex Key(R"re("((?:lbl|dsc|btn)_[A-Za-z0-9_]*[A-Za-z0-9])")re");
    const std::set<std::string> extensions{".cpp", ".h", ".qml", ".json"};
    int keys = 0;
    for (const fs::path& folder : {Source / "src", Source / "resources/builtin"}) {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file() || !extensions.contains(file.path().extension().string()))
                continue;
            std::ifstream in(file.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (IsCommentLine(line))
                    continue;
                for (auto match = std::sregex_iterator(line.begin(), line.end(), Key); match != std::sregex_iterator();
                     ++match, ++keys) {
                    EXPECT_TRUE(english.contains((*match)[1].str()))
                        << (*match)[1] << " at " << fs::relative(file.path(), Source).string() << ":" << number;
                }
            }
        }
    }
    EXPECT_GT(keys, 500);
}

/// The words that are looked up as they stand, since they are names as well: a behaviour's name, its categories,
/// the labels and units of its properties, conditions and actions, the choices of a list and the names and categories
/// of the library. Each is its own key, and a missing one shows in English whatever the language. Where they name a
/// picture or a font, that ships.
class Words : public GameTest {
protected:
    Words() {
        RegisterRuntimeBehaviors();
        RegisterBehaviors();
        RegisterBoardBehavior();
    }

    void Need(const std::string& word, const std::string& where) {
        // Numbers, pin names and single keys read the same in every language, and the library's sounds keep their
        // names as its pictures do.
        if (!std::ranges::any_of(word, [](char c) { return std::islower(c) != 0; }) || sounds.contains(word))
            return;
        // A key ends at its first comma, so the tables hold a name with commas under semicolons.
        if (!english.contains(ReplaceAll(word, ",", ";")))
            faults.insert(where + ": \"" + word + '"');
    }

    void NeedPicture(const std::string& path, const std::string& where) {
        if (!path.empty() && !IconTable::Has(QString::fromStdString(path)))
            faults.insert(where + " has no picture: " + path);
    }

    void NeedWordsOf(const ZProperty& property, const std::string& where) {
        Need(property.displayName.Text(), where);
        if (const std::string units = property.Hints().units.value_or(""); !units.empty())
            Need(std::string(Trim(units)), where + " (units)");
        if (const auto& members = property.Hints().listMembers) {
            for (const std::string& member : *members)
                Need(member, where + " (choice)");
        }
    }

    void NeedWordsOf(const ZBehavior& behavior) {
        const std::string name = behavior.BehaviorClassName().Text();
        // Numbered behaviours take names that the child may change, and the object's own name is the child's.
        if (!behavior.HasAttribute(ZBehavior::MultipleAllowed) && !behavior.HasAttribute(ZBehavior::ObjectBase))
            Need(behavior.BehaviorName().Text(), name);
        for (const ZProperty& property : behavior.Properties()) {
            if (property.showInInspector && property.CategoryName() != "Hidden Flags")
                NeedWordsOf(property, name + "." + property.propertyName.Text());
        }
        const bool byClass = behavior.HasAttribute(ZBehavior::MultipleAllowed);
        for (const ZPropertyTable* methods : {&behavior.Conditions(), &behavior.Actions()}) {
            for (const ZProperty& method : *methods) {
                const std::string where = name + "." + method.propertyName.Text();
                const Symbol category = byClass ? behavior.BehaviorClassName() : method.CategoryName();
                if (category != behavior.BehaviorClassName())
                    Need(category.Text(), where + " (category)");
                NeedPicture(behavior.GetCategoryIconTexturePath(category), where + " (category)");
                NeedPicture(method.EventUiIcon(behavior), where);
                NeedWordsOf(method, where);
            }
        }
    }

    Table english = ReadLanguage("en");
    std::set<std::string> sounds = [] {
        std::set<std::string> names;
        for (const LibraryFiling& filing : LibraryDataAudio::LoadBuiltIn())
            names.insert(ToLower(filing.entry->name));
        return names;
    }();
    std::set<std::string> faults;
};

TEST_F(Words, EveryWordOfTheVocabularyAndTheCatalogueIsInTheTablesAndWhatTheyNameShips) {
    ZSceneObject& object = Add("Thing");
    std::vector<const ZBehavior*> behaviors{&object.BaseBehavior(), &System(), &CameraBehavior()};
    for (const GlobalParamKind& kind : ParameterTypes) {
        Need(kind.typeName.Text(), "a kind of variable");
        behaviors.push_back(ZGlobalParametersManager::I().AddUserParam(kind.typeName.Text(),
                                                                       GlobalParamType(&kind - ParameterTypes.data())));
    }
    for (const Symbol className : ComponentHelper::ClassNames()) {
        if (std::ranges::none_of(behaviors, [&](const ZBehavior* b) { return b->BehaviorClassName() == className; }))
            behaviors.push_back(&Give(Add(className.Text()), className));
    }
    for (const ZBehavior* behavior : behaviors)
        NeedWordsOf(*behavior);

    for (const auto& filings :
         {LibraryDataBehaviour::LoadBuiltIn(), LibraryDataUIElement::LoadBuiltIn(), LibraryDataAudio::LoadBuiltIn()}) {
        for (const LibraryFiling& filing : filings) {
            Need(filing.category, filing.type + " category");
            if (filing.type != "sfx" && filing.type != "music") {
                Need(filing.entry->name, filing.type);
                NeedPicture(filing.entry->iconUrl, filing.entry->name);
            }
        }
    }
    for (const char* category : {LibraryManager::UserArtwork, LibraryManager::UserBacks, LibraryManager::UserSfx,
                                 LibraryManager::UserMusic, LibraryManager::UserGif})
        Need(category, "uploads category");
    // The starter library that the local server lists: its pictures keep their English names, their categories not.
    for (const char* list : {"art.json", "music.json"}) {
        const auto manifest = nlohmann::json::parse(std::ifstream(fs::path(ZAVVO_STARTER_DIR) / list));
        for (const auto& asset : manifest.at("assets")) {
            for (const std::string& category : asset.value("categories", std::vector<std::string>()))
                Need(category, list);
        }
    }

    const QStringList families = QFontDatabase::families();
    for (const std::string& family : {std::string("Manrope"), std::string("Comfortaa"), std::string("Material Icons")})
        EXPECT_TRUE(families.contains(QString::fromStdString(family))) << family;
    for (const std::string& name : FontManager::I().newfontsNames) {
        Need(name, "a font");
        EXPECT_TRUE(families.contains(QString::fromStdString(FontManager::I().FontNamed(name).Family()))) << name;
    }

    EXPECT_GT(behaviors.size(), 60u);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

} // namespace
} // namespace zavvo
