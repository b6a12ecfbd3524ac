#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// A behaviour of which an object may carry several, each known by its property "Name". A name that is taken gets a
/// number added. Renaming one renames it on the other members of the object's class, and in the sentences.
class NamedBehavior : public ZBehavior {
public:
    void AdoptName(Symbol name) final;

protected:
    /// The first free name that is `stem` and a number.
    std::string NumberedName(const std::string& stem, int firstNumber) const;
    /// Call it when "Name" is applied.
    void ApplyName();
    /// Whether numbering a name passes over the one that this behaviour has at present.
    virtual bool AvoidsOwnName() const { return false; }

private:
    void RenameInClassAndSentences(Symbol oldName);

    /// The "Name" from which the behaviour's name was last made.
    std::string appliedName;
    /// The behaviour's name is that of an original, whose "Name" is yet to come.
    bool adopted = false;
};

} // namespace zavvo
