#pragma once

#include <string>

namespace zavvo {

/// How a surface rubs and bounces. Two surfaces meet with the geometric mean of their frictions and the greater
/// bounciness. The defaults are those of a collider that was given no material.
struct PhysicsMaterial {
    std::string name;
    /// 0 is ice, 1 rubber.
    float friction = 0.4f;
    /// The share of its speed with which a body comes back, 0 to 1.
    float bounciness = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

} // namespace zavvo
