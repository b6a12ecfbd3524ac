#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace zavvo {

class Camera;
class TextRenderer;

/// A debugging overlay: add it to any node, press "SAMPLE 1", and it lists the kinds of nodes and components whose
/// numbers have changed since.
class DetectLeaks final : public Component {
public:
    void Sample() { dictionaryStored = CountObjects(); }
    /// The application's pauses, and then a line for each kind that differs from the sample.
    std::string Report() const;

private:
    /// By type name, in order of first appearance.
    using Counts = std::vector<std::pair<std::string, int>>;

    static Counts CountObjects();

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override { stst += paused ? "PAYS True  " : "PAYS False  "; }
    void OnApplicationQuit() override { stst += "QUIT "; }

    std::optional<Counts> dictionaryStored;
    std::string stst;
    Handle<Node> overlay;
    Handle<Camera> camera;
    Handle<TextRenderer> report;
};

} // namespace zavvo
