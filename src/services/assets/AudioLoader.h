#pragma once

#include "services/assets/AssetLoad.h"

namespace zavvo {

/// Loads a WAV or Ogg Vorbis sound, and caches it under the extension that fits its content.
class AudioLoader final : public AssetLoad {
public:
    using AssetLoad::AssetLoad;

private:
    std::span<const std::string_view> Extensions() const override;
    void Decode(const std::string& bytes) override;
    void Store(const std::string& bytes) const override;
};

} // namespace zavvo
