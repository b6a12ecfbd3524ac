#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

struct ObjectGroup;

/// The hidden marker by which a member of a linked group is saved as one. An object may keep it after leaving.
class ZGroupBehavior final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZGroupBehavior",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase | AdditionalFunctionality | Hidden,
                                                     .kind = BehaviorKind::Appearance,
                                                     .icon = "Behaviors/b_join.png"};

    /// The "GroupID" of an object that has left its group.
    static constexpr std::string_view NoGroup = "FF";

    /// Whether "GroupID" names a group.
    bool IsMember() const;
    void GroupedTo(const ObjectGroup& group);
    void Ungroup();

private:
    void BehaviorSetup() override;
};

} // namespace zavvo
