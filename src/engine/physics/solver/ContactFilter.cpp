#include "engine/physics/solver/ContactFilter.h"

namespace zavvo {

bool ContactFilter::SetIgnored(const Node& first, const Node& second, bool ignore) {
    const NodeIds key = std::minmax({first.InstanceId(), second.InstanceId()});
    if (!ignore)
        return ignored.erase(key) > 0;
    if (ignored.size() >= sweepAt) {
        std::erase_if(ignored, [](const auto& entry) { return !entry.second.first || !entry.second.second; });
        sweepAt = 2 * ignored.size() + 16;
    }
    return ignored.try_emplace(key, &first, &second).second;
}

bool ContactFilter::IsIgnored(std::uint64_t firstNodeId, std::uint64_t secondNodeId) const {
    return ignored.contains(std::minmax({firstNodeId, secondNodeId}));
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
