#pragma once

#include <memory>
#include <string>

// What the asset registry needs of the behaviours that it feeds. Each is implemented by a component.
namespace zavvo {

struct AudioClip;
class GifPlayer;
class SpriteRenderer;

class IAssetTarget {
public:
    virtual ~IAssetTarget() = default;

private:
    friend class AssetsManager;

    /// The asset that was asked for last. One asked for earlier may arrive after it, and is then ignored.
    std::string awaitedUUID;
};

class IPictureTarget : public IAssetTarget {
public:
    virtual SpriteRenderer* SpriteRend() const = 0;
    /// The picture cannot be had.
    virtual void SetupPlaceholder() = 0;
    /// The renderer shows the picture now.
    virtual void PictureArrived(bool scaleIn, bool recreateCollider) = 0;
};

class ISoundTarget : public IAssetTarget {
public:
    virtual const std::shared_ptr<AudioClip>& Clip() const = 0;
    virtual void SetClip(std::shared_ptr<AudioClip> value) = 0;
    /// There is no such sound, and the target has no other.
    virtual void SoundIsGone() = 0;

    /// The asset whose clip was delivered last.
    std::string lastUUID;
};

} // namespace zavvo
