#pragma once

#include "platform/media/Image.h"
#include "services/assets/PictureBudget.h"
#include "services/gif/GifLzw.h"

#include <array>
#include <optional>
#include <string_view>

namespace zavvo {

/// Reads a GIF file into complete pictures: `ReadGif`, then `ReadOneFrame` or `ReadFrames`. Bad data never throws: it
/// ends the read and leaves the frames decoded so far. The frames are kept while they take little memory; those of a
/// longer or larger GIF are counted and timed, and composed again by a decoder of its own as they play. One thread at
/// a time.
class GifDecoder {
public:
    enum class Status {
        Ok,
        FormatError,
        Error,     ///< There is no file to read.
        OverBudget ///< The pictures of the game take all the memory that they may.
    };

    struct GifFrame {
        zavvo::Image Image; ///< The whole canvas.
        float Delay = 0;    ///< Seconds.
    };

    /// A larger screen or image is a `FormatError`: a few bytes can ask for gigabytes.
    static constexpr size_t MaxPixels = 4096 * 4096;
    /// The most that the kept frames of one GIF take. Their share of the budget is twice this, for their textures.
    static constexpr size_t MaxBytesOfHeldFrames = 32 << 20;

    /// Forgets the previous file, keeps a copy of this one and reads its header.
    Status ReadGif(std::string_view file);
    /// Starts the same file again.
    Status ResetGif();
    void ReadFrames();
    void ReadOneFrame();
    /// Lets go of the file; the frames stay.
    void Close();
    /// From now on no frame is kept, for a decoder that composes the frames as they play.
    void HoldNoFrames() { holdsFrames = false; }

    Status GetStatus() const { return status; }
    bool Error() const { return status != Status::Ok; }
    bool IsAllFramesRead() const { return state.allFramesRead; }
    /// Every frame read, while they are kept; otherwise none.
    const std::vector<GifFrame>& Frames() const { return state.frames; }
    bool HoldsFrames() const { return state.holdsFrames; }
    int GetAmountFrames() const { return static_cast<int>(state.delays.size()); }
    /// In seconds.
    float Delay(int frame) const { return state.delays.at(frame); }
    /// The frame read last, until `ReadFrames` ends.
    const Image& Canvas() const { return canvas; }
    /// Empty after `Close`.
    std::string_view File() const;
    int GetFrameWidth() const { return state.width; }
    int GetFrameHeight() const { return state.height; }
    /// Whether a GIF loops is its player's setting, so the file's own count is not read.
    int GetCountOfRepeat() const { return 1; }
    int DisposeMethod() const { return state.disposeMethod; }
    int LastDisposeMethod() const { return state.lastDisposeMethod; }
    bool Transparency() const { return state.transparent; }

private:
    /// An entry is opaque, or all zeros and never drawn.
    using ColorTable = std::array<Pixel, 256>;

    /// Measured from the top left of the canvas, which it may overhang.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// All that belongs to one pass over one file.
    struct ReadState {
        size_t position = 0;
        int width = 0;
        int height = 0;
        std::optional<ColorTable> globalColorTable;
        /// From the graphic control extension, which is for the next image only.
        int disposeMethod = 0;
        bool transparent = false;
        int transparentColorIndex = 0;
        float delay = 0;
        int lastDisposeMethod = 0;
        Area lastArea;
        std::vector<float> delays;
        bool holdsFrames = true;
        /// For the kept frames and the textures that players make of them.
        PictureBudget::Share heldFrames;
        /// The visible rows of the last image's area as they were before it was drawn, when it is to be put back.
        std::vector<Pixel> underLastImage;
        std::vector<GifFrame> frames;
        bool allFramesRead = false;
    };

    /// These give zeros or fewer bytes at the end of the file, and set `FormatError`.
    std::span<const uint8_t> ReadBytes(size_t count);
    int ReadByte();
    int ReadShort();
    std::span<const uint8_t> ReadBlock();
    void Skip();
    std::optional<ColorTable> ReadColorTable(int flags);

    void ReadHeader();
    void ReadExtension();
    void ReadImage();
    /// Nothing for damaged data.
    std::optional<std::span<const uint8_t>> ParseImage(size_t pixelCount);
    void DisposeOfLastImage();
    void KeepWhatIsUnder(const Area& area);
    void SetUpPixels(const Area& area, bool interlaced, const ColorTable& colors, std::span<const uint8_t> indices);
    std::span<Pixel> VisibleRow(const Area& area, int line);
    void ResetFrame(const Area& area);
    void Keep(float delay);
    /// The canvas, and the copy of what lies under an image that is to be put back.
    bool TakeWorkingMemory(bool restores);
    void ReleaseWorkingMemory();

    std::optional<std::vector<uint8_t>> inStream;
    Status status = Status::Ok;
    bool holdsFrames = true;
    PictureBudget::Share workingMemory;
    ReadState state;
    Image canvas;
    std::vector<uint8_t> imageData;
    GifLzw lzw;
};

} // namespace zavvo
