#include "runtime/events/EventManager.h"

#include "engine/Time.h"
#include "engine/scene/Guarded.h"
#include "runtime/behaviour/ColliderBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/infra/Singletons.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

bool Restarts(const std::shared_ptr<EventSentence>& sentence) {
    return std::ranges::any_of(sentence->actions, [](const auto& block) {
        const EventBlockPhrase* phrase = block->AsPhrase();
        return phrase && phrase->methodName == "RestartScene" && phrase->IsValid();
    });
}

/// Ticks every object, and adds to `lateTickers` those that may have something to do after the sentences.
template <void (ZObject::*Tick)()>
void TickObjects(const BaseEnvironmentManager& scene, std::vector<Handle<ZObject>>* lateTickers = nullptr) {
    // A tick may add and remove objects.
    for (std::size_t i = 0; i < scene.ObjectList().size(); ++i) {
        // A scene may have thousands of objects, far apart in memory: ask for those ahead, in two stages, as the class
        // walk of a sentence does.
        constexpr std::size_t Ahead = 4;
        if (i + 2 * Ahead < scene.ObjectList().size())
            scene.ObjectList()[i + 2 * Ahead].Prefetch();
        if (const ZObject* next = i + Ahead < scene.ObjectList().size() ? scene.ObjectList()[i + Ahead].Get() : nullptr)
            next->Prefetch();
        ZObject* object = scene.ObjectList()[i];
        if (!object)
            continue;
        // One that is not playing may still gain behaviours.
        if (lateTickers && ((object->TickHooks() & ZBehavior::TickAfterSentences) != 0 || !object->IsRunning()))
            lateTickers->emplace_back(object);
        Guarded("An object's tick", [&] { (object->*Tick)(); });
    }
}

/// Whether the value is the counter or variable that was removed from `owner`.
bool IsRemovedSource(const Value& value, const ZObject& owner, Symbol behavior) {
    if (!value.Is<Handle<Object>>())
        return false;
    auto* source = value.AsObject<ZBehavior>();
    return source ? source->ThisObject() == &owner && source->BehaviorName() == behavior : !value.AsObject();
}

bool UsesClass(EventBlock& block, Symbol className) {
    const EventBlockPhrase* phrase = block.AsPhrase();
    return phrase && (phrase->groupName == className || phrase->parameterGroupName == className);
}

void DeleteConditionsOfClass(EventBlocks& conditions, Symbol className) {
    const auto removeOperatorAt = [&](std::size_t index) {
        if (index < conditions.size() && conditions[index]->AsOperator())
            conditions.erase(conditions.begin() + static_cast<std::ptrdiff_t>(index));
    };
    bool removedAny = false;
    for (std::size_t i = conditions.size(); i-- > 0;) {
        if (!UsesClass(*conditions[i], className))
            continue;
        conditions.erase(conditions.begin() + static_cast<std::ptrdiff_t>(i));
        removeOperatorAt(i);
        removedAny = true;
    }
    // The first condition stands alone, so the one that has moved up loses its operator.
    if (removedAny) {
        removeOperatorAt(0);
        removeOperatorAt(1);
    }
}

} // namespace

EventManager* EventManager::Instance() {
    return FindSceneInstance<EventManager>();
}

void EventManager::OnFrame() {
    const BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance();
    if (!scene || !scene->Play().IsRunning())
        return;
    // A game's sentences, timers and physics are due in every frame, though its picture may stand still.
    Time::KeepFullRate();
    const std::uint64_t listChanges = scene->ObjectListChanges();
    const std::uint64_t listings = ZObject::Listings();
    lateTickers.clear();
    TickObjects<&ZObject::EventManagerTick>(*scene, &lateTickers);
    sentences = events;
    // A sentence that restarts the game rebuilds the list, and the walk goes on in the new one.
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const std::shared_ptr<EventSentence> sentence = sentences[i];
        if (sentence->IsValidForRuntime() && sentence->IsActive)
            Guarded(sentence->name, [&] { evaluator.Evaluate(*sentence); });
    }
    ColliderBehavior::EndCollisionRound();
    // Most objects have nothing to do after the sentences. While the list and the objects' behaviours are as the first
    // walk found them, the walk after the sentences visits only those that have, in the list's order.
    if (scene->ObjectListChanges() != listChanges || ZObject::Listings() != listings) {
        TickObjects<&ZObject::EventManagerLateTick>(*scene);
        return;
    }
    for (std::size_t i = 0; i < lateTickers.size(); ++i) {
        if (ZObject* object = lateTickers[i])
            Guarded("An object's tick", [&] { object->EventManagerLateTick(); });
    }
}

void EventManager::RemoveEventSentence(const EventSentence* sentence) {
    std::erase_if(events, [&](const auto& other) { return other.get() == sentence; });
}

EventSentence* EventManager::GetSentenceByName(std::string_view name) const {
    const auto found = std::ranges::find(events, name, &EventSentence::name);
    return found == events.end() ? nullptr : found->get();
}

void EventManager::ValidateSentencesForRuntime() {
    sentences = events;
    for (const auto& sentence : sentences)
        sentence->ValidateForRuntime();
}

bool EventManager::NeedHack() const {
    return std::ranges::any_of(events, Restarts);
}

void EventManager::HackEventsOrder() {
    tempEvents.clear();
    if (!NeedHack())
        return;
    tempEvents = events;
    // Position 0 is never examined. Games rely on the order that this gives.
    for (std::size_t i = 1, front = 0; i < events.size(); ++i) {
        if (Restarts(events[i]))
            std::swap(events[front++], events[i]);
    }
}

void EventManager::HackRestoreOrder() {
    if (!tempEvents.empty())
        events = std::exchange(tempEvents, {});
}

std::vector<KeyCode> EventManager::EventKeys() const {
    std::vector<KeyCode> eventKeys;
    for (const auto& sentence : events) {
        for (const auto& block : sentence->conditions) {
            const EventBlockPhrase* phrase = block->AsPhrase();
            if (const KeyCode* key = phrase ? phrase->FirstParameter().As<KeyCode>() : nullptr)
                eventKeys.push_back(*key);
        }
    }
    return eventKeys;
}

void EventManager::DeleteEventWithObject(const ZObject& obj) {
    std::erase_if(events, [&](const auto& sentence) {
        return sentence->AnyPhrase([&](const EventBlockPhrase& phrase) { return phrase.Mentions(obj); });
    });
}

void EventManager::DeleteReferencesInBlocksWithObject(const ZObject& obj) {
    ForEachPhrase([&](EventBlockPhrase& phrase) {
        if (phrase.subscribedObject == &obj)
            phrase.Clear(phrase.eventType);
        else if (phrase.Mentions(obj))
            phrase.parameters.reset();
    });
}

void EventManager::DeleteReferencesInBlocksWithBehavior(ZObject& obj, Symbol behavior) {
    const auto* placed = Cast<ZSceneObject>(&obj);
    const Symbol className = placed ? placed->Class() : Symbol();

    ForEachPhrase([&](EventBlockPhrase& phrase) {
        if (IsRemovedSource(phrase.FirstParameter(), obj, behavior))
            phrase.parameters.reset();
        if (phrase.behaviorName != behavior)
            return;

        if (phrase.subscribedObject == &obj) {
            phrase.Clear(phrase.eventType);
            phrase.subscribedObject = &obj;
        } else if (phrase.Mentions(obj)) {
            phrase.parameters.reset();
        }

        if (className.Empty())
            return;
        if (phrase.groupName == className) {
            phrase.Clear(phrase.eventType);
            phrase.groupName = className;
        } else if (phrase.parameterGroupName == className) {
            phrase.parameters.reset();
            phrase.parameterGroupName = {};
        }
    });
}

void EventManager::RenameGroupEventPhrases(Symbol oldName, Symbol newName) {
    if (oldName.Empty())
        return;
    ForEachPhrase([&](EventBlockPhrase& phrase) {
        for (Symbol* name : {&phrase.groupName, &phrase.parameterGroupName}) {
            if (*name == oldName)
                *name = newName;
        }
    });
}

void EventManager::DeleteGroupEventPhrases(Symbol className) {
    if (className.Empty())
        return;
    for (const auto& sentence : events) {
        DeleteConditionsOfClass(sentence->conditions, className);
        std::erase_if(sentence->actions, [&](const auto& block) { return UsesClass(*block, className); });
    }
}

} // namespace zavvo
