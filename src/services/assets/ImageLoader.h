#pragma once

#include "services/assets/AssetLoad.h"

namespace zavvo {

/// Loads a PNG or JPEG picture, and caches it as a PNG.
class ImageLoader final : public AssetLoad {
public:
    using AssetLoad::AssetLoad;

private:
    std::span<const std::string_view> Extensions() const override;
    void Decode(const std::string& bytes) override;
    void Store(const std::string& bytes) const override;
};

} // namespace zavvo
