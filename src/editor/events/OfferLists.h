#pragma once

#include "editor/events/ChipLook.h"

namespace zavvo {

class EventSentence;
class ZSceneObject;

/// One thing that a chip may take, or a step on the way to one.
struct Offer {
    /// Translated.
    std::string label;
    ChipPicture picture;
    ChipValue value = {};
    /// A category that opens a second list in place of being chosen.
    Symbol phantom = {};
    /// Leads to the widget for a value of the user's own. A list of nothing else is that widget at once.
    bool rawValue = false;
};

using Offers = std::vector<Offer>;

/// What each chip of a phrase may take, read from the open scene. A list is empty while the chips before it are, and
/// when the phrase targets a class without members.
namespace OfferLists {

Offers Load(const EventSentence& sentence, const EventBlockPhrase& phrase, BlockType chip);

Offers LoadObjects(const EventSentence& sentence, const EventBlockPhrase& phrase);
Offers LoadBehaviors(const EventBlockPhrase& phrase);
/// The categories under a phantom.
Offers LoadBehaviors(const EventBlockPhrase& phrase, Symbol category);
Offers LoadMethods(const EventBlockPhrase& phrase);
Offers LoadParams(const EventSentence& sentence, const EventBlockPhrase& phrase);

/// The placed objects, or those with a behaviour of the class `filter`, less `selfObject` or its parent on request.
std::vector<ZSceneObject*> GetSceneObjects(bool removeSelf, Symbol filter, const ZSceneObject* selfObject,
                                           bool removeParent);

} // namespace OfferLists
} // namespace zavvo
