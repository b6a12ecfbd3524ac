#pragma once

#include "engine/scene/Guarded.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace zavvo {

/// A list of callbacks, called in order of subscription. A handler may subscribe, unsubscribe or destroy the event:
/// those added during a dispatch wait for the next one, and those removed are not called.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = std::uint32_t;

    /// The subscription ends with `owner`.
    Subscription Subscribe(const Object* owner, Handler handler) {
        return Add({std::move(handler), owner, owner != nullptr, ++lastSubscription});
    }
    /// For a handler that outlives the event, or is unsubscribed by hand.
    Subscription Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }

    void Unsubscribe(Subscription subscription) {
        EndIf([&](const Entry& entry) { return entry.subscription == subscription; });
    }
    void Unsubscribe(const Object* owner) {
        EndIf([&](const Entry& entry) { return entry.owned && entry.owner == owner; });
    }
    void Clear() {
        EndIf([](const Entry&) { return true; });
    }

    void operator()(Args... args) const {
        if (!entries)
            return;
        const std::shared_ptr<const Entries> snapshot = entries;
        for (const auto& entry : *snapshot) {
            if (entry->Live())
                Guarded("An event handler", [&] { entry->handler(args...); });
        }
    }

private:
    struct Entry {
        Handler handler;
        Handle<const Object> owner;
        bool owned;
        Subscription subscription;
        bool ended = false;

        bool Live() const { return !ended && (!owned || owner); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Subscription Add(Entry entry) {
        auto next = entries ? std::make_shared<Entries>(*entries) : std::make_shared<Entries>();
        std::erase_if(*next, [](const auto& old) { return !old->Live(); });
        next->push_back(std::make_shared<Entry>(std::move(entry)));
        entries = std::move(next);
        return lastSubscription;
    }

    template <class Predicate> void EndIf(Predicate matches) {
        if (!entries)
            return;
        for (const auto& entry : *entries)
            entry->ended = entry->ended || matches(*entry);
    }

    /// Replaced, never changed in place, so that a dispatch can go on walking the old list.
    std::shared_ptr<const Entries> entries;
    Subscription lastSubscription = 0;
};

} // namespace zavvo
