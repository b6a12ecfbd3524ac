#pragma once

#include "runtime/behaviour/ZBehavior.h"
#include "runtime/scene/SceneListeners.h"
#include "services/assets/AssetTargets.h"

namespace zavvo {

class ZBaseBehavior;

/// What the sprite and GIF behaviours share: a library picture on the object, with its tint, flips and depth.
///
///     the object
///         Sprite          its scale carries the flips
///             Rotation    its angle carries the orientation; it holds the renderer
class PictureBehavior : public ZBehavior, public IPictureTarget, public ISceneLoadListener {
public:
    /// Absent until the object is given a picture. The empty id shows the placeholder.
    using AssetId = std::optional<std::string>;

    SpriteRenderer* SpriteRend() const final { return sprite; }

    /// Asks for a picture. For the one that is shown already, it only replays the scale-in or rebuilds the collider.
    void SetSprite(const AssetId& id, bool scaleIn, bool recreateCollider);
    void SetSpriteForObject(const std::string& id) { SetSprite(id, false, true); }
    void RefreshTextureAtlas(bool initialLoad) { SetSprite(StoredId(), false, initialLoad); }
    void SetupPlaceholder() final;
    void PictureArrived(bool scaleIn, bool recreateCollider) final;

    /// Grows the picture to its full size. The object's own scale is left alone, so that a resize, an undo step or a
    /// Run in the meantime finds it as it should be.
    Task ScaleIn();
    /// How much of the growing is still to come, when `t` of the time is left.
    static float Sample(float t);
    /// Lets the editor pick the object.
    void CallRefreshManipulator();

    void ObjectAddedToScene(const Definition*) override;
    void ObjectAddedToScene(const std::string& assetUuid, const std::string& name) override;
    void PropertyUpdated(Symbol name) override;
    std::vector<AssetRef> AssetList() override;
    void SceneLoaded() override { RefreshTextureAtlas(true); }

    /// The picture that was asked for last.
    AssetId lastUUID;

protected:
    PictureBehavior(Symbol idProperty, AssetRef::AssetType assetType) : idProperty(idProperty), assetType(assetType) {}

    virtual void RequestPicture(const std::string& id, bool scaleIn, bool recreateCollider) = 0;
    /// `depth` is a sorting order.
    virtual void ApplyDepth(int depth);

    void BuildPictureNodes();
    // The two behaviours list these in different orders.
    void AddOpacityProperty();
    void AddOpacityActions(bool changeInPercent);
    void AddColorEntries();
    void AddDepthEntries(Value actionDefault);
    void AddFlipEntries();
    void AddOrientationProperty();

private:
    static Task Grow(Handle<PictureBehavior> self);

    AssetId StoredId() const;
    ZBaseBehavior* Base();
    void UpdateCollider();
    void ReportSize();
    void ChangeOpacity(float change);
    void ApplyColor();
    void ApplyDepthIndex();

    const Symbol idProperty;
    const AssetRef::AssetType assetType;
    Handle<Node> flipNode;
    Handle<Node> rotationNode;
    Handle<SpriteRenderer> sprite;
    bool lastScaleIn = false;
    bool showsPlaceholder = false;
    /// `SetSprite` is writing the id to its property.
    bool storingId = false;
};

} // namespace zavvo
