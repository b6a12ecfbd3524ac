// The string tables are written by hand, one file per area and language. These tests find the gaps that nobody
// reading one screen in one language would notice: a key that a translation lacks, a placeholder that it dropped,
// and a key that the code asks for but no table has.

#include <gtest/gtest.h>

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
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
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
    static const std::regex key(R"re("((?:lbl|dsc|btn)_[A-Za-z0-9_]*[A-Za-z0-9])")re");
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
                for (auto match = std::sregex_iterator(line.begin(), line.end(), key); match != std::sregex_iterator();
                     ++match, ++keys) {
                    EXPECT_TRUE(english.contains((*match)[1].str()))
                        << (*match)[1] << " at " << fs::relative(file.path(), Source).string() << ":" << number;
                }
            }
        }
    }
    EXPECT_GT(keys, 500);
}

} // namespace
} // namespace zavvo
