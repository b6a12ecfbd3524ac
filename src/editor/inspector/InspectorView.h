#pragma once

namespace zavvo {

class ZSceneObject;

/// What a tab of the inspector shows. Its node is active for as long as the tab is on.
class InspectorView {
public:
    /// Each time that the tab is switched on.
    virtual void Init(ZSceneObject& object) = 0;

protected:
    ~InspectorView() = default;
};

} // namespace zavvo
