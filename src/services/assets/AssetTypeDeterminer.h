#pragma once

#include <string>

namespace zavvo {

/// Tells the kind of a library entry from its asset type.
class AssetTypeDeterminer {
public:
    explicit AssetTypeDeterminer(std::string assetType) : assetType(std::move(assetType)) {}

    bool IsAudio() const { return assetType == "sfx" || assetType == "music"; }
    bool IsGif() const { return assetType == "gif"; }
    bool IsImageOrBackground() const { return assetType == "image" || assetType == "background"; }
    bool IsBehavior() const { return assetType == "behavior"; }
    bool IsEffect() const { return assetType == "effects"; }
    bool IsGuiElement() const { return assetType == "guielement"; }

private:
    std::string assetType;
};

} // namespace zavvo
