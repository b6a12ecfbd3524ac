/*
 * Plays a GIF on a sprite renderer. Loading decodes the file and FinishLoading picks the state;
 * from then on OnFrame counts secondsTillNextFrame down and, when it runs out, UpdateFrame shows a
 * picture. During play CurrentFrameNumber is the frame to show next, not the one on screen. The
 * picture comes either from textures shared by asset id or from ownTexture, which this player
 * rewrites for each frame it shows.
 */
#include "services/gif/NBGifPlayer.h"

#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/values/Numbers.h"
#include "platform/Log.h"
#include "services/gif/NBGifGlobalController.h"

#include <future>

#include <pthread.h>
#include <unistd.h>

namespace zavvo {
namespace {

using enum NBPlayingGifState;

/// Three frames of a thirtieth are a tenth of a second, whichever way they were rounded.
constexpr float TimeTolerance = 1e-4f;

// Linux takes at most 15 characters for a thread name and refuses a longer one outright, so the
// name is cut: thread 12345 becomes "gif_decoding123".
void ThreadDecodeData(NBGifDecoder* decoder) {
    constexpr std::size_t LongestThreadName = 15;
    pthread_setname_np(pthread_self(), fmt::format("gif_decoding{}", gettid()).substr(0, LongestThreadName).c_str());
    decoder->ReadFrames();
}

} // namespace

// Setting the same id again leaves playback alone. A new id drops the decoder, which belongs to
// the old asset.
void NBGifPlayer::SetAssetUUID(std::string value) {
    if (value == assetUuid)
        return;
    assetUuid = std::move(value);
    gifDecoder.reset();
    Init();
}

void NBGifPlayer::SetComponent(SpriteRenderer* renderer) {
    component = renderer;
}

// Clearing loaded keeps OnFrame idle until the next load has finished. The stream goes too, as it
// holds the previous file.
void NBGifPlayer::Init() {
    State = PreProcessing;
    CurrentFrameNumber = 0;
    secondsTillNextFrame = 0;
    loaded = false;
    stream.reset();
}

NBGifDecoder& NBGifPlayer::GifDecoder() {
    if (gifDecoder)
        return *gifDecoder;
    gifDecoder = std::make_shared<NBGifDecoder>();
    if (CacheDecoders && !assetUuid.empty()) {
        // Another player may have cached a decoder for this asset first. The cache then keeps that
        // one, and reading it back makes both players use the same decoder.
        NBGifGlobalController::I().CacheDecoder(gifDecoder, assetUuid, false);
        gifDecoder = NBGifGlobalController::I().GetCachedDecoder(assetUuid);
    }
    return *gifDecoder;
}

void NBGifPlayer::LoadFromBytes(std::string_view bytes) {
    Init();
    gifDecoder.reset();
    if (GifDecoder().ReadGif(bytes) != NBGifDecoder::Status::Ok) {
        Log::Warning("Error loading gif");
        State = Error;
        return;
    }
    State = Loading;
    // Waiting for the result keeps the decoder alive while the thread uses its bare pointer, and
    // has the frames ready before FinishLoading looks at them.
    if (UseThreadedDecoder)
        std::async(std::launch::async, ThreadDecodeData, gifDecoder.get()).get();
    else
        gifDecoder->ReadFrames();
    FinishLoading();
}

void NBGifPlayer::CheckDecoder() {
    gifDecoder.reset();
    GifDecoder();
    FinishLoading();
}

// Only a file that went over the budget fails here. After a format error the frames decoded before
// the damage are still played.
void NBGifPlayer::FinishLoading() {
    if (gifDecoder->GetStatus() == NBGifDecoder::Status::OverBudget)
        return Fail();
    loaded = true;
    State = PlayAfterLoad ? Playing : Stopped;
    // With PlayAfterLoad there is no need to draw here: the countdown stands at zero after Init,
    // so the first OnFrame shows frame 0.
    if (ShowFirstFrame && !PlayAfterLoad)
        UpdateTexture();
}

void NBGifPlayer::Play() {
    if (State == Stopped)
        State = Playing;
}

void NBGifPlayer::Pause() {
    if (State == Playing)
        State = Stopped;
}

void NBGifPlayer::Stop() {
    if (State != Playing)
        return;
    // The state has to change first, since SetFrame redraws only while stopped.
    State = Stopped;
    SetFrame(0);
}

void NBGifPlayer::Replay() {
    Stop();
    Play();
}

// Takes a percentage, not a frame number: 25 in a GIF of 8 frames gives frame 2. While playing,
// only the number changes and the picture follows when the current delay runs out.
void NBGifPlayer::SetFrame(float percent) {
    CurrentFrameNumber = RoundToInt(std::clamp(percent, 0.f, 100.f) * GetNumberOfFrames() / 100.0);
    if (State == Stopped) {
        UpdateTexture();
        SetNextFrameTime();
    }
}

void NBGifPlayer::Fail() {
    State = Error;
    loaded = false;
    stream.reset();
}

void NBGifPlayer::OnFrame() {
    if (!loaded || State != Playing)
        return;
    UpdateFrameTime();
    // At a time scale of zero the countdown no longer moves, but it may already have run out;
    // without this test the frames would go on changing.
    const bool standsStill = OverrideTimeScale && TimeScale <= 0;
    if (secondsTillNextFrame <= TimeTolerance && !standsStill)
        UpdateFrame();
}

// With the override, real time counts, multiplied by TimeScale: 0.02 seconds at a scale of 2 take
// 0.04 off the countdown. Otherwise each call takes off one physics step, however long it really
// took.
void NBGifPlayer::UpdateFrameTime() {
    const auto realSeconds = static_cast<float>(Time::RealNow() - std::exchange(edPrevUpdateTime, Time::RealNow()));
    secondsTillNextFrame -= OverrideTimeScale ? realSeconds * std::max(TimeScale, 0.f) : World::PhysicsStep;
}

void NBGifPlayer::UpdateFrame() {
    // With 4 frames the number reaches 4 once frame 3 is shown, and this branch runs when the
    // delay of frame 3 is over. A looping GIF goes straight on to frame 0. Otherwise play stops
    // with frame 3 still on screen, even when the number is set back to 0.
    if (CurrentFrameNumber >= GetNumberOfFrames()) {
        if (Loop || ResetFrameAfterPlay)
            CurrentFrameNumber = 0;
        if (!Loop) {
            State = Stopped;
            return;
        }
    }
    UpdateTexture();
    // The delay has to be that of the frame just shown, so it is read before the number moves on.
    SetNextFrameTime();
    ++CurrentFrameNumber;
}

void NBGifPlayer::SetNextFrameTime() {
    if (CurrentFrameNumber >= 0 && CurrentFrameNumber < GetNumberOfFrames())
        secondsTillNextFrame = gifDecoder->Delay(CurrentFrameNumber);
}

bool NBGifPlayer::SharesFrames() const {
    if (!CacheTextures || assetUuid.empty() || !gifDecoder->HoldsFrames())
        return false;
    // When the shared decoder is another one, the asset has changed since this player loaded it.
    return !CacheDecoders || NBGifGlobalController::I().GetCachedDecoder(assetUuid) == gifDecoder;
}

void NBGifPlayer::UpdateTexture() {
    if (CurrentFrameNumber < 0 || CurrentFrameNumber >= GetNumberOfFrames())
        return;
    const bool sharesFrames = SharesFrames();
    if (sharesFrames) {
        // The decoder's share of the budget covers these.
        NBGifGlobalController& shared = NBGifGlobalController::I();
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

// When the decoder holds no frames, a second decoder works through the file and keeps only its
// canvas. Going from frame 2 to frame 5 decodes three more; going back to frame 1 starts the file
// again, because a frame can build on those before it. The result points into a decoder, and the
// next streamed frame overwrites the canvas.
const Image* NBGifPlayer::FrameImage(int number) {
    if (gifDecoder->HoldsFrames())
        return &gifDecoder->Frames()[number].Image;
    if (!stream) {
        stream = std::make_unique<NBGifDecoder>();
        stream->HoldNoFrames();
        stream->ReadGif(gifDecoder->File());
        streamFrame = -1;
    }
    if (number < streamFrame) {
        stream->ResetGif();
        streamFrame = -1;
    }
    while (streamFrame < number && !stream->Error()) {
        const int read = stream->GetAmountFrames();
        stream->ReadOneFrame();
        // A read that adds no frame has found the end of the file. The loop must stop there, as
        // streamFrame would never reach the number.
        if (stream->GetAmountFrames() == read)
            break;
        ++streamFrame;
    }
    return streamFrame == number ? &stream->Canvas() : nullptr;
}

// A texture of the right size is reused and only its pixels change. Another size needs a new share
// of the picture budget; when that is refused the result is false and the caller fails the player.
bool NBGifPlayer::ShowOwn(const Image& image) {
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

void NBGifPlayer::SetTexture(bool sharesFrames) {
    if (!component)
        component = GetNode().GetComponent<SpriteRenderer>();
    if (!component)
        return;
    // Only a sprite on a shared texture may be cached. One made on ownTexture would show other
    // pixels as soon as this player moves to its next frame.
    NBGifGlobalController* shared = sharesFrames && CacheSprites ? NBGifGlobalController::Instance() : nullptr;
    SpritePtr sprite = shared ? shared->GetCachedGifSprite(assetUuid, CurrentFrameNumber) : nullptr;
    if (!sprite) {
        sprite = Sprite::Create(GifTexture, static_cast<float>(PixelPerUnit));
        if (shared)
            shared->CacheGifSprites(sprite, assetUuid, CurrentFrameNumber);
    }
    component->SetSprite(std::move(sprite));
}

} // namespace zavvo
