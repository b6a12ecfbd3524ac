/*
 * Works out what a chip may take, given what the chips before it hold. The target object supplies
 * the categories, the category narrows the methods, and the method's descriptor decides which kind
 * of parameter list is built. Lists are put together afresh on each call from the scene, the
 * global variables, the sounds and the descriptor's hints, and the phrase is only read. Where an
 * earlier chip has not been filled yet, the list that depends on it comes out empty. Offers pair a
 * label and a picture with the value that the chip will get.
 */
#include "editor/events/OfferLists.h"

#include "behaviours/display/leaderboard/ZLeaderboardBehavior.h"
#include "engine/audio/AudioClip.h"
#include "hardware/board/ZArduinoBehavior.h"
#include "platform/QtText.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "runtime/events/EventSentence.h"
#include "runtime/globals/VariableBehavior.h"
#include "runtime/globals/ZGlobalAngleBehavior.h"
#include "runtime/globals/ZGlobalCoordBehavior.h"
#include "runtime/globals/ZGlobalLastTouchPositionBehavior.h"
#include "runtime/globals/ZGlobalNumberBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/globals/ZGlobalStringBehavior.h"
#include "runtime/globals/ZGlobalTimeBehavior.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "services/audio/AudioManager.h"
#include "ui/localization/Localization.h"

#include <QCollator>

namespace zavvo::OfferLists {
namespace {

// Both the name of a category and the key of the list below it, in which the sounds' own
// categories appear.
constexpr Symbol SoundCategory = "Sound";

BaseEnvironmentManager& Scene() {
    return BaseEnvironmentManager::I();
}

bool IsAction(const EventBlockPhrase& phrase) {
    return phrase.eventType == EventBlockPhrase::EventType::Action;
}

// Conditions and actions are separate tables of a behaviour, so the phrase's type decides which
// entries can appear at all.
const ZPropertyTable& MethodsOf(const ZBehavior& behavior, const EventBlockPhrase& phrase) {
    return IsAction(phrase) ? behavior.Actions() : behavior.Conditions();
}

Offer Item(std::string_view name, ChipPicture picture, ChipValue value) {
    return {ChoiceLabel(name), std::move(picture), std::move(value)};
}

// Has a flag in place of a value: a tap on it opens the widget, and the value comes from there.
Offer RawValue(std::string_view icon) {
    return {.label = Localization::GetString("lbl_raw_value"), .picture = ChipIcons::Parameter(icon), .rawValue = true};
}

/// Sorts the offers from `first` on as a dictionary would.
void SortByLabel(Offers& offers, std::size_t first = 0) {
    // The locale is fixed, so the order does not change with the user's language settings.
    const QCollator collator(QLocale("en_US"));
    // Offers with equal labels keep the order in which they were added, and those before first are
    // not moved.
    std::ranges::stable_sort(std::span(offers).subspan(first), [&](const Offer& a, const Offer& b) {
        return collator.compare(ToQt(a.label), ToQt(b.label)) < 0;
    });
}

/// An action can act on the members that the sentence's conditions picked out of a class.
Offers AffectedClasses(const EventSentence& sentence, const EventBlockPhrase& phrase) {
    if (!IsAction(phrase))
        return {};
    std::vector<Symbol> affectedObjects;
    // A class that several conditions use is noted once, at its first appearance.
    const auto note = [&](bool used, Symbol name) {
        if (used && std::ranges::count(affectedObjects, name) == 0)
            affectedObjects.push_back(name);
    };
    for (const auto& block : sentence.conditions) {
        if (const EventBlockPhrase* condition = block->AsPhrase()) {
            // A condition can pick out members through its target as well as through its
            // parameter, so both are noted.
            note(condition->groupEvent, condition->groupName);
            note(condition->parameterGroupEvent, condition->parameterGroupName);
        }
    }
    Offers offers;
    // The kind is the outer loop, so the list is grouped by kind. Classes A and B give A and B as
    // AffectedObject, then A and B as AffectedSelection.
    for (const auto kind : {ClassChoice::AffectedObject, ClassChoice::AffectedSelection}) {
        for (const Symbol name : affectedObjects)
            offers.push_back({ClassText({name, kind}), ChipIcons::Class, ClassChoice{name, kind}});
    }
    return offers;
}

void AddClasses(Offers& offers, ClassChoice::Kind kind) {
    for (const GameClasses::ObjectClass& objectClass : Scene().Classes().All()) {
        // A class without members has no object whose behaviours could fill the next chip.
        if (!objectClass.members.empty())
            offers.push_back({objectClass.name.Text() + " " + Localization::GetString("lbl_class"), ChipIcons::Class,
                              ClassChoice{objectClass.name, kind}});
    }
}

bool IsOffered(const ZObject& object) {
    const ZBehavior* base = object.GetBehaviorByClassName(ZBaseBehavior::Declaration.className);
    // Objects in a group and objects without behaviours are left out. Of the others, one without
    // the base behaviour is offered, and one that has it follows its setting, with true as the
    // fallback.
    return !Scene().groupManager.IsObjectGrouped(&object) && !object.Behaviors().empty() &&
           (!base || base->Get("Show in EventManager").ToBool(true));
}

void AddObjects(Offers& offers, const auto& objects) {
    // Only the objects added here are sorted, so classes that are already in the list stay above
    // them.
    const std::size_t first = offers.size();
    for (ZObject* object : objects) {
        // Entries may be null and are passed over.
        if (object && IsOffered(*object))
            offers.push_back({ObjectLabel(*object), ChipIcons::OfObject(*object), Value(object)});
    }
    SortByLabel(offers, first);
}

/// The categories of the entries that satisfy `wanted(isOfASound, category)`.
Offers Categories(const EventBlockPhrase& phrase, const std::function<bool(bool, Symbol)>& wanted) {
    // For a phrase without a usable target there is no object to ask, and the list stays empty.
    const ZObject* object = ReferenceObject(phrase);
    if (!object)
        return {};
    // A board has no place in the game for its base behaviour to act on, and its pins are best left in their order.
    const bool isBoard = object->GetBehaviorByClassName(ZArduinoBehavior::Declaration.className) != nullptr;
    const std::vector<ZBehavior*> behaviors = object->Behaviors();
    Offers offers;
    // Leaving out one behaviour is within bounds for a board, which has at least the one found
    // above.
    for (const ZBehavior* behavior : std::span(behaviors).subspan(isBoard ? 1 : 0)) {
        for (const ZProperty& method : MethodsOf(*behavior, phrase)) {
            const Symbol category = method.categoryName;
            const ChipValue value = Value(category.View());
            // Many methods share a category, so each category is offered once, with the picture
            // from the first behaviour that has it.
            if (wanted(behavior->Kind() == BehaviorKind::Sound, category) &&
                std::ranges::count(offers, value, &Offer::value) == 0)
                offers.push_back(Item(category.View(), ChipIcons::OfCategory(*behavior, category), value));
        }
    }
    if (!isBoard)
        SortByLabel(offers);
    return offers;
}

template <class Variable> void AddVariables(Offers& offers) {
    // The offer holds the variable itself and not its present content, so the choice is a
    // reference to the variable.
    for (VariableBehavior* variable :
         ZGlobalParametersManager::I().GetGlobalUserBehaviors(Variable::Declaration.className))
        offers.push_back(Item(variable->BehaviorName().View(), ChipIcons::OfSource(*variable), Value(variable)));
}

Offers ValueSources(bool withTexts) {
    Offers offers;
    AddVariables<ZGlobalNumberBehavior>(offers);
    AddVariables<ZGlobalAngleBehavior>(offers);
    AddVariables<ZGlobalTimeBehavior>(offers);
    // Text variables are offered for a text parameter, but not for a number or a slider.
    if (withTexts)
        AddVariables<ZGlobalStringBehavior>(offers);
    for (ZBehavior* slider : Scene().SliderObjects) {
        if (slider)
            offers.push_back({slider->ThisObject()->Name() + " value", ChipIcons::OfSource(*slider), Value(slider)});
    }
    for (ZBehavior* counter : Scene().CounterList) {
        if (counter)
            offers.push_back({counter->ThisObject()->Name() + "'s " + counter->Get("Name").ToText() + " counter value",
                              ChipIcons::OfSource(*counter), Value(counter)});
    }
    // Comes last and is there even when the project has no variables, sliders or counters. It is
    // then the only offer, and the picker goes straight to the widget.
    offers.push_back(RawValue("Number"));
    return offers;
}

Offers CoordinateSources() {
    Offers offers;
    AddVariables<ZGlobalCoordBehavior>(offers);
    // May be null, in which case the list simply lacks this entry.
    if (auto* touch = ZGlobalParametersManager::I().GlobalLastTouchPositionParameter())
        offers.push_back(Item(touch->BehaviorName().View(), ChipIcons::OfSource(*touch), Value(touch)));
    offers.push_back(RawValue("Vector"));
    return offers;
}

Offers Names(const TextList& names) {
    Offers offers;
    for (const std::string& name : names)
        offers.push_back(Item(name, ChipIcons::OfName(name), Value(name)));
    return offers;
}

TextList KeyboardKeys() {
    // UpArrow has to stay first, because DialogboxPanel::ShowOffers recognises a keyboard by it.
    TextList keyCodes = {"UpArrow", "DownArrow", "LeftArrow", "RightArrow"};
    // Builds a string of one character for each letter, from "A" to "Z".
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        keyCodes.emplace_back(1, letter);
    // Digits get the prefix that their key names need, from "Alpha0" to "Alpha9".
    for (int digit = 0; digit <= 9; ++digit)
        keyCodes.push_back(fmt::format("Alpha{}", digit));
    keyCodes.insert(keyCodes.end(), {"Space", "Return", "Backspace", "Delete", "Tab", "LeftShift", "LeftControl",
                                     "LeftAlt", "LeftCommand", "LeftApple", "LeftWindows"});
    return keyCodes;
}

Offers Keys(std::string_view inputType) {
    // Axis and joystick offers hold their names as text, whereas keyboard and mouse offers below
    // hold a KeyCode.
    if (inputType == "axis")
        return Names({"Horizontal Positive", "Horizontal Negative", "Vertical Positive", "Vertical Negative"});
    if (inputType == "joystick")
        return Names({"LeftButton", "RightButton", "UpperButton", "LowerButton"});
    // An input type that is none of the four gives an empty list.
    if (inputType != "keyboard" && inputType != "mouse")
        return {};
    Offers offers;
    for (const std::string& name : inputType == "mouse" ? TextList{"Mouse0", "Mouse1", "Mouse2"} : KeyboardKeys()) {
        // A name added to these lists must be one that ParseKeyCode knows, since value() counts on
        // a result.
        const KeyCode key = ParseKeyCode(name).value();
        offers.push_back({KeyLabel(name), ChipIcons::OfKey(key), Value(key)});
    }
    return offers;
}

Offers ListSources(const EventSentence& sentence, const EventBlockPhrase& phrase, const ZProperty& descriptor) {
    const EditorHints& hints = descriptor.Hints();
    // Scene objects exclude the other sources: with this hint set, counters, projects and list
    // members are not looked at.
    if (hints.useSceneObjects) {
        // Empty for a condition, so the list then starts with the objects.
        Offers offers = AffectedClasses(sentence, phrase);
        AddObjects(offers, GetSceneObjects(hints.removeSelf, hints.filterOnBehavior,
                                           Cast<ZSceneObject>(phrase.subscribedObject.Get()), hints.removeParent));
        if (hints.allowObjectGroups)
            AddClasses(offers, ClassChoice::Parameter);
        return offers;
    }

    Offers offers;
    for (ZBehavior* counter : Scene().CounterList) {
        if (counter && hints.useCounters)
            offers.push_back(Item(counter->BehaviorName().View(), ChipIcons::Parameter("String"), Value(counter)));
    }
    // Projects take precedence. When both hints are present, the list members are left out.
    if (const auto& projects = hints.projects) {
        for (const auto& header : *projects)
            offers.push_back({header->Name, ChipIcons::Parameter("Project"), Value(header)});
    } else if (const auto& members = hints.listMembers) {
        std::ranges::move(Names(*members), std::back_inserter(offers));
    }
    return offers;
}

Offers GameSounds() {
    Offers offers;
    for (const AudioManager::Clip& clip : AudioManager::I().Sounds())
        offers.push_back(Item(clip->name, ChipIcons::Parameter("Sound"), Value(clip)));
    return offers;
}

} // namespace

Offers Load(const EventSentence& sentence, const EventBlockPhrase& phrase, BlockType chip) {
    switch (chip) {
    case BlockType::Object: return LoadObjects(sentence, phrase);
    case BlockType::Behavior: return LoadBehaviors(phrase);
    case BlockType::Method: return LoadMethods(phrase);
    case BlockType::Parameter: return LoadParams(sentence, phrase);
    }
    // The four cases above all return, so this is reached only by a value outside the enum.
    return {};
}

Offers LoadObjects(const EventSentence& sentence, const EventBlockPhrase& phrase) {
    // The order is fixed: classes that the conditions picked out, then whole classes, then single
    // objects by label.
    Offers offers = AffectedClasses(sentence, phrase);
    AddClasses(offers, ClassChoice::Any);
    std::vector<Handle<ZObject>> objects = Scene().ObjectList();
    // A leaderboard can be the target of an action but not of a condition. Null handles pass this
    // test and are dropped in AddObjects.
    std::erase_if(objects, [&](const ZObject* object) {
        return object && !IsAction(phrase) &&
               object->GetBehaviorByClassName(ZLeaderboardBehavior::Declaration.className);
    });
    AddObjects(offers, objects);
    return offers;
}

Offers LoadBehaviors(const EventBlockPhrase& phrase) {
    // Categories of sound behaviours are held back here, so that they do not crowd the first list.
    Offers offers = Categories(phrase, [](bool isOfASound, Symbol) { return !isOfASound; });
    for (Offer& offer : offers) {
        // The phantom turns this entry into a way to the sounds: a tap on it lists them through
        // the overload below and does not set the chip.
        if (offer.value == ChipValue(Value(SoundCategory.View())))
            offer.phantom = SoundCategory;
    }
    return offers;
}

Offers LoadBehaviors(const EventBlockPhrase& phrase, Symbol category) {
    return Categories(phrase, [&](bool isOfASound, Symbol found) {
        // For the Sound category this gives Sound itself, now without a phantom and so open to
        // choice, together with the categories of the sound behaviours. For another category it
        // gives that one alone.
        return found == category || (isOfASound && category == SoundCategory);
    });
}

Offers LoadMethods(const EventBlockPhrase& phrase) {
    const ZObject* object = ReferenceObject(phrase);
    if (!object)
        return {};
    Offers offers;
    for (const ZBehavior* behavior : object->GetBehaviorsThatUseCategory(phrase.categoryName)) {
        // Marks where this behaviour's entries start. Sorting from here keeps the methods of
        // different behaviours in separate runs, in the order of the behaviours.
        const std::size_t first = offers.size();
        for (const ZProperty& method : MethodsOf(*behavior, phrase)) {
            // The choice names the behaviour along with the method, so that the same method on two
            // behaviours can be told apart.
            if (method.showInInspector && method.categoryName == phrase.categoryName)
                offers.push_back(Item(method.displayName.View(), method.EventUiIcon(*behavior),
                                      MethodChoice{method.propertyName, behavior->BehaviorName()}));
        }
        // A behaviour with sortOff set keeps the order of its own table.
        if (!behavior->GetOptional("sortOff").ToBool())
            SortByLabel(offers, first);
    }
    return offers;
}

Offers LoadParams(const EventSentence& sentence, const EventBlockPhrase& phrase) {
    const ZProperty* descriptor = phrase.Descriptor();
    // Without a descriptor, as before a method is chosen, the kind counts as None and falls to the
    // default, which offers nothing.
    switch (descriptor ? descriptor->PropertyGUI() : ZPropertyGUI::None) {
    case ZPropertyGUI::Text: return ValueSources(true);
    case ZPropertyGUI::Slider:
    case ZPropertyGUI::Number: return ValueSources(false);
    case ZPropertyGUI::Bool:
        return {Item("Yes", ChipIcons::Parameter("Yes"), Value(true)),
                Item("No", ChipIcons::Parameter("No"), Value(false))};
    case ZPropertyGUI::Vector3: return CoordinateSources();
    case ZPropertyGUI::List: return ListSources(sentence, phrase, *descriptor);
    case ZPropertyGUI::Sound: return GameSounds();
    case ZPropertyGUI::Input: return Keys(descriptor->Hints().inputType);
    // These kinds take no variables. Their lone raw-value offer makes the picker show the widget
    // directly, without a list.
    case ZPropertyGUI::Color:
    case ZPropertyGUI::Angle:
    case ZPropertyGUI::Rect:
    case ZPropertyGUI::TwoSliders:
    case ZPropertyGUI::TwoAngles:
    case ZPropertyGUI::LargeSlider: return {RawValue("Number")};
    default: return {};
    }
}

std::vector<ZSceneObject*> GetSceneObjects(bool removeSelf, Symbol filter, const ZSceneObject* selfObject,
                                           bool removeParent) {
    // The vector is a copy, so the filter does not touch the scene's own list.
    std::vector<ZSceneObject*> objects = Scene().SceneObjects();
    std::erase_if(objects, [&](const ZSceneObject* object) {
        // An empty filter lets objects with whatever behaviours through. A null selfObject, as for
        // a phrase that targets a class, makes removeSelf and removeParent ineffective. The parent
        // is compared by node, because it is the node and not the object that knows its parent.
        return (!filter.Empty() && !object->GetBehaviorByClassName(filter)) || (removeSelf && object == selfObject) ||
               (removeParent && selfObject && &object->GetNode() == selfObject->GetNode().Parent());
    });
    return objects;
}

} // namespace zavvo::OfferLists
