/*
 * Writes and reads the parts of a scene document: objects with their behaviours, asset references
 * and event sentences, and finds the scene to open. Enumerators are read from their names through
 * the tables below, where a name's position is the enumerator's value. A sentence holds two lists
 * of blocks, conditions and actions, that share one writer and one reader. Bad input is handled at
 * two levels: a block that does not belong costs its sentence, while an unknown enumerator name
 * throws and ends the reading.
 */
#include "runtime/behaviour/ZObject.h"
#include "runtime/document/Document.h"
#include "runtime/events/EventManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

// The position of a name is the value of its enumerator, for writing and reading alike: value 1 is
// written as "Sound", and "Sound" is read back as 1. Reordering the names without the enumerators
// would turn saved sounds into another type.
constexpr std::string_view AssetTypeNames[] = {"Sprite", "Sound", "Gif"};
constexpr std::string_view EventTypeNames[] = {"Condition", "Action"};
// Used for reading alone; operators are written with `BlockText`, so its texts have to match these
// names or the saved block throws when it is read.
constexpr std::string_view OperatorNames[] = {"And", "Or", "Else"};

// A name missing from the table throws; the message quotes at most its first 40 characters.
template <class Enum> Enum EnumOf(const Json& object, std::string_view key, std::span<const std::string_view> names) {
    const std::string name = JsonText(object, key);
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw DocumentError(fmt::format("\"{:.40}\" is not a known \"{}\"", name, key));
    return static_cast<Enum>(found - names.begin());
}

// Fills an object that `WriteBlocks` has opened and will close. Flags are saved as the texts
// "True" and "False", not as JSON booleans, and `PhraseFromJSON` relies on that by reading them as
// text. The subscribed object is saved by name alone.
void WritePhrase(JsonWriter& writer, const EventBlockPhrase& phrase) {
    const auto name = [&](std::string_view key, std::string_view text) {
        text.empty() ? writer.Key(key).Null() : writer.Key(key).Text(text);
    };
    const auto flag = [&](std::string_view key, bool on) { writer.Key(key).Text(on ? "True" : "False"); };

    // Saved games call conditions by this name too.
    writer.Key("Type").Text("ActionBlock");
    name("Subscribed Object", phrase.subscribedObject ? phrase.subscribedObject->Name() : std::string());
    name("Behavior Name", phrase.behaviorName.View());
    name("Category Name", phrase.categoryName.View());
    name("Method Name", phrase.methodName.View());
    flag("Group Event", phrase.groupEvent);
    flag("Affected Object Event", phrase.affectedObjectEvent);
    flag("Affected Selection Event", phrase.affectedSelectionEvent);
    flag("Parameter Group Event", phrase.parameterGroupEvent);
    name("Group Name", phrase.groupName.View());
    name("Parameter Group Name", phrase.parameterGroupName.View());
    flag("Parameter Affected Group", phrase.parameterAffectedGroup);
    flag("Parameter Selection Group", phrase.parameterSelectionGroup);
    writer.Key("Parameters");
    if (phrase.parameters && !phrase.parameters->empty()) {
        writer.BeginArray();
        for (const Value& parameter : *phrase.parameters)
            ToJSON(writer, parameter);
        writer.EndArray();
    } else {
        // An empty list is what null reads back as; writing it the same way keeps a reloaded document unchanged.
        writer.Null();
    }
    name("Event Type", EventTypeNames[static_cast<int>(phrase.eventType)]);
}

void WriteBlocks(JsonWriter& writer, const EventBlocks& blocks) {
    writer.BeginArray();
    for (const auto& block : blocks) {
        writer.BeginObject();
        if (const EventBlockPhrase* phrase = block->AsPhrase())
            WritePhrase(writer, *phrase);
        else
            writer.Key("Type").Text("LogicBlock").Key("Logical Operator").Text(block->BlockText());
        writer.EndObject();
    }
    writer.EndArray();
}

// The scene's objects must exist already, since the subscribed object is looked up by name here.
std::shared_ptr<EventBlock> PhraseFromJSON(const Json& json) {
    const auto flag = [&](std::string_view key) { return Value(JsonText(json, key)).ToBool(); };

    auto phrase =
        std::make_shared<EventBlockPhrase>(EnumOf<EventBlockPhrase::EventType>(json, "Event Type", EventTypeNames));
    phrase->subscribedObject = BaseEnvironmentManager::I().GetObject(JsonText(json, "Subscribed Object"));
    phrase->behaviorName = JsonText(json, "Behavior Name");
    phrase->categoryName = JsonText(json, "Category Name");
    phrase->methodName = JsonText(json, "Method Name");
    phrase->groupName = JsonText(json, "Group Name");
    phrase->groupEvent = flag("Group Event");
    phrase->affectedObjectEvent = flag("Affected Object Event");
    phrase->affectedSelectionEvent = flag("Affected Selection Event");
    phrase->parameterGroupName = JsonText(json, "Parameter Group Name");
    phrase->parameterGroupEvent = flag("Parameter Group Event");
    phrase->parameterAffectedGroup = flag("Parameter Affected Group");
    phrase->parameterSelectionGroup = flag("Parameter Selection Group");
    phrase->parameters.emplace();
    // A parameter that cannot be read becomes a null value instead of being left out, so the
    // others keep their places: of three with a bad second, the third stays at index 2.
    for (const Json& parameter : JsonArray(json, "Parameters"))
        phrase->parameters->push_back(GetValueFromJSON(parameter).value_or(Value()));
    return phrase;
}

/// False when a block is of a type that does not belong there.
bool ReadBlocks(const Json& saved, bool withOperators, EventBlocks& blocks) {
    // Null entries are passed over. Operators are accepted among conditions only, so a
    // "LogicBlock" in the actions gives false. `blocks` then keeps what was read before it, and
    // the caller has to discard it.
    for (const Json& block : saved) {
        const std::string type = JsonText(block, "Type");
        if (type == "ActionBlock")
            blocks.push_back(PhraseFromJSON(block));
        else if (type == "LogicBlock" && withOperators)
            blocks.push_back(std::make_shared<EventBlockLogicalOp>(
                EnumOf<EventBlockLogicalOp::LogicalOperator>(block, "Logical Operator", OperatorNames)));
        else if (!block.is_null())
            return false;
    }
    return true;
}

} // namespace

void ToJSON(JsonWriter& writer, const ZObject& object) {
    writer.BeginObject().Key("Object Name").Text(object.Name()).Key("Object Behaviors").BeginArray();
    for (const ZBehavior* behavior : object.Behaviors()) {
        if (!behavior->HasAttribute(ZBehavior::Unserializable))
            ToJSON(writer, *behavior);
    }
    writer.EndArray().EndObject();
}

void ToJSON(JsonWriter& writer, const AssetRef& asset) {
    writer.BeginObject().Key("Asset Type").Text(AssetTypeNames[static_cast<int>(asset.assetType)]);
    writer.Key("Asset UUID").Text(asset.UUID).EndObject();
}

void ToJSON(JsonWriter& writer, const EventSentence& sentence) {
    writer.BeginObject().Key("name").Text(sentence.name).Key("hidden").Bool(sentence.isHidden);
    WriteBlocks(writer.Key("Conditions"), sentence.conditions);
    WriteBlocks(writer.Key("Actions"), sentence.actions);
    writer.EndObject();
}

AssetRef AssetFromJSON(const Json& json) {
    return {JsonText(json, "Asset UUID"), EnumOf<AssetRef::AssetType>(json, "Asset Type", AssetTypeNames)};
}

// Null when the entry is no object or either list has a misplaced block; the partly filled
// sentence goes with it, and `DeserializeEvents` moves on to the next.
std::shared_ptr<EventSentence> SentenceFromJSON(const Json& json) {
    auto sentence = std::make_shared<EventSentence>();
    if (!json.is_object() || !ReadBlocks(JsonArray(json, "Conditions"), true, sentence->conditions) ||
        !ReadBlocks(JsonArray(json, "Actions"), false, sentence->actions))
        return nullptr;
    sentence->name = JsonText(json, "name");
    sentence->isHidden = JsonBool(json, "hidden");
    return sentence;
}

void SerializeEvents(JsonWriter& writer) {
    writer.BeginArray();
    for (const auto& sentence : EventManager::I().Events())
        ToJSON(writer, *sentence);
    writer.EndArray();
}

void DeserializeEvents(const Json& sentences) {
    for (const Json& saved : sentences) {
        if (auto sentence = SentenceFromJSON(saved))
            EventManager::I().AddNewEventSentence(std::move(sentence));
    }
}

// The result points into `document`, which must outlive it. The first scene of that name wins, and
// null means that none has it.
const Json* FindStartingScene(const Json& document) {
    const std::string name = JsonText(document, "Starting Scene");
    for (const Json& scene : JsonArray(document, "Scenes")) {
        if (JsonText(scene, "Scene Name") == name)
            return &scene;
    }
    return nullptr;
}

} // namespace zavvo
