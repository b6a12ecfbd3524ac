#pragma once

#include "platform/media/Image.h"
#include "services/gif/GifLzw.h"

#include <array>
#include <optional>
#include <string_view>

namespace zavvo {

/// Reads a GIF file into complete pictures: `ReadGif`, then `ReadOneFrame` or `ReadFrames`. Bad data never throws: it
/// ends the read and leaves the frames decoded so far. One thread at a time.
class NBGifDecoder {
public:
    enum class Status {
        Ok,
        FormatError,
        Error ///< There is no file to read.
    };

    struct NBGifFrame {
        zavvo::Image Image; ///< The whole canvas.
        float Delay = 0;    ///< Seconds.
    };

    /// A file that needs more than either of these is a `FormatError`: a few bytes can ask for gigabytes.
    static constexpr size_t MaxPixels = 4096 * 4096;
    static constexpr size_t MaxBytesOfFrames = 256 << 20;

    /// Forgets the previous file, keeps a copy of this one and reads its header.
    Status ReadGif(std::string_view file);
    /// Starts the same file again.
    Status ResetGif();
    void ReadFrames();
    void ReadOneFrame();
    /// Lets go of the file; the frames stay.
    void Close();

    Status GetStatus() const { return status; }
    bool Error() const { return status != Status::Ok; }
    bool IsAllFramesRead() const { return state.allFramesRead; }
    const std::vector<NBGifFrame>& Frames() const { return state.frames; }
    int GetAmountFrames() const { return static_cast<int>(state.frames.size()); }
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
        /// The visible rows of the last image's area as they were before it was drawn, when it is to be put back.
        std::vector<Pixel> underLastImage;
        std::vector<NBGifFrame> frames;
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

    std::optional<std::vector<uint8_t>> inStream;
    Status status = Status::Ok;
    ReadState state;
    Image canvas;
    std::vector<uint8_t> imageData;
    GifLzw lzw;
};

} // namespace zavvo
