/*
 * Makes the project's cover with a second camera, or from a picture file, and keeps it both as a
 * PNG for saving and as a texture for display. While the user frames a shot, each zoom or drag
 * renders a new preview into feedTexture, and the finished cover stays untouched until SaveCover.
 * Shots, files and fetched covers all end in SetCover, which replaces both copies together.
 */
#include "editor/project/CoverShot.h"

#include "editor/project/SettingsManagerUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Log.h"
#include "platform/files/Paths.h"
#include "platform/system/Desktop.h"
#include "runtime/infra/Constants.h"
#include "runtime/scene/EnvironmentManager.h"
#include "services/api/ConnectionProxy.h"
#include "services/assets/AssetsManager.h"
#include "services/audio/AudioManager.h"
#include "services/projects/DeviceProjects.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/localization/Localization.h"

#include <numbers>

namespace zavvo {
namespace {

constexpr glm::ivec2 ShotSize{320, 240};
constexpr Pixel NoPicture{47, 47, 47, 255};

// Orthographic sizes.
constexpr float StartSize = 17.95f;
constexpr float ZoomStep = 1.5f;
constexpr float NearestSize = 2;
constexpr float ZoomsOutBelow = 45;

constexpr float DragPixelsPerUnit = 10;

EnvironmentManager& Scene() {
    return EnvironmentManager::I();
}

} // namespace

// Keeps the proportions: 4000 by 3000 with a limit of 1024 becomes 1024 by 768. A very thin
// picture keeps at least one pixel each way, and one within the limit keeps its size.
Image CoverShot::ScaleTexture(const Image& source, int maxSize) {
    const int longest = std::max(source.width, source.height);
    const auto scaled = [&](int side) { return longest > maxSize ? std::max(1, side * maxSize / longest) : side; };
    Log::Info("{} {}", scaled(source.width), scaled(source.height));
    return source.Resampled(scaled(source.width), scaled(source.height));
}

void CoverShot::OnCreate() {
    Node& node = Node::Create("Cover Camera", &GetNode());
    screenShotCam = &node.AddComponent<Camera>();
    screenShotCam->SetTargetSize(ShotSize);
    screenShotCam->SetClearColor(Color::Black());

    Node& back = Node::Create("Cover Background", &node);
    screenShotBack = &back.AddComponent<SpriteRenderer>();
    back.SetActive(false);
}

QVariant CoverShot::Picture() const {
    const TexturePtr& shown = isSettingCover ? feedTexture : lastTex;
    return shown ? QVariant::fromValue(shown) : QVariant();
}

void CoverShot::Fetch(const ApiDataZavvoHeader& header) {
    // Also called with null when offline or without an image address, and then the copy on this
    // device is tried. The handle is needed because a download can outlast this component.
    const auto arrived = [self = Handle<CoverShot>(this), url = header.Url](const AssetDataPtr& asset) {
        if (!self || self->lastTex)
            return;
        if (asset && asset->texture2D)
            self->SetCover(asset->texture2D->GetImage());
        else if (std::optional<Image> kept = Image::Decode(DeviceProjects::Cover(url)))
            self->SetCover(std::move(*kept));
    };
    if (ConnectionProxy::IsOnline() && !header.ImageUrl.empty())
        AssetsManager::I().GetAssetData(header.ImageUrl, AssetGroup::ProjectPreview, arrived);
    else
        arrived(nullptr);
}

void CoverShot::SaveScreenshot() {
    // During framing the shot keeps the view that the user has set up.
    if (!isSettingCover)
        AimAtStage();
    SetCover(Shoot());
}

void CoverShot::SetScreenshot() {
    isSettingCover = true;
    AimAtStage();
    ShowView();
}

void CoverShot::OnZoomIn() {
    screenShotCam->SetOrthographicSize(std::max(screenShotCam->OrthographicSize() - ZoomStep, NearestSize));
    ShowView();
}

void CoverShot::OnZoomOut() {
    // The limit is tested before the step, so from 17.95 the size climbs to 44.95 and once more to
    // 46.45, where it stops.
    if (const float size = screenShotCam->OrthographicSize(); size < ZoomsOutBelow)
        screenShotCam->SetOrthographicSize(size + ZoomStep);
    ShowView();
}

void CoverShot::OnDragHandler(float dx, float dy) {
    if (!isSettingCover)
        return;
    Node& node = screenShotCam->GetNode();
    // The camera moves against the drag, so that the picture follows the pointer: 10 pixels to the
    // right move the camera one unit to the left. The sign of dy differs because the scene's y
    // runs up.
    node.SetLocalPosition(node.LocalPosition() - Vec3(dx, -dy, 0) / DragPixelsPerUnit);
    ShowView();
}

void CoverShot::SaveCover() {
    if (!isSettingCover || SettingsManagerUI::AskToLogIn())
        return;
    // Set while framing is still on, so that the old cover does not show for a moment when
    // CloseCover switches the picture back to lastTex.
    SetCover(Shoot());
    CloseCover();
    audio->PlaySound(UiSound::Save);
}

void CoverShot::CloseCover() {
    if (std::exchange(isSettingCover, false))
        emit changed();
}

void CoverShot::SelectImage() {
    const Desktop::Picker picker{.title = Localization::GetString("lbl_cover_pick"),
                                 .startFolder = Paths::Documents(),
                                 .extensions = {"png", "jpg", "jpeg"}};
    Desktop::Pick(picker, [self = Handle<CoverShot>(this)](const std::optional<std::filesystem::path>& file) {
        if (self && file)
            self->OnImageLoad(*file);
    });
}

void CoverShot::OnImageLoad(const std::filesystem::path& file) {
    const std::optional<Image> picture = Image::Load(file);
    if (!picture)
        return MessagePanel::Show("lbl_oops", "dsc_cover_unreadable");
    // Needs no signal of its own, as SetCover sends `changed` next.
    isSettingCover = false;
    SetCover(ScaleTexture(*picture, CoverSize));
}

void CoverShot::AimAtStage() {
    // The editor's own view is off-centre, to leave room for the panels.
    const Vec2 middle = Scene().View().Background()->Position();
    screenShotCam->GetNode().SetLocalPosition({middle, 0});
    screenShotCam->SetOrthographicSize(StartSize);
    // Sees what the scene camera sees, less the editor's own layer.
    screenShotCam->SetLayerMask(Scene().View().SceneCamera()->LayerMask() & ~Camera::LayerBit(Constants::EditorLayer));
}

Image CoverShot::Shoot() {
    Node& sceneBackground = *Scene().View().Background();
    const SpriteRenderer& original = *sceneBackground.GetComponent<SpriteRenderer>();
    Node& back = screenShotBack->GetNode();
    screenShotBack->SetSprite(original.GetSprite());
    screenShotBack->SetColor(original.GetColor());
    // The orthographic size is half the height of the view, so 17.95 at 4:3 shows about 47.87 by
    // 35.9 units. The larger of the two ratios scales the background both ways, which covers the
    // view without distortion and lets the excess fall outside. The lower bound on the sprite's
    // size prevents a division by zero.
    const Vec2 view = 2 * screenShotCam->OrthographicSize() * Vec2(screenShotCam->Aspect(), 1);
    const Vec2 fill = view / glm::max(screenShotBack->LocalBounds().Size(), Vec2(1e-3f));
    back.SetLocalScale({Vec2(std::max(fill.x, fill.y)), 1});

    // The two backgrounds change places for the shot alone, and must change back before the
    // editor's next frame is drawn.
    sceneBackground.SetActive(false);
    back.SetActive(true);
    std::optional<Image> shot = Screenshot::Of(*screenShotCam);
    back.SetActive(false);
    sceneBackground.SetActive(true);

    // A graphics driver that cannot paint off screen must not stand in the way of saving.
    return shot ? std::move(*shot) : Image(ShotSize.x, ShotSize.y, NoPicture);
}

void CoverShot::ShowView() {
    if (!isSettingCover)
        return;
    feedTexture = Texture::Create(Shoot());
    emit changed();
}

void CoverShot::SetCover(Image image) {
    // Encoded first, because the next line moves the image away.
    storedScreenshot = image.EncodePng();
    lastTex = Texture::Create(std::move(image));
    emit changed();
}

void CoverShot::TweenShot() {
    // Two bounces at once would both write shotScale.
    bounce.Stop();
    bounce = StartTask(Bounce());
}

Task CoverShot::Bounce() {
    // Runs for a quarter of a second whatever the frame rate. The sine lifts the scale from 1 to
    // 1.2 at the halfway point and back, and the line after the loop sets it to exactly 1, which
    // the last frame may miss.
    for (float timer = 1; timer >= 0; timer -= 4 * Time::UnscaledDelta()) {
        shotScale = 1 + 0.2f * std::sin(timer * std::numbers::pi_v<float>);
        emit shotScaleChanged();
        co_await Wait::NextFrame();
    }
    shotScale = 1;
    emit shotScaleChanged();
}

} // namespace zavvo
