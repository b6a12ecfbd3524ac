/*
 * Fits the background, the interface's camera, the covers and the canvas to the game's frame and
 * the screen. FindNodes looks the nodes up and has to run before the calls that use them. A new
 * background picture or orientation ends in OrthographicSizeChanged, which rescales the background
 * and the interface's camera and then has the covers fitted. The system behaviour tells the
 * resolution mode and orientation, and the camera behaviour the zoom.
 */
#include "runtime/scene/GameView.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/infra/TextureUtils.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/CanvasScaler.h"
#include "runtime/scene/Letterbox.h"

namespace zavvo {
namespace {

// The size in pixels that a background picture is brought to, and the resources for the blank
// picture and the outline.
struct ResolutionMode {
    int width;
    int height;
    std::string_view blank;
    std::string_view edge;
};

constexpr ResolutionMode Legacy{1024, 768, "Textures/blank_bg_legacy", "Textures/bg_edge_legacy"};
constexpr ResolutionMode Wide{1920, 1080, "Textures/blank_bg", "Textures/bg_edge"};

// The first test that holds decides, so the limits rise where they are upper bounds and fall where
// they are lower ones. At an aspect of 0.5625 a legacy portrait game gets 181 and a wide portrait
// one 0. At 0.75 a wide lying game gets 190.
float CoverHeight(bool legacy, bool portrait, float aspect) {
    if (legacy && portrait)
        return aspect <= 0.5f ? 296 : aspect <= 0.6f ? 181 : aspect <= 0.64f ? 118 : aspect <= 0.67f ? 74 : 0;
    if (legacy)
        return 0;
    if (portrait)
        return aspect <= 0.48f ? 146 : 0;
    return aspect >= 0.8f ? 210 : aspect >= 0.75f ? 190 : aspect >= 0.625f ? 80 : 0;
}

/// The camera's size for the game's zoom, before the shape of the screen has a say.
float UnfittedSize(const ZCameraBehavior& camera) {
    return camera.OrtSize(camera.Get("orthographicSize").ToFloat(ZCameraBehavior::DefaultZoom));
}

} // namespace

// The scene must have a CanvasScaler and a node tagged "Background"; a Letterbox may be missing.
void GameView::FindNodes() {
    sceneCamera = Camera::Main();
    letterbox = Node::FindComponent<Letterbox>();
    canvasScaler = Node::FindComponent<CanvasScaler>();
    // Gives ResizeCanvas a resolution to return to even before KeepCanvasSettings has been called.
    origReferenceResolution = canvasScaler->referenceResolution;

    Node& background = *Handle<Node>(Node::FindWithTag("Background"));
    bgSpriteRenderer = background.GetComponent<SpriteRenderer>();
    if (scene.IsEditor() && !background.Children().empty()) {
        // The scale is relative to the background, so the outline stays 0.6 percent larger than it
        // at whatever size.
        Node& edge = *background.Children().front();
        edge.SetLocalPosition({0, 0, 0});
        edge.SetLocalScale({1.006f, 1.006f, 1});
        bgEdgeSpriteRenderer = edge.GetComponent<SpriteRenderer>();
    }
}

Camera* GameView::SceneCamera() const {
    return sceneCamera;
}

Camera* GameView::UICamera() const {
    // Found upwards from the interface's objects; null as long as the scene has none.
    return scene.UIObjects ? scene.UIObjects->GetComponentInParents<Camera>() : nullptr;
}

Node* GameView::Background() const {
    return bgSpriteRenderer ? &bgSpriteRenderer->GetNode() : nullptr;
}

// Before there is a system behaviour, a game counts as wide and lying.
bool GameView::IsLegacyResolution() const {
    return scene.systemBehavior && scene.systemBehavior->IsLegacyResolution();
}

bool GameView::IsPortrait() const {
    return scene.systemBehavior && scene.systemBehavior->Orientation() == "Portrait";
}

float GameView::OrthMult() const {
    return scene.systemBehavior->OrthMult();
}

Vec2 GameView::GameFrameSize() const {
    // An orthographic size is half the height of the view, hence the 2. With a size of 5 the base
    // is 10: a legacy game gets 13.33 by 10, and a wide one with an OrthMult of 1 gets 10 by
    // 5.625. Portrait swaps the two sides.
    const float base = 2 * UnfittedSize(*scene.cameraBehavior);
    // The camera fits a legacy game by its shorter side and a wide one by its longer side.
    const Vec2 lying = IsLegacyResolution() ? base * Vec2(4.f / 3, 1) : base * OrthMult() * Vec2(1, 9.f / 16);
    return IsPortrait() ? Vec2(lying.y, lying.x) : lying;
}

void GameView::ShowCover(bool show) {
    if (!letterbox)
        return;
    // Comes before the fitting, which does nothing while the covers are hidden.
    letterbox->SetShown(show);
    FitCovers();
}

void GameView::FitCovers() {
    if (!letterbox || !letterbox->IsShown())
        return;
    // The height of the view in world units; the screen's height divided by it gives pixels per
    // unit. With a view 10 units high on a screen of 1080 pixels that is 108, so a frame of 10 by
    // 5.625 opens 1080 by 607.5 pixels.
    const float viewHeight = 2 * scene.cameraBehavior->ViewportSize() * scene.systemBehavior->ScaleMult();
    letterbox->SetOpening(GameFrameSize() * (Screen::Size().y / viewHeight));
}

Vec2 GameView::HeightOffset() const {
    return {0, CoverHeight(IsLegacyResolution(), IsPortrait(), ZCameraBehavior::Aspect())};
}

void GameView::KeepCanvasSettings() {
    origMatch = canvasScaler->matchWidthOrHeight;
    origReferenceResolution = canvasScaler->referenceResolution;
}

void GameView::ResizeCanvas(bool toOriginal) {
    canvasScaler->matchWidthOrHeight = toOriginal ? origMatch : IsPortrait() ? 1 : 0;
    canvasScaler->referenceResolution = toOriginal ? origReferenceResolution : DefaultResolution;
}

// The picture is made again when there is none yet, when the id differs or when the resolution
// mode has changed. The ids are compared, not the pictures, so the same id in the same mode keeps
// what is shown.
void GameView::SetBackgroundImage(TexturePtr replaceImage, const std::string& assetUuid) {
    if (const bool legacy = IsLegacyResolution();
        !bgSpriteRenderer->GetSprite() || bgUUID != assetUuid || legacy != legacyMode) {
        bgUUID = assetUuid;
        legacyMode = legacy;

        const ResolutionMode& mode = legacy ? Legacy : Wide;
        if (bgEdgeSpriteRenderer)
            bgEdgeSpriteRenderer->SetSprite(Resources::LoadSprite(mode.edge));
        TexturePtr texture = replaceImage ? std::move(replaceImage) : Resources::LoadTexture(mode.blank);
        // In wide mode a picture of 1920 by 1080 is used as it is, and one of 1024 by 768 is
        // scaled.
        if (texture && (texture->Width() != mode.width || texture->Height() != mode.height))
            texture = TextureUtils::ScaleToFitTexture(*texture, mode.width, mode.height);
        bgSpriteRenderer->SetSprite(Sprite::Create(std::move(texture)));
        OrthographicSizeChanged();
    }
    // In the editor, whether or not it was a new one.
    if (SavedStateManager* history = SavedStateManager::Instance(); history && scene.IsEditor())
        history->SaveState();
}

void GameView::SetBackgroundColor(Color replaceColor) {
    // Without a picture the colour is dropped, and CurrentBackgroundColor answers black.
    if (bgSpriteRenderer->GetSprite())
        bgSpriteRenderer->SetColor(replaceColor);
}

Color GameView::CurrentBackgroundColor() const {
    return bgSpriteRenderer->GetSprite() ? bgSpriteRenderer->GetColor() : Color::Black();
}

// The screen turns upright only for a running game whose orientation is exactly "Portrait"; other
// text means landscape. The editor lies while editing, and a player that is not running makes no
// request. The sizes are fitted in each case.
void GameView::SetBackgroundOrientation(std::string_view orientation, bool run) {
    if (run || scene.IsEditor()) {
        const bool upright = run && orientation == "Portrait";
        Screen::RequestOrientation(upright ? ScreenOrientation::Portrait : ScreenOrientation::Landscape);
    }
    OrthographicSizeChanged();
}

void GameView::OrthographicSizeChanged() {
    // May be called before the nodes are found or the camera behaviour exists; there is nothing to
    // fit then.
    if (!sceneCamera || !scene.cameraBehavior)
        return;
    initialCameraOrthoSize = scene.systemBehavior->InitialOrthSize();
    const float scaleMult = scene.systemBehavior->ScaleMult();

    if (Node* background = Background()) {
        // It fills the game's frame, not the screen, so that objects stand on it as they did in the editor.
        const float scale = UnfittedSize(*scene.cameraBehavior) / initialCameraOrthoSize / World::UnitsPerMetre;
        // Dividing by UnitsPerMetre cancels the scale of the metre root above. With an initial
        // size of 5, a zoom size of 5 gives 0.1, which the root's 10 turns into 1, and a zoom size
        // of 10 gives 0.2. ScaleMult narrows one side as much as it stretches the other, so the
        // area stays the same.
        background->SetLocalScale({scale / scaleMult, scale * scaleMult, 1});
        background->SetLocalAngle(0);
    }
    if (Camera* camera = UICamera())
        camera->SetOrthographicSize(scene.cameraBehavior->ViewportSize() * scaleMult);
    FitCovers();
}

// Measured in pixels from the top of the screen, while WorldToScreen counts from the bottom. On a
// screen of 1920 by 1080, corners at (0, 980) and (1600, 80) give a top of 100, a width of 1600
// and a height of 900. If the right edge reaches the screen's or passes it, the width is the
// screen's, 1920.
Rect GameView::ViewportRect() const {
    const Rect bounds = bgSpriteRenderer->Bounds();
    const Vec2 topLeft = sceneCamera->WorldToScreen({bounds.Min().x, bounds.Max().y});
    const Vec2 bottomRight = sceneCamera->WorldToScreen({bounds.Max().x, bounds.Min().y});
    const Vec2 screen = Screen::Size();
    const float width = bottomRight.x < screen.x ? bottomRight.x - topLeft.x : screen.x;
    return {0, screen.y - topLeft.y, width, topLeft.y - bottomRight.y};
}

void GameView::OnWindowsResized() {
    // The zoom is the same, but announcing it lets the camera behaviour work out its size for the
    // new window. The covers are fitted after it, since their opening depends on both that size
    // and the screen's height.
    scene.cameraBehavior->PropertyUpdated("orthographicSize");
    FitCovers();
}

} // namespace zavvo
