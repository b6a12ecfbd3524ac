#pragma once

#include "engine/physics/solver/Actor.h"

#include <map>

namespace zavvo {

/// Knows which nodes pass through each other without a contact.
class ContactFilter final : public b2ContactFilter {
public:
    /// Says whether that changed anything.
    bool SetIgnored(const Node& first, const Node& second, bool ignore);
    bool IsIgnored(std::uint64_t firstNodeId, std::uint64_t secondNodeId) const;

    /// Neither ignored nor tied by a joint that keeps them from colliding.
    bool MayTouch(const Actor& first, const Actor& second) const;

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    using NodeIds = std::pair<std::uint64_t, std::uint64_t>;
    using Nodes = std::pair<Handle<const Node>, Handle<const Node>>;

    std::map<NodeIds, Nodes> ignored;
    /// At this size the pairs of destroyed nodes are next swept out.
    std::size_t sweepAt = 0;
};

} // namespace zavvo
