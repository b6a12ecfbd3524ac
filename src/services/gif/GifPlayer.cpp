/*
 * Loads a GIF through a decoder that may be shared, then shows its frames as time passes.
 * `LoadFromBytes` and `CheckDecoder` both end in `FinishLoading`; from there `OnFrame` counts down
 * the delay and `UpdateFrame` moves on. `UpdateTexture` takes the picture from the shared cache or
 * from a texture of this player's own, then passes it to the renderer and to `FrameShown`.
 */
#include "services/gif/GifPlayer.h"

#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/values/Numbers.h"
#include "platform/Log.h"
#include "services/gif/GifGlobalController.h"

#include <future>

#include <pthread.h>
#include <unistd.h>

namespace zavvo {
namespace {

using enum PlayingGifState;

/// Three frames of a thirtieth are a tenth of a second, whichever way they were rounded.
constexpr float TimeTolerance = 1e-4f;

void ThreadDecodeData(GifDecoder* decoder) {
    // Linux refuses longer names outright instead of cutting them. The prefix takes 12 characters,
    // so thread 12345 is named `gif_decoding123`.
    constexpr std::size_t LongestThreadName = 15;
    pthread_setname_np(pthread_self(), fmt::format("gif_decoding{}", gettid()).substr(0, LongestThreadName).c_str());
    decoder->ReadFrames();
}

} // namespace

// The same id again leaves a loaded player as it is.
void GifPlayer::SetAssetUUID(std::string value) {
    if (value == assetUuid)
        return;
    assetUuid = std::move(value);
    gifDecoder.reset();
    Init();
}

void GifPlayer::SetComponent(SpriteRenderer* renderer) {
    component = renderer;
}

void GifPlayer::Init() {
    State = PreProcessing;
    CurrentFrameNumber = 0;
    secondsTillNextFrame = 0;
    loaded = false;
    // It reads the file of the decoder used so far, so it must not outlive a change of GIF.
    stream.reset();
}

GifDecoder& GifPlayer::Decoder() {
    if (gifDecoder)
        return *gifDecoder;
    gifDecoder = std::make_shared<GifDecoder>();
    if (CacheDecoders && !assetUuid.empty()) {
        // This does nothing when the asset has a decoder already. Reading the cache back then
        // swaps the new one for that, so later players join the first.
        GifGlobalController::I().CacheDecoder(gifDecoder, assetUuid, false);
        gifDecoder = GifGlobalController::I().GetCachedDecoder(assetUuid);
    }
    return *gifDecoder;
}

void GifPlayer::LoadFromBytes(std::string_view bytes) {
    Init();
    gifDecoder.reset();
    if (Decoder().ReadGif(bytes) != GifDecoder::Status::Ok) {
        Log::Warning("Error loading gif");
        State = Error;
        return;
    }
    State = Loading;
    if (UseThreadedDecoder)
        std::async(std::launch::async, ThreadDecodeData, gifDecoder.get()).get();
    else
        gifDecoder->ReadFrames();
    FinishLoading();
}

void GifPlayer::CheckDecoder() {
    // Dropped so that `Decoder` looks in the cache again.
    gifDecoder.reset();
    Decoder();
    FinishLoading();
}

void GifPlayer::FinishLoading() {
    // Only a lack of memory fails here. A file that breaks off after some frames still plays
    // those.
    if (gifDecoder->GetStatus() == GifDecoder::Status::OverBudget)
        return Fail();
    loaded = true;
    State = PlayAfterLoad ? Playing : Stopped;
    if (ShowFirstFrame && !PlayAfterLoad)
        UpdateTexture();
}

void GifPlayer::Play() {
    if (State == Stopped)
        State = Playing;
}

void GifPlayer::Pause() {
    if (State == Playing)
        State = Stopped;
}

void GifPlayer::Stop() {
    if (State != Playing)
        return;
    // Set first, because `SetFrame` draws at once only for a stopped player.
    State = Stopped;
    SetFrame(0);
}

void GifPlayer::Replay() {
    Stop();
    Play();
}

void GifPlayer::SetFrame(float percent) {
    // Of 10 frames, 30 percent gives frame 3. 100 percent gives 10, one past the last, which a
    // playing player takes as the end.
    CurrentFrameNumber = RoundToInt(std::clamp(percent, 0.f, 100.f) * GetNumberOfFrames() / 100.0);
    if (State == Stopped) {
        UpdateTexture();
        SetNextFrameTime();
    }
}

void GifPlayer::Fail() {
    State = Error;
    loaded = false;
    stream.reset();
}

void GifPlayer::OnFrame() {
    if (!loaded || State != Playing)
        return;
    UpdateFrameTime();
    // The time left may already be zero when the scale is, and without this check a frame would be
    // shown at every call.
    const bool standsStill = OverrideTimeScale && TimeScale <= 0;
    if (secondsTillNextFrame <= TimeTolerance && !standsStill)
        UpdateFrame();
}

void GifPlayer::UpdateFrameTime() {
    // The clock is noted even when it is not used, so that turning on `OverrideTimeScale` during
    // play does not count all the time before.
    const auto realSeconds = static_cast<float>(Time::RealNow() - std::exchange(edPrevUpdateTime, Time::RealNow()));
    secondsTillNextFrame -= OverrideTimeScale ? realSeconds * std::max(TimeScale, 0.f) : World::PhysicsStep;
}

void GifPlayer::UpdateFrame() {
    // Reached once the last frame's delay has run out, so that frame gets its full time. With
    // `Loop` the first frame follows in the same call; otherwise the last picture stays on show.
    if (CurrentFrameNumber >= GetNumberOfFrames()) {
        if (Loop || ResetFrameAfterPlay)
            CurrentFrameNumber = 0;
        if (!Loop) {
            State = Stopped;
            return;
        }
    }
    UpdateTexture();
    // Uses the number of the frame just shown, so it must come before the increment.
    SetNextFrameTime();
    ++CurrentFrameNumber;
}

void GifPlayer::SetNextFrameTime() {
    if (CurrentFrameNumber >= 0 && CurrentFrameNumber < GetNumberOfFrames())
        secondsTillNextFrame = gifDecoder->Delay(CurrentFrameNumber);
}

bool GifPlayer::SharesFrames() const {
    // A decoder that keeps no frames has none in `Frames` to make shared textures from.
    if (!CacheTextures || assetUuid.empty() || !gifDecoder->HoldsFrames())
        return false;
    // When the shared decoder is another one, the asset has changed since this player loaded it.
    return !CacheDecoders || GifGlobalController::I().GetCachedDecoder(assetUuid) == gifDecoder;
}

void GifPlayer::UpdateTexture() {
    // Also covers a player without a decoder, whose frame count is 0, so the code below can use
    // `gifDecoder` freely.
    if (CurrentFrameNumber < 0 || CurrentFrameNumber >= GetNumberOfFrames())
        return;
    const bool sharesFrames = SharesFrames();
    if (sharesFrames) {
        // The decoder's share of the budget covers these.
        GifGlobalController& shared = GifGlobalController::I();
        GifTexture = shared.GetCachedGifTexture(assetUuid, CurrentFrameNumber);
        if (!GifTexture) {
            GifTexture = Texture::Create(gifDecoder->Frames()[CurrentFrameNumber].Image);
            shared.CacheGifTexture(GifTexture, assetUuid, CurrentFrameNumber);
        }
    } else if (const Image* image = FrameImage(CurrentFrameNumber); !image || !ShowOwn(*image)) {
        return Fail();
    }
    SetTexture(sharesFrames);
    FrameShown(GifTexture);
}

// Held frames are returned directly. Otherwise this player composes them with a decoder of its
// own, since players of one asset may be at different frames.
const Image* GifPlayer::FrameImage(int number) {
    if (gifDecoder->HoldsFrames())
        return &gifDecoder->Frames()[number].Image;
    if (!stream) {
        stream = std::make_unique<GifDecoder>();
        stream->HoldNoFrames();
        stream->ReadGif(gifDecoder->File());
        streamFrame = -1;
    }
    // Frames build on the ones before, so going back means starting over. From frame 5, a request
    // for 2 reads 0, 1 and 2 again, while a request for 7 reads just 6 and 7.
    if (number < streamFrame) {
        stream->ResetGif();
        streamFrame = -1;
    }
    while (streamFrame < number && !stream->Error()) {
        const int read = stream->GetAmountFrames();
        stream->ReadOneFrame();
        // An unchanged count means that the file had no further frame; without this the loop would
        // not end.
        if (stream->GetAmountFrames() == read)
            break;
        ++streamFrame;
    }
    return streamFrame == number ? &stream->Canvas() : nullptr;
}

bool GifPlayer::ShowOwn(const Image& image) {
    // While the size stays the same, one texture is overwritten frame after frame, and the budget
    // is asked only for a new one.
    if (!ownTexture || ownTexture->Width() != image.width || ownTexture->Height() != image.height) {
        ownTexture.reset();
        auto share = PictureBudget::Take(PictureBudget::BytesOf(image.width, image.height),
                                         fmt::format("The GIF {}", assetUuid.empty() ? "shown" : assetUuid));
        if (!share)
            return false;
        ownTexture = PictureBudget::Holding(Texture::Create(image), std::move(*share));
    } else {
        ownTexture->CopyImage(image);
    }
    GifTexture = ownTexture;
    return true;
}

void GifPlayer::SetTexture(bool sharesFrames) {
    if (!component)
        component = GetNode().GetComponent<SpriteRenderer>();
    // A player without a renderer still sends its textures to `FrameShown`.
    if (!component)
        return;
    // A sprite on this player's own texture must stay out of the cache, because the next frame
    // overwrites that texture.
    GifGlobalController* shared = sharesFrames && CacheSprites ? GifGlobalController::Instance() : nullptr;
    SpritePtr sprite = shared ? shared->GetCachedGifSprite(assetUuid, CurrentFrameNumber) : nullptr;
    if (!sprite) {
        sprite = Sprite::Create(GifTexture, static_cast<float>(PixelPerUnit));
        if (shared)
            shared->CacheGifSprites(sprite, assetUuid, CurrentFrameNumber);
    }
    component->SetSprite(std::move(sprite));
}

} // namespace zavvo
