/*
 * Keeps, for each unordered pair of node ids, the owners for whose sake the two pass through each
 * other. A pair counts as ignored only while one of its owners is alive, so an entry may outlast
 * its effect. `ForgetOrphans` drops such entries and returns a node id for each, so that the
 * caller can have contacts judged anew.
 */
#include "engine/physics/solver/ContactFilter.h"

namespace zavvo {

bool ContactFilter::Pair::IsOwned() const {
    return std::ranges::any_of(owners, [](const Handle<const Object>& owner) { return owner; });
}

bool ContactFilter::SetIgnored(const Node& first, const Node& second, const Object& owner, bool ignore) {
    const NodeIds key = std::minmax({first.InstanceId(), second.InstanceId()});
    // The sweep must come before the lookup, as it may erase the very pair that is asked for. With
    // 20 pairs left the next one waits for 2 * 20 + 16 = 56, which keeps its cost small for each
    // pair added.
    if (ignore && ignored.size() >= sweepAt) {
        std::erase_if(ignored, [](const auto& entry) {
            const Pair& pair = entry.second;
            return !pair.first || !pair.second || !pair.IsOwned();
        });
        sweepAt = 2 * ignored.size() + 16;
    }
    const auto found = ignored.find(key);
    if (!ignore && found == ignored.end())
        return false;
    Pair& pair = found != ignored.end() ? found->second : ignored[key];
    const bool wasIgnored = pair.IsOwned();
    // The owner is taken out even when it is about to be added, so it is never listed twice and
    // one release undoes repeated requests.
    std::erase_if(pair.owners, [&](const Handle<const Object>& held) { return !held || held == &owner; });
    if (ignore) {
        pair.first = &first;
        pair.second = &second;
        pair.owners.emplace_back(&owner);
    } else if (pair.owners.empty()) {
        ignored.erase(key);
        return wasIgnored;
    }
    // A second owner joining a living one changes nothing, and gives false.
    return wasIgnored != pair.IsOwned();
}

bool ContactFilter::IsIgnored(std::uint64_t firstNodeId, std::uint64_t secondNodeId) const {
    const auto found = ignored.find(std::minmax({firstNodeId, secondNodeId}));
    return found != ignored.end() && found->second.IsOwned();
}

std::vector<std::uint64_t> ContactFilter::ForgetOrphans() {
    std::vector<std::uint64_t> freed;
    std::erase_if(ignored, [&](const auto& entry) {
        const bool orphaned = !entry.second.IsOwned();
        if (orphaned)
            freed.push_back(entry.first.first);
        return orphaned;
    });
    return freed;
}

bool ContactFilter::MayTouch(const Actor& first, const Actor& second) const {
    for (const b2JointEdge* edge = first.Body().GetJointList(); edge; edge = edge->next) {
        if (edge->other == &second.Body() && !edge->joint->GetCollideConnected())
            return false;
    }
    return !IsIgnored(first.NodeId(), second.NodeId());
}

bool ContactFilter::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    // Box2D has looked at the joints already.
    return ignored.empty() || !IsIgnored(Actor::Of(*first->GetBody()).NodeId(), Actor::Of(*second->GetBody()).NodeId());
}

} // namespace zavvo
