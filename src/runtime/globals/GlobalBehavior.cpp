/*
 * Moves a variable's entries to the given category and registers the variable icon for its class.
 */
#include "runtime/globals/GlobalBehavior.h"

namespace zavvo {

void GlobalBehavior::FixCategory(Symbol name) {
    ChangeCategories(name);
    AddCategoryIcon(BehaviorClassName(), "Behaviors/Variable.png");
}

} // namespace zavvo
