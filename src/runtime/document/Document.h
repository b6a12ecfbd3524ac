#pragma once

#include "runtime/behaviour/ZBehavior.h"
#include "runtime/document/JsonWriter.h"
#include "runtime/events/EventSentence.h"

#include <stdexcept>

// The pieces of the project document. A document is a stranger's input: what does not fit is skipped or is a
// `DocumentError`.
namespace zavvo {

struct DocumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Writes {"type", "value"}, or null for a value that is null or refers to something destroyed.
void ToJSON(JsonWriter& writer, const Value& value);
void ToJSON(JsonWriter& writer, const ZBehavior& behavior);
void ToJSON(JsonWriter& writer, const ZObject& object);
void ToJSON(JsonWriter& writer, const AssetRef& asset);
void ToJSON(JsonWriter& writer, const EventSentence& sentence);

/// The same as a tree.
template <class Piece> Json ToJSON(const Piece& piece) {
    JsonWriter writer;
    ToJSON(writer, piece);
    return Json::parse(writer.Take());
}

/// Nothing when the value is not of the type that it claims. A reference without a match is the null value.
std::optional<Value> GetValueFromJSON(const Json& json);

/// Applies the entries of a "Behavior Properties" array that `wanted` accepts by name (all, without one).
void SetPropertiesToJSON(ZBehavior& behavior, const Json& jsonProperties,
                         const ZBehavior::VersionNumbers& deserializedVersion,
                         const std::function<bool(std::string_view)>& wanted = {});

/// Reads "2.0.0".
ZBehavior::VersionNumbers ParseVersion(std::string_view text);

/// The value source that a saved behaviour object refers to, or null.
ZBehavior* FindLinkedBehavior(const Json& behaviorInfo);
ZBehavior* FindLinkedSliderBehavior(const Json& behaviorInfo);
ZBehavior* FindLinkedCounterBehavior(const Json& behaviorInfo);

AssetRef AssetFromJSON(const Json& json);
/// Null for a sentence with a block of an unknown type.
std::shared_ptr<EventSentence> SentenceFromJSON(const Json& json);

/// The open scene's "Events" array.
void SerializeEvents(JsonWriter& writer);
/// Appends to the open scene's sentences.
void DeserializeEvents(const Json& sentences);

/// The entry of "Scenes" that "Starting Scene" names, or null.
const Json* FindStartingScene(const Json& document);

} // namespace zavvo
