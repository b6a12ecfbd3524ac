#include "runtime/behaviour/ZRandomBehavior.h"

#include "engine/math/Random.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/document/ZSavedStateManager.h"
#include "runtime/events/ZEventManager.h"
#include "runtime/scene/ZBaseEnviromentManager.h"

namespace zavvo {

void ZRandomBehavior::BehaviorSetup() {
    Identify("ZRandomBehavior", "Random Number", {2, 0, 0}, AdditionalFunctionality | MultipleAllowed);
    AddCategoryIcon("ZRandomBehavior", "Behaviors/b_random.png");

    AddProperty("Name", TextField("lbl_dsp_name", NumberedName("Random Number", 1)).SharedInClass());
    AddProperty("Minimum Value", NumberField("lbl_dsp_min", 0.f));
    AddProperty("Maximum Value", NumberField("lbl_dsp_max", 10.f));

    AddAction("GenerateRandomNumber", Plain("lbl_dsp_rand"), &ZRandomBehavior::GenerateRandomNumber);

    AddCondition("LessThan", NumberField("lbl_dsp_ls"), [this](float x) { return randomNumber < x; });
    AddCondition("GreaterThan", NumberField("lbl_dsp_gr"), [this](float x) { return randomNumber > x; });
    AddCondition("EqualTo", NumberField("lbl_dsp_eq"), [this](float x) { return randomNumber == x; });
    AddCondition("NotEqualTo", NumberField("lbl_dsp_neq"), [this](float x) { return randomNumber != x; });
    AddCondition("LargerOrEqualThan", NumberField("lbl_dsp_largereq"), [this](float x) { return randomNumber >= x; });
    AddCondition("SmallerOrEqualThan", NumberField("lbl_dsp_smallereq"), [this](float x) { return randomNumber <= x; });
}

void ZRandomBehavior::GenerateRandomNumber() {
    const double min = Get("Minimum Value").ToFloat();
    const double max = Get("Maximum Value").ToFloat();
    const double drawn = std::ceil(min - 1 + Random::Game().Unit() * (max - (min - 1)));
    // The formula can reach one past either limit.
    const double lowest = std::ceil(std::min(min, max));
    randomNumber = TruncateToInt(std::clamp(drawn, lowest, std::max(lowest, std::floor(std::max(min, max)))));
}

void ZRandomBehavior::RuntimeToggledLogic() {
    if (behaviorRunning)
        randomNumber = -1;
}

void ZRandomBehavior::PropertyUpdated(Symbol name) {
    if (name == "Name")
        ApplyName();
    else if (name == "Minimum Value" || name == "Maximum Value")
        ParseLimit(name);
}

void ZRandomBehavior::ParseLimit(Symbol limit) {
    const std::string* text = Get(limit).As<std::string>();
    // A text field may leave its caret at the end.
    if (const std::optional<float> number = text ? ParseFloat(TrimEnd(*text, "|")) : std::nullopt)
        SetProperty(limit, *number);
}

bool ZRandomBehavior::IsNameTaken(Symbol name) const {
    return std::ranges::any_of(GetNode().GetComponents<ZBehavior>(),
                               [&](const ZBehavior* other) { return other != this && other->BehaviorName() == name; });
}

std::string ZRandomBehavior::NumberedName(const std::string& stem, int firstNumber) const {
    for (int number = firstNumber;; ++number) {
        if (std::string name = stem + std::to_string(number); !IsNameTaken(name))
            return name;
    }
}

void ZRandomBehavior::ApplyName() {
    const std::string requested = Get("Name").ToText();
    if (requested.empty() || std::exchange(appliedName, requested) == requested)
        return;

    const Symbol oldName = std::exchange(behaviorName, IsNameTaken(requested) ? NumberedName(requested, 2) : requested);
    ChangeCategories(behaviorName);

    // A document has the final names in every place already.
    if (Setup() && oldName != behaviorName && !ZSavedStateManager::IsSceneLoading())
        RenameInClassAndSentences(oldName);
}

void ZRandomBehavior::RenameInClassAndSentences(Symbol oldName) {
    const Symbol className = ThisSceneObject() ? ThisSceneObject()->Class() : Symbol();
    const auto* members =
        environmentManager && className != "None" ? environmentManager->GetObjectClass(className) : nullptr;
    bool wholeClass = members != nullptr;
    for (std::size_t i = 0; members && i < members->size(); ++i) {
        const ZSceneObject* member = (*members)[i];
        ZBehavior* twin = member && member != ThisSceneObject() ? member->GetBehaviorByName(oldName) : nullptr;
        // Where a member has the new name already, this behaviour is a fresh copy of that one, and no rename is meant.
        if (twin && member->GetBehaviorByName(behaviorName))
            wholeClass = false;
        else if (twin)
            twin->SetProperty("Name", appliedName);
    }

    ZEventManager* events = ZEventManager::GetInstance();
    if (!events)
        return;
    events->ForEachPhrase([&](ZEventBlockPhrase& phrase) {
        const bool targetsThis = phrase.HasClassTarget() ? wholeClass && phrase.groupName == className
                                                         : phrase.subscribedObject == ThisObject();
        if (targetsThis && phrase.behaviorName == oldName && phrase.categoryName == oldName)
            phrase.behaviorName = phrase.categoryName = behaviorName;
    });
}

} // namespace zavvo
