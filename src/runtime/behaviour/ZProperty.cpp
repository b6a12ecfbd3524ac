#include "runtime/behaviour/ZProperty.h"

#include "runtime/behaviour/ZBehavior.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

std::string_view ChipName(const BehaviorDeclaration& declared, std::string_view method) {
    return declared.methodChip ? declared.methodChip(method) : method.substr(0, method.rfind('.'));
}

} // namespace

ZProperty::ZProperty(ZPropertyGUI kind, Symbol category, Symbol displayName, Value value,
                     std::shared_ptr<const Options> optionalParameters)
    : value(std::move(value)), propertyGUI(kind), categoryName(category), displayName(displayName),
      optionalParameters(std::move(optionalParameters)) {}

ZProperty&& ZProperty::Category(Symbol category) && {
    categoryName = category;
    return std::move(*this);
}

ZProperty&& ZProperty::Option(Symbol key, Value option) && {
    SetOptionalParameter(key, std::move(option));
    return std::move(*this);
}

ZProperty&& ZProperty::With(std::shared_ptr<const Options> options) && {
    optionalParameters = std::move(options);
    return std::move(*this);
}

ZProperty&& ZProperty::Range(float lowerBound, float upperBound) && {
    return std::move(*this).Option("lowerBound", lowerBound).Option("upperBound", upperBound);
}

ZProperty&& ZProperty::Step(float stepSize) && {
    return std::move(*this).Option("stepSize", stepSize);
}

ZProperty&& ZProperty::Units(std::string units) && {
    return std::move(*this).Option("units", std::move(units));
}

ZProperty&& ZProperty::Percent() && {
    return std::move(*this).Option("Percent", true);
}

ZProperty&& ZProperty::Hidden() && {
    showInInspector = false;
    return std::move(*this);
}

ZProperty&& ZProperty::Dotted() && {
    border = BorderType::Dotted;
    return std::move(*this);
}

ZProperty&& ZProperty::NoAutoSave() && {
    autoSaveOnChange = false;
    return std::move(*this);
}

ZProperty&& ZProperty::SharedInClass() && {
    multipleBehaviorSharedProperty = true;
    return std::move(*this);
}

const Value& ZProperty::GetOptionalParameter(Symbol key) const {
    static const Value absent;
    if (!optionalParameters)
        return absent;
    const auto found = std::ranges::find(*optionalParameters, key, &Hint::key);
    return found == optionalParameters->end() ? absent : found->value;
}

void ZProperty::SetOptionalParameter(Symbol key, Value option) {
    auto options = optionalParameters ? std::make_shared<Options>(*optionalParameters) : std::make_shared<Options>();
    std::erase_if(*options, [&](const auto& entry) { return entry.key == key; });
    options->push_back({key, std::move(option)});
    optionalParameters = std::move(options);
}

std::string ZProperty::EventUiIcon(const ZBehavior& behavior) const {
    if (propertyName == "SetActive" || propertyName == "SetEffectActive")
        return "Textures Imported/Event Chips/SetActive";
    return fmt::format("Textures Imported/Event Chips/{0}/{1}", behavior.BehaviorClassName().View(),
                       ChipName(behavior.Declared(), propertyName.View()));
}

bool ZProperty::SameDescription(const ZProperty& other) const {
    const auto sameOptions = [&] {
        if (optionalParameters == other.optionalParameters)
            return true;
        return optionalParameters && other.optionalParameters && *optionalParameters == *other.optionalParameters;
    };
    return propertyName == other.propertyName && propertyGUI == other.propertyGUI && value == other.value &&
           showInInspector == other.showInInspector && autoSaveOnChange == other.autoSaveOnChange &&
           multipleBehaviorSharedProperty == other.multipleBehaviorSharedProperty && border == other.border &&
           categoryName == other.categoryName && displayName == other.displayName && sameOptions();
}

} // namespace zavvo
