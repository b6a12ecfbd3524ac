#pragma once

#include "engine/physics/solver/Actor.h"

#include <map>

namespace zavvo {

/// Knows which nodes pass through each other without a contact. Each pair passes for the sake of its owners, such as
/// the behaviours that asked, and collides again when the last of them lets it, or is gone.
class ContactFilter final : public b2ContactFilter {
public:
    /// Adds or removes the owner, and says whether the pair now passes where it collided, or the other way round.
    bool SetIgnored(const Node& first, const Node& second, const Object& owner, bool ignore);
    bool IsIgnored(std::uint64_t firstNodeId, std::uint64_t secondNodeId) const;
    /// Drops the pairs whose owners are all gone, and gives the first node of each, which may touch the second again.
    std::vector<std::uint64_t> ForgetOrphans();

    /// Neither ignored nor tied by a joint that keeps them from colliding.
    bool MayTouch(const Actor& first, const Actor& second) const;

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    using NodeIds = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Handle<const Node> first;
        Handle<const Node> second;
        /// Those that are gone are swept out when the pair changes.
        std::vector<Handle<const Object>> owners;

        bool IsOwned() const;
    };

    std::map<NodeIds, Pair> ignored;
    /// At this size the pairs of destroyed nodes are next swept out.
    std::size_t sweepAt = 0;
};

} // namespace zavvo
