#pragma once

#include "engine/scene/Component.h"

namespace zavvo {

/// The ring that turns over an object while its picture loads.
class Spinner final : public Component {
public:
    static void RegisterTemplate();

private:
    void OnFrame() override;
};

} // namespace zavvo
