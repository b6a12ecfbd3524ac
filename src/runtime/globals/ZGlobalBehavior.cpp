/*
 * Moves a variable's entries to the given category and registers the variable icon for its class.
 */
#include "runtime/globals/ZGlobalBehavior.h"

namespace zavvo {

void ZGlobalBehavior::FixCategory(Symbol name) {
    ChangeCategories(name);
    AddCategoryIcon(BehaviorClassName(), "Behaviors/Variable.png");
}

} // namespace zavvo
