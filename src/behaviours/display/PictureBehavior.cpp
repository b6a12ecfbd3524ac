/*
 * Shows a library picture on an object and applies its colour, flips, angle and depth. The
 * subclass's setup calls BuildPictureNodes first, because the property handlers use the nodes and
 * the renderer without checking them. Control then takes two paths: SetSprite records an id and
 * hands it to the subclass's RequestPicture, which is answered through PictureArrived or
 * SetupPlaceholder, while PropertyUpdated applies each changed property to a node or the renderer.
 * Size and collider changes go on to the object's base behaviour, and are dropped when there is
 * none.
 */
#include "behaviours/display/PictureBehavior.h"

#include "behaviours/display/SortingOrder.h"
#include "behaviours/display/SpriteVisibility.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/Sequence.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

constexpr float ScaleInSeconds = 0.5f;
constexpr float ScaleInStart = 0.8f;

// Reuses a child that is there already, so building the nodes again does not add a second pair.
Node& ChildNamed(Node& parent, const char* name) {
    Node* child = parent.FindChild(name);
    return child ? *child : Node::Create(name, &parent);
}

bool IsProjectBeingRead() {
    const SavedStateManager* documents = SavedStateManager::Instance();
    return documents && documents->IsLoading();
}

} // namespace

void PictureBehavior::BuildPictureNodes() {
    flipNode = &ChildNamed(GetNode(), "Sprite");
    rotationNode = &ChildNamed(*flipNode, "Rotation");
    // The reporter has to sit on the renderer's node, since it looks for the SpriteRenderer beside
    // itself.
    SpriteVisibility& reporter = rotationNode->GetOrAddComponent<SpriteVisibility>();
    if (ZBaseBehavior* base = Base())
        reporter.SetCallback(base->cameraViewDelegate);
    sprite = &rotationNode->GetOrAddComponent<SpriteRenderer>();
    sprite->SetMaterial(Material::Load("Materials/SpriteOffset"));
    sprite->SetSortingLayer(SortingLayer::Foreground);
}

void PictureBehavior::AddOpacityProperty() {
    AddProperty("Opacity", Slider("lbl_dsp_opacity", 100.f).Range(0, 100).Step(1).Percent().Dotted());
}

void PictureBehavior::AddOpacityActions(bool changeInPercent) {
    AddAction("SetOpacity", Slider("lbl_dsp_set_opacity", 100.f), Sets("Opacity"));
    ZProperty change = Slider("lbl_dsp_change_opacity", 1.f).Range(-10, 10).Step(0.1f).Units("a");
    if (changeInPercent)
        change.EditHints().percent = true;
    AddAction("ChangeOpacity", std::move(change), &PictureBehavior::ChangeOpacity);
}

void PictureBehavior::AddColorEntries() {
    AddProperty("Color", ColorPicker("lbl_dsp_color", Color::White()));
    AddAction("SetColor", ColorPicker("lbl_dsp_set_color", Color::White()), Sets("Color"));
}

void PictureBehavior::AddDepthEntries(Value actionDefault) {
    // The default "unset" is not a number, so ApplyDepthIndex leaves the sorting order alone until
    // an index has been stored.
    AddProperty("Depth Index", NumberField("lbl_dsp_depth", "unset").Category("Position").Hidden());
    AddAction("SetDepthIndex", NumberField("lbl_dsp_set_depth", std::move(actionDefault)).Category("Position"),
              Sets("Depth Index"));
}

void PictureBehavior::AddFlipEntries() {
    AddProperty("Flipped Horizontally", Toggle("lbl_dsp_flip_horiz", false));
    AddAction("SetFlippedHorizontally", Toggle("lbl_dsp_set_flip_horiz", false), Sets("Flipped Horizontally"));
    AddProperty("Flipped Vertically", Toggle("lbl_dsp_flip_vert", false));
    AddAction("SetFlippedVertically", Toggle("lbl_dsp_set_flip_vert", false), Sets("Flipped Vertically"));
}

void PictureBehavior::AddOrientationProperty() {
    AddProperty("Image Orientation", AngleDial("lbl_dsp_image_orient", 0.f));
}

// During a project read nothing is requested here; SceneLoaded asks for the stored picture
// instead.
void PictureBehavior::ObjectAddedToScene(const Definition*) {
    if (!IsProjectBeingRead())
        SetSprite(StoredId(), false, true);
}

void PictureBehavior::ObjectAddedToScene(const std::string& assetUuid, const std::string&) {
    if (IsProjectBeingRead())
        return;
    SetSprite(assetUuid, true, true);
    // Puts a new object in front: with 7 as the highest index in use it gets "8". SortingOrderFor
    // caps the order at 100, however high the index climbs.
    if (environmentManager)
        SetProperty("Depth Index", std::to_string(environmentManager->Depth().CurrentHighestSortOrderIndex() + 1));
}

std::vector<AssetRef> PictureBehavior::AssetList() {
    const AssetId id = StoredId();
    return id ? std::vector{AssetRef{*id, assetType}} : std::vector<AssetRef>();
}

// An id that differs from lastUUID is stored and requested, and the rest waits for PictureArrived.
// For the same id nothing is loaded: the scale-in runs if the flag differs from the last call and
// the game is not playing, and the collider is rebuilt unless the flag changed during play.
void PictureBehavior::SetSprite(const AssetId& id, bool scaleIn, bool recreateCollider) {
    const bool sameScaleIn = std::exchange(lastScaleIn, scaleIn) == scaleIn;
    if (id != lastUUID) {
        lastUUID = id;
        // Writing the id property can lead back into PropertyUpdated, which would call SetSprite
        // again; the flag makes it ignore this write.
        storingId = true;
        SetProperty(idProperty, id ? Value(*id) : Value());
        storingId = false;
        RequestPicture(id.value_or(""), scaleIn, recreateCollider);
        return;
    }
    const bool playing = behaviorRunning || (environmentManager && environmentManager->Play().IsPlaying());
    if (!sameScaleIn && !playing)
        Sequence::Do::Run(ScaleIn());
    if (recreateCollider && (sameScaleIn || !playing))
        UpdateCollider();
}

void PictureBehavior::SetupPlaceholder() {
    showsPlaceholder = true;
    sprite->SetSprite(Resources::LoadSprite("Placeholder/Placeholder"));
    UpdateCollider();
}

void PictureBehavior::PictureArrived(bool scaleIn, bool recreateCollider) {
    ReportSize();
    // A collider built for the placeholder does not fit the picture, so it is rebuilt even if the
    // caller did not ask for that.
    if (std::exchange(showsPlaceholder, false) || recreateCollider)
        UpdateCollider();
    if (scaleIn)
        Sequence::Do::Run(ScaleIn());
}

Task PictureBehavior::ScaleIn() {
    return Grow(this);
}

// Static, with a handle in place of this, because the behaviour may be destroyed between two
// frames; the handle is tested again after each wait.
Task PictureBehavior::Grow(Handle<PictureBehavior> self) {
    for (float remaining = ScaleInSeconds; self && remaining > 0;) {
        remaining -= Time::Delta();
        // Runs from 0.8 to 1. With half the time left Sample gives about 0.086, so the scale is
        // already about 0.983. The last step may have a negative remainder, which Sample clamps to
        // 0, so the picture ends at exactly 1.
        self->rotationNode->SetLocalScale(Vec3(Lerp(1.f, ScaleInStart, Sample(remaining / ScaleInSeconds))));
        co_await Wait::NextFrame();
    }
    if (self)
        self->CallRefreshManipulator();
}

// Falls from 1 at t = 1 to 0 at t = 0, quickly at first and then ever more slowly.
float PictureBehavior::Sample(float t) {
    const float rest = 1 - std::sin((1 - Clamp01(t)) * (Pi / 2));
    return rest * rest;
}

void PictureBehavior::CallRefreshManipulator() {
    if (ThisSceneObject() && !behaviorRunning)
        ThisSceneObject()->InspectorCollider().SetEnabled(true);
}

// Changes on an inactive node are not applied to the picture.
void PictureBehavior::PropertyUpdated(Symbol name) {
    if (!GetNode().IsActive())
        return;
    if (name == "Opacity" || name == "Color") {
        ApplyColor();
    } else if (name == "Depth Index") {
        ApplyDepthIndex();
    } else if (name == "Image Orientation") {
        rotationNode->SetLocalAngle(Get(name).ToFloat());
        ReportSize();
    } else if (name == "Flipped Horizontally" || name == "Flipped Vertically") {
        const auto side = [&](Symbol flip) { return Get(flip).ToBool() ? -1.f : 1.f; };
        // Mirrors by a negative scale on the outer node, so the flip also mirrors the rotation
        // below it. Flipped horizontally only gives -1, 1.
        flipNode->SetLocalScale({side("Flipped Horizontally"), side("Flipped Vertically"), 0});
        ReportSize();
    } else if (name == idProperty && !storingId) {
        // Reached when something other than SetSprite writes the id. An empty text is ignored, and
        // only a GIF has its collider rebuilt.
        if (const std::string id = Get(name).ToText(); !id.empty())
            SetSprite(id, false, assetType == AssetRef::AssetType::Gif);
    }
}

// Clamps to the range of the "Opacity" property, not to that of the action's slider: 95 changed by
// 10 stops at 100.
void PictureBehavior::ChangeOpacity(float change) {
    const ZProperty& opacity = *GetProperty("Opacity");
    SetProperty("Opacity", std::clamp(opacity.value.ToFloat() + change, opacity.Hints().lowerBound.value_or(0),
                                      opacity.Hints().upperBound.value_or(0)));
}

void PictureBehavior::ApplyColor() {
    if (Get("Color").IsNull())
        SetProperty("Color", Color::White());
    // Opacity is a percentage and alpha a share, so 40 becomes 0.4. Both properties end in one
    // colour, which is why a change to either comes through here.
    sprite->SetColor(Get("Color").ToColor().WithAlpha(Get("Opacity").ToFloat(100) / 100));
}

void PictureBehavior::ApplyDepthIndex() {
    // An index of 10 becomes order 10, or -990 on the "Background" layer. The message below goes
    // out even if the index is no number.
    if (const std::optional<int> index = Get("Depth Index").TryInt()) {
        ApplyDepth(SortingOrderFor(*index, GetNode()));
    }
    // The object's particle effects stay just behind or in front of its picture.
    GetNode().SendMessage("SpriteUpdated");
}

void PictureBehavior::ApplyDepth(int depth) {
    sprite->SetSortingOrder(depth);
}

// A null property gives an absent id, which SetSprite tells apart from an empty one. On a fresh
// object it equals lastUUID, so no request is made.
PictureBehavior::AssetId PictureBehavior::StoredId() const {
    return Get(idProperty).IsNull() ? AssetId() : Get(idProperty).ToText();
}

ZBaseBehavior* PictureBehavior::Base() {
    return ThisSceneObject() ? &ThisSceneObject()->BaseBehavior() : nullptr;
}

void PictureBehavior::UpdateCollider() {
    if (Base())
        Base()->UpdateCollider();
}

void PictureBehavior::ReportSize() {
    if (Base() && sprite->GetSprite())
        Base()->ObjectSizeChanged(Vec3(sprite->GetSprite()->Size(), 1));
}

} // namespace zavvo
