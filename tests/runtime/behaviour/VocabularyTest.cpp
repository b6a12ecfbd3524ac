/*
 * Holds the methods of a set of behaviours against the localization and icon resources. ReadTable
 * turns each resource into a map, and the test looks up labels and icon names there while it walks
 * the conditions and actions. The variable behaviours come from a loop over ParameterTypes, so a
 * type added there is covered without a change here.
 */
#include "engine/resources/Resources.h"
#include "engine/values/Strings.h"
#include "support/GameTest.h"

#include <set>

namespace zavvo {
namespace {

using Vocabulary = GameTest;
using Table = std::map<std::string, std::string, std::less<>>;

Table ReadTable(std::string_view path) {
    Table table;
    const std::string text = Resources::LoadText(path).value();
    for (const std::string_view line : Split(text, '\n')) {
        // The first comma ends the key, so a value may hold commas: "a,b,c" gives the key "a" and
        // the value "b,c". Lines without a comma are skipped, and of two equal keys emplace keeps
        // the first.
        if (const std::size_t comma = line.find(','); comma != line.npos)
            table.emplace(line.substr(0, comma), line.substr(comma + 1));
    }
    return table;
}

TEST_F(Vocabulary, TheMethodsOfACategoryDifferInLabelAndIcon) {
    Table labels = ReadTable("Localization/en/string_table");
    Table icons = ReadTable("Icons/table");

    ZSceneObject& object = Add("Cat");
    std::vector<ZBehavior*> behaviors{&object.BaseBehavior(), &System(), &CameraBehavior(),
                                      &Give(object, "ZRandomBehavior")};
    for (int type = 0; type < std::ssize(ParameterTypes); ++type)
        behaviors.push_back(ZGlobalParametersManager::I().AddUserParam(std::to_string(type), GlobalParamType(type)));

    for (const ZBehavior* behavior : behaviors) {
        SCOPED_TRACE(behavior->BehaviorClassName().Text());
        for (const ZProperty& property : behavior->Properties()) {
            const std::string key = property.displayName.Text();
            EXPECT_TRUE(!key.starts_with("lbl_") || labels.contains(key)) << key;
        }
        for (const ZPropertyTable* methods : {&behavior->Conditions(), &behavior->Actions()}) {
            // Conditions and actions get a set each, so a condition may look like an action.
            std::set<std::string> seen;
            for (const ZProperty& method : *methods) {
                const bool byClass = behavior->HasAttribute(ZBehavior::MultipleAllowed);
                const Symbol category = byClass ? behavior->BehaviorClassName() : method.categoryName;
                EXPECT_NE(icons[behavior->GetCategoryIconTexturePath(category)], "") << category;
                // For an unknown key operator[] adds an empty string, so a missing label or icon
                // fails as an empty look instead of throwing.
                for (const std::string& look :
                     {labels[method.displayName.Text()], icons[method.EventUiIcon(*behavior)]})
                    EXPECT_TRUE(!look.empty() && seen.insert(category.Text() + look).second) << method.propertyName;
            }
        }
    }
}

} // namespace
} // namespace zavvo
