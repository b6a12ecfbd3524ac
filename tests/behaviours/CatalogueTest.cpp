// The library offers the behaviours and effects whose declarations name a shelf, and makes them by class name.

#include "behaviours/Behaviors.h"
#include "engine/values/Strings.h"
#include "runtime/behaviour/BehaviorCatalogue.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/RuntimeBehaviors.h"
#include "services/library/LibraryDataReaders.h"
#include "support/GameTest.h"

#include <set>

namespace zavvo {
namespace {

// Turns a comma-separated list into a mask: "Physics, Effects" gives Physics | Effects, as each
// piece is trimmed before it is looked up. An unknown name fails the test and adds no bit.
unsigned FlagsNamed(std::string_view text) {
    constexpr std::pair<std::string_view, unsigned> Flags[] = {
        {"ObjectBase", ZBehavior::ObjectBase},
        {"AdditionalFunctionality", ZBehavior::AdditionalFunctionality},
        {"MultipleAllowed", ZBehavior::MultipleAllowed},
        {"Physics", ZBehavior::Physics},
        {"Effects", ZBehavior::Effects},
        {"Hidden", ZBehavior::Hidden}};
    unsigned mask = 0;
    for (const std::string_view piece : Split(text, ',')) {
        const auto* flag = std::ranges::find(Flags, Trim(piece), &std::pair<std::string_view, unsigned>::first);
        EXPECT_NE(flag, std::end(Flags)) << "no flag is called " << piece;
        mask |= flag != std::end(Flags) ? flag->second : 0;
    }
    return mask;
}

class BehaviorCatalogue : public EditorGameTest {
protected:
    BehaviorCatalogue() {
        RegisterRuntimeBehaviors();
        RegisterBehaviors();
    }
};

TEST_F(BehaviorCatalogue, ListsRegisteredClassesOnceEachWithTheFlagsThatTheyDeclare) {
    std::set<std::string> listed;
    std::set<std::string> ids;
    for (const LibraryFiling& filing : LibraryDataBehaviour::LoadBuiltIn()) {
        const LibraryDataCommon& entry = *filing.entry;
        SCOPED_TRACE(entry.className);
        // The second member of insert's result is false when the name was there already. The
        // finished set is also what the last loop searches.
        EXPECT_TRUE(listed.insert(entry.className).second) << "listed twice";
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id << " is the id of another entry";
        EXPECT_FALSE(entry.name.empty());
        // A filing of any other type than "behavior" must give nullopt here, which is not the same
        // as a mask of zero.
        EXPECT_EQ(CatalogueAttributes(entry.className),
                  filing.type == "behavior" ? std::optional(FlagsNamed(entry.attributes)) : std::nullopt);
        // A new object is made for each entry, so that what one class does to its object cannot
        // affect the next.
        const ZBehavior* behavior = Add(entry.className).AddBehavior(entry.className);
        if (!behavior) {
            ADD_FAILURE() << "not a registered class";
            continue;
        }
        EXPECT_EQ(behavior->BehaviorClassName(), Symbol(entry.className));
        EXPECT_EQ(behavior->AttributeMask(), FlagsNamed(entry.attributes));
        EXPECT_EQ(filing.type, behavior->Kind() == BehaviorKind::Effect ? "effects" : "behavior");
    }
    // Without this an empty library would pass, since the loop above would check nothing.
    EXPECT_GT(listed.size(), 30u);

    // The sounds come from a list of their own, and a class of the object's own equipment, which an object may have
    // already, comes with its object.
    for (const Symbol className : ComponentHelper::ClassNames()) {
        // Null is skipped here and not reported as above, because these names do not come from the
        // library and some may not fit a plain object.
        const ZBehavior* behavior = Add(className.Text()).AddBehavior(className);
        if (!behavior)
            continue;
        // One of these bits is enough to excuse a class from being listed.
        constexpr unsigned Unoffered = ZBehavior::ObjectBase | ZBehavior::Hidden | ZBehavior::Unserializable;
        if (behavior->HasAttribute(ZBehavior::AdditionalFunctionality) &&
            (behavior->AttributeMask() & Unoffered) == 0 && behavior->Kind() != BehaviorKind::Sound) {
            EXPECT_TRUE(listed.contains(className.Text())) << className.View() << " is not in the library";
        }
    }
}

} // namespace
} // namespace zavvo
