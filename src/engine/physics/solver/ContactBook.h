#pragma once

#include "engine/physics/solver/Actor.h"
#include "engine/physics/solver/Shapes.h"

#include <unordered_map>

namespace zavvo {

/// The same number for two actors in either order.
inline std::uint64_t PairKey(const Actor& a, const Actor& b) {
    return std::uint64_t{std::min(a.Serial(), b.Serial())} << 32 | std::max(a.Serial(), b.Serial());
}

/// Gathers the contacts of fixtures into one for each pair of actors, decides who passes a one-way platform, and tells
/// the listeners what changed from one step to the next.
class ContactBook final : public b2ContactListener {
public:
    /// Every `Add` is undone by one `Remove`.
    void Add(b2Fixture& first, b2Fixture& second, const Meeting& meeting);
    void Remove(const Actor& first, const Actor& second);

    /// Notes what is to be reported. From here to the end of `Report` fixtures may come and go, but not meet.
    void CloseStep();
    void Report();

    /// Counts the actors that are one-way platforms, as they come, go and change.
    void CountOneWay(int change) { oneWayActors += change; }

private:
    struct Touch {
        Actor* first;
        Actor* second;
        /// How many pairs of fixtures touch.
        int count = 0;
        bool reported = false;
        /// To be told as it lasts in the next step in which either moves, to the listeners that hear only that.
        bool retell = false;
        bool trigger = false;
        /// One is a one-way platform that lets the other through.
        bool passing = false;
        /// As the second sees them.
        Vec2 normal;
        Vec2 point;
        Vec2 relativeVelocity;
    };
    using Hook = void (ContactListener::*)(const Contact&);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    Touch& Find(const Actor& first, const Actor& second) { return touches[indices.at(PairKey(first, second))]; }
    void Tell(const std::vector<std::size_t>& which, Hook hook) const;
    void Erase(std::size_t index);

    std::vector<Touch> touches;
    std::unordered_map<std::uint64_t, std::size_t> indices;
    int oneWayActors = 0;

    /// Ascending indices. A contact that began and ended within the step is in both `begun` and `brief`.
    std::vector<std::size_t> ended, begun, stayed, brief;
    /// `Component::Switches()` when the last step closed.
    std::uint64_t switchesSeen = 0;
};

} // namespace zavvo
