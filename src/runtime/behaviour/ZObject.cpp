/*
 * Keeps a list of the behaviours on one node and passes run, tick, save and asset requests on to
 * them. The list is a cache of the node's components: outside play it is made again when the
 * components' version changes, while SetRuntime makes it afresh and freezes it by setting
 * isRunning. AddBehavior and RemoveBehavior repeat their change on the other members of the
 * object's class, which OtherMembersOfClass finds. Listing also gathers the tick hooks, so both
 * sentence ticks can return early on objects without them.
 */
#include "runtime/behaviour/ZObject.h"

#include "runtime/behaviour/BehaviorCatalogue.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/globals/GlobalParamType.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/ZGroupBehavior.h"

namespace zavvo {
namespace {

// The table of global parameter kinds decides this, so a kind added there also changes what
// HasRoomFor and AddBehavior do.
bool IsVariableClass(Symbol className) {
    return std::ranges::count(ParameterTypes, className, &GlobalParamKind::className) > 0;
}

void DestroyBehavior(const ZObject& object, Symbol name) {
    if (ZBehavior* behavior = object.FindBehavior([&](ZBehavior& each) { return each.BehaviorName() == name; }))
        behavior->Destroy();
}

} // namespace

void ZObject::ListBehaviors() const {
    ++listings;
    entriesVersion = GetNode().ComponentsVersion();
    entries.clear();
    tickHooks = 0;
    for (const auto& component : GetNode().Components()) {
        if (auto* behavior = dynamic_cast<ZBehavior*>(component.get())) {
            entries.push_back({behavior->BehaviorName(), behavior});
            tickHooks |= behavior->TickHooks();
        }
    }
    // An empty list must clear the copy too, since GetBehaviorByName reads it during play without
    // checking the list's size.
    firstEntry = entries.empty() ? Entry() : entries.front();
}

std::vector<ZBehavior*> ZObject::Behaviors() const {
    std::vector<ZBehavior*> behaviors;
    behaviors.reserve(Entries().size());
    // The comma makes the test answer false, so the search runs through the whole list, skipping
    // handles that are null.
    FindBehavior([&](ZBehavior& behavior) { return behaviors.push_back(&behavior), false; });
    return behaviors;
}

ZBehavior* ZObject::GetBehaviorByClassName(Symbol className) const {
    return FindBehavior([&](ZBehavior& behavior) { return behavior.BehaviorClassName() == className; });
}

std::vector<ZBehavior*> ZObject::GetBehaviorsByClassName(Symbol className) const {
    std::vector<ZBehavior*> behaviors = Behaviors();
    std::erase_if(behaviors, [&](ZBehavior* behavior) { return behavior->BehaviorClassName() != className; });
    return behaviors;
}

// Outside play the current names are asked for; during play the names stored in the entries count,
// so a behaviour renamed meanwhile still answers to its old one.
ZBehavior* ZObject::FindBehaviorByName(Symbol name) const {
    if (!isRunning)
        return FindBehavior([&](ZBehavior& behavior) { return behavior.BehaviorName() == name; });
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : found->behavior.Get();
}

std::vector<ZBehavior*> ZObject::GetBehaviorsThatUseCategory(Symbol category) const {
    std::vector<ZBehavior*> behaviors = Behaviors();
    std::erase_if(behaviors, [&](ZBehavior* behavior) { return !behavior->DoesUseCategory(category); });
    return behaviors;
}

bool ZObject::HasRoomFor(Symbol className) const {
    const ZBehavior* present = GetBehaviorByClassName(className);
    // Sounds and variables may repeat whatever their attributes say. For the rest the catalogue
    // decides, and the mask of the behaviour already present stands in for a class that it does
    // not list.
    return !present || className == KnownClasses::Sound || IsVariableClass(className) ||
           (CatalogueAttributes(className).value_or(present->AttributeMask()) & ZBehavior::MultipleAllowed) != 0;
}

ZBehavior* ZObject::AddBehavior(Symbol className, const std::string& name) {
    const BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance();
    const bool grouped = scene && scene->groupManager.IsObjectGrouped(this);
    if ((grouped && className != ZGroupBehavior::Declaration.className) || !HasRoomFor(className))
        return nullptr;

    const std::optional<unsigned> listed = CatalogueAttributes(className);
    // A class that the catalogue does not list gets no flags here: it is still spread to the other
    // members, but those that already have one are passed over. Base behaviours are not spread.
    if (const unsigned flags = listed.value_or(0); (flags & ZBehavior::ObjectBase) == 0) {
        for (ZObject* member : OtherMembersOfClass()) {
            if ((flags & ZBehavior::MultipleAllowed) != 0 || !member->GetBehaviorByClassName(className))
                ComponentHelper::AddComponent(member->GetNode(), className);
        }
    }

    ZBehavior* behavior = ComponentHelper::AddComponent(GetNode(), className);
    if (behavior && className == KnownClasses::Sound) {
        behavior->SetProperty("SoundName", name);
        if (listed)
            behavior->SetProperty("AudioUUID", "");
    } else if (behavior && IsVariableClass(className) && !name.empty()) {
        behavior->SetBehaviorName(name);
    }
    return behavior;
}

void ZObject::AddBehaviors(std::span<const Symbol> classNames) {
    for (const Symbol className : classNames)
        AddBehavior(className);
}

void ZObject::RemoveBehavior(Symbol name) {
    // The other members go first, because finding them reads this object's base behaviour, which
    // may be the very one being removed.
    for (ZObject* member : OtherMembersOfClass())
        DestroyBehavior(*member, name);
    DestroyBehavior(*this, name);
    if (EventManager* events = EventManager::Instance())
        events->DeleteReferencesInBlocksWithBehavior(*this, name);
}

// Goes through RemoveBehavior, so the other members of the class lose their behaviours of the same
// names. It walks a copy of the list, which the removals do not disturb.
void ZObject::RemoveNonbaseBehaviors() {
    for (ZBehavior* behavior : Behaviors()) {
        if (!behavior->HasAttribute(ZBehavior::ObjectBase))
            RemoveBehavior(behavior->BehaviorName());
    }
}

// Gives nothing without a base behaviour, a scene or a known class, nor while a document loads;
// AddBehavior and RemoveBehavior then change this object alone.
std::vector<ZObject*> ZObject::OtherMembersOfClass() const {
    const ZBehavior* base = GetBehaviorByClassName(ZBaseBehavior::Declaration.className);
    const BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance();
    const auto* members = base && scene ? scene->Classes().GetObjectClass(base->Get("Group").ToText()) : nullptr;
    if (!members)
        return {};
    // A document lists the behaviours of every member itself.
    if (const SavedStateManager* document = SavedStateManager::Instance(); document && document->IsLoading())
        return {};

    std::vector<ZObject*> others;
    for (ZSceneObject* member : *members) {
        if (member && member != this)
            others.push_back(member);
    }
    return others;
}

void ZObject::SetRuntime(bool running) {
    // Must come before the flag changes. At the start it takes the list that play will use; at the
    // stop it picks up behaviours added during play, so that they are switched back too.
    ListBehaviors();
    isRunning = running;
    // Comes before the behaviours' turn, so that what ZSceneObject resets here, such as the body,
    // does not undo what they set up.
    SetRuntimeDerivied(running);
    for (ZBehavior* behavior : Behaviors()) {
        // One behaviour's failure must not leave the rest of the scene in the other mode.
        if (behavior->IsAlive())
            Guarded(typeid(*behavior), [&] { behavior->SetRuntime(running); });
    }
}

void ZObject::EventManagerTick() {
    // This mask dates from the last listing. A behaviour that gains the hook during play is
    // therefore not ticked unless the bit was already set; the second check, inside, asks each
    // behaviour for its present hooks.
    if ((TickHooks() & ZBehavior::TickBeforeSentences) == 0)
        return;
    FindBehavior([](ZBehavior& behavior) {
        if ((behavior.TickHooks() & ZBehavior::TickBeforeSentences) != 0)
            behavior.EventManagerTick();
        return false;
    });
}

void ZObject::EventManagerLateTick() {
    if ((TickHooks() & ZBehavior::TickAfterSentences) == 0)
        return;
    FindBehavior([](ZBehavior& behavior) {
        if ((behavior.TickHooks() & ZBehavior::TickAfterSentences) != 0)
            behavior.EventManagerLateTick();
        return false;
    });
}

void ZObject::SaveObjectState() {
    for (ZBehavior* behavior : Behaviors())
        behavior->SaveState();
}

void ZObject::ResetObjectState() {
    for (ZBehavior* behavior : Behaviors())
        behavior->RollbackState();
}

std::vector<AssetRef> ZObject::AssetList() const {
    std::vector<AssetRef> assets;
    for (ZBehavior* behavior : Behaviors()) {
        for (AssetRef& asset : behavior->AssetList()) {
            // Two behaviours that list A, B and B, C give A, B, C.
            if (std::ranges::find(assets, asset) == assets.end())
                assets.push_back(std::move(asset));
        }
    }
    return assets;
}

} // namespace zavvo
