#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "services/gif/GifDecoder.h"

namespace zavvo {

class SpriteRenderer;

enum class PlayingGifState { PreProcessing, Loading, Stopped, Playing, Error, Disabled };

/// Shows an animated GIF on the sprite renderer of its node, and to whoever follows `FrameShown`.
class GifPlayer final : public Component {
public:
    /// Players of one asset share its decoder, textures and sprites; empty shares nothing.
    const std::string& AssetUUID() const { return assetUuid; }
    /// Another id unloads the player, which leaves the first asset's frames to the others.
    void SetAssetUUID(std::string value);
    /// In place of the first renderer of the node.
    void SetComponent(SpriteRenderer* renderer);

    /// Returns with the frames decoded.
    void LoadFromBytes(std::string_view bytes);
    /// In place of loading, when another player has decoded the asset.
    void CheckDecoder();
    void Init();

    /// `Play` needs a stopped player, `Pause` and `Stop` a playing one. `Stop` goes back to the first frame.
    void Play();
    void Pause();
    void Stop();
    void Replay();
    /// Makes the frame that far through the GIF the next one. A stopped player shows it at once.
    void SetFrame(float percent);

    bool Loaded() const { return loaded; }
    int GetNumberOfFrames() const { return gifDecoder ? gifDecoder->GetAmountFrames() : 0; }
    GifDecoder& Decoder();

    /// For screens, which draw the texture themselves.
    Event<const TexturePtr&> FrameShown;

    PlayingGifState State = PlayingGifState::PreProcessing;
    /// The next frame to show.
    int CurrentFrameNumber = 0;
    /// What is shown now.
    TexturePtr GifTexture;

    bool PlayAfterLoad = false;
    bool ShowFirstFrame = true;
    bool UseThreadedDecoder = true;
    bool Loop = true;
    /// After a play that does not loop, the next starts from the first frame.
    bool ResetFrameAfterPlay = true;
    /// Frames are timed by real time multiplied by `TimeScale`. Otherwise each engine frame counts as a physics step.
    bool OverrideTimeScale = false;
    float TimeScale = 1;
    int PixelPerUnit = 100;
    bool CacheDecoders = true;
    bool CacheTextures = true;
    bool CacheSprites = true;

private:
    void OnFrame() override;
    void UpdateFrameTime();
    void UpdateFrame();
    void SetNextFrameTime();
    void UpdateTexture();
    void SetTexture(bool sharesFrames);
    bool SharesFrames() const;
    /// Null when it cannot be had.
    const Image* FrameImage(int number);
    bool ShowOwn(const Image& image);
    void FinishLoading();
    void Fail();

    std::string assetUuid;
    std::shared_ptr<GifDecoder> gifDecoder;
    Handle<SpriteRenderer> component;
    /// Takes each frame in turn while textures are not shared.
    TexturePtr ownTexture;
    /// Composes the frames as they play, when the decoder keeps none.
    std::unique_ptr<GifDecoder> stream;
    int streamFrame = -1;
    double edPrevUpdateTime = 0;
    float secondsTillNextFrame = 0;
    bool loaded = false;
};

} // namespace zavvo
