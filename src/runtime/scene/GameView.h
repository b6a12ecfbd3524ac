#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace zavvo {

class BaseEnvironmentManager;
class Camera;
class CanvasScaler;
class Letterbox;
class Node;
class SpriteRenderer;
class Texture;

/// What a scene shows of its game: the main and the interface camera, the background, the covers that frame a playing
/// game, and the canvas of the interface. The System object's resolution and orientation, and the camera behaviour's
/// zoom, decide how these fit.
class GameView {
public:
    static constexpr Vec2 DefaultResolution{2048, 1536};

    explicit GameView(BaseEnvironmentManager& scene) : scene(scene) {}

    /// Finds the nodes that `BuildGameScene` makes. Nothing else here works before.
    void FindNodes();

    Camera* SceneCamera() const;
    /// The camera that draws the "User Interface" layer.
    Camera* UICamera() const;
    /// The node tagged "Background".
    Node* Background() const;
    CanvasScaler* GetCanvasScaler() const { return canvasScaler; }
    Letterbox* Covers() const { return letterbox; }
    float OrthMult() const;
    /// The size, in world units at the present zoom, of what a playing game shows.
    Vec2 GameFrameSize() const;

    void ShowCover(bool show);
    /// The height, in canvas units, that games allow for the top and the bottom cover.
    Vec2 HeightOffset() const;
    /// Lays the canvas out for a game, or gives it back the settings that it had before.
    void ResizeCanvas(bool toOriginal);
    /// Keeps the canvas's present settings as the ones that `ResizeCanvas(true)` gives back.
    void KeepCanvasSettings();
    float OriginalMatch() const { return origMatch; }
    Vec2 OriginalReferenceResolution() const { return origReferenceResolution; }

    /// Null and an empty id give the blank background. The editor records an undo step.
    void SetBackgroundImage(std::shared_ptr<Texture> replaceImage, const std::string& assetUuid);
    void InitializeBackground() { SetBackgroundImage(nullptr, {}); }
    void SetBackgroundColor(Color replaceColor);
    /// Black while there is no image.
    Color CurrentBackgroundColor() const;
    void SetBackgroundOrientation(std::string_view orientation, bool run);
    /// Fits the background, the interface camera and the covers to the main camera.
    void OrthographicSizeChanged();
    /// Where the background is on the screen, in pixels from the top; x is always 0.
    Rect ViewportRect() const;
    void OnWindowsResized();

    /// The main camera's size at the game's own zoom, as the System object last gave it.
    float initialCameraOrthoSize = 0;

private:
    void FitCovers();
    bool IsLegacyResolution() const;
    bool IsPortrait() const;

    BaseEnvironmentManager& scene;
    Handle<Camera> sceneCamera;
    Handle<SpriteRenderer> bgSpriteRenderer;
    Handle<SpriteRenderer> bgEdgeSpriteRenderer;
    std::string bgUUID;
    /// The resolution mode that the background was made for.
    bool legacyMode = false;
    Handle<Letterbox> letterbox;
    Handle<CanvasScaler> canvasScaler;
    float origMatch = 1;
    Vec2 origReferenceResolution = DefaultResolution;
};

} // namespace zavvo
