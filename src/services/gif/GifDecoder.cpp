/*
 * Turns the bytes of a GIF into whole frames. `ReadGif` stores the bytes and reads the header;
 * `ReadOneFrame` then walks the blocks up to the next image, whose colour indices are expanded and
 * drawn over the one canvas. An image builds on what earlier ones left there, so frames come in
 * order, and going back means `ResetGif` and decoding from the start. `state` holds what lasts for
 * one such pass, and failures go into `status`, which the loops test.
 */
#include "services/gif/GifDecoder.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

namespace zavvo {
namespace {

constexpr int Padding = 0x00;
constexpr int ExtensionIntroducer = 0x21;
constexpr int ImageSeparator = 0x2C;
constexpr int Trailer = 0x3B;
constexpr int GraphicControlLabel = 0xF9;

constexpr int ColorTableFlag = 0x80;
constexpr int InterlaceFlag = 0x40;

/// The ways to dispose of an image before the next is drawn. The others leave it in place.
constexpr int RestoreToBackground = 2;
constexpr int RestoreToPrevious = 3;

/// Viewers show frames that have no delay at ten a second.
constexpr float DelayOfUntimedFrames = 0.1f;

/// For an image that has neither a colour table of its own nor the file's: black and white first, as GIF89a
/// recommends for a decoder's own table, and black for the rest.
constexpr auto DefaultColors = [] {
    std::array<Pixel, 256> colors{};
    colors.fill({0, 0, 0, 255});
    colors[1] = {255, 255, 255, 255};
    return colors;
}();

struct Pass {
    int firstLine;
    int step;
};
constexpr Pass PlainPasses[] = {{0, 1}};
constexpr Pass InterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

size_t PixelCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

// On whole words this needs no branch, which dithered transparency would keep mispredicting.
void Draw(Pixel& pixel, Pixel color) {
    // `ReadImage` makes the transparent colour all zeros, while opaque ones have an alpha of 255
    // and so are never 0, not even black.
    const auto over = std::bit_cast<uint32_t>(color);
    const auto under = std::bit_cast<uint32_t>(pixel);
    pixel = std::bit_cast<Pixel>(over | (over == 0 ? under : 0));
}

} // namespace

GifDecoder::Status GifDecoder::ReadGif(std::string_view file) {
    inStream.emplace(file.begin(), file.end());
    return ResetGif();
}

GifDecoder::Status GifDecoder::ResetGif() {
    state = {};
    // `Keep` may have switched this off during the last pass; the setting outside `state` brings
    // it back.
    state.holdsFrames = holdsFrames;
    // Emptied, so that the `resize` in `ReadImage` fills the canvas anew instead of keeping old
    // pixels.
    canvas.pixels.clear();
    status = inStream ? Status::Ok : Status::Error;
    if (inStream)
        ReadHeader();
    return status;
}

void GifDecoder::ReadFrames() {
    while (!Error() && !state.allFramesRead)
        ReadOneFrame();
    ReleaseWorkingMemory();
}

void GifDecoder::ReadOneFrame() {
    while (!Error() && !state.allFramesRead) {
        if (!inStream) {
            status = Status::Error;
            return;
        }
        // Past the end this gives 0, which passes as padding; the loop then stops on the error.
        switch (ReadByte()) {
        case Padding: break;
        case ExtensionIntroducer: ReadExtension(); break;
        case ImageSeparator: ReadImage(); return;
        case Trailer: state.allFramesRead = true; break;
        default: status = Status::FormatError;
        }
    }
}

void GifDecoder::Close() {
    inStream.reset();
}

std::string_view GifDecoder::File() const {
    if (!inStream)
        return {};
    return {reinterpret_cast<const char*>(inStream->data()), inStream->size()};
}

// May return fewer bytes than asked for, with the error set, so callers test `Error` or the size
// before they index. The position never passes the end, which `subspan` needs.
std::span<const uint8_t> GifDecoder::ReadBytes(size_t count) {
    const auto rest = std::span(*inStream).subspan(state.position);
    if (count > rest.size()) {
        status = Status::FormatError;
        count = rest.size();
    }
    state.position += count;
    return rest.first(count);
}

int GifDecoder::ReadByte() {
    const auto bytes = ReadBytes(1);
    return bytes.empty() ? 0 : bytes[0];
}

int GifDecoder::ReadShort() {
    // Read in a statement of its own because the operands of `|` have no fixed order; bytes 34 and
    // 12 hex give 1234 hex.
    const int low = ReadByte();
    return low | ReadByte() << 8;
}

std::span<const uint8_t> GifDecoder::ReadBlock() {
    // A length of 0 ends a chain of blocks; the end of the file reads as 0 too, so loops over
    // blocks stop there.
    return ReadBytes(ReadByte());
}

void GifDecoder::Skip() {
    while (!ReadBlock().empty()) {
    }
}

std::optional<GifDecoder::ColorTable> GifDecoder::ReadColorTable(int flags) {
    // The low three bits give the size: 0 means 2 colours and 7 means 256. Entries past the size
    // stay clear, so indices beyond the table draw nothing.
    const size_t size = 2u << (flags & 7);
    const auto rgb = ReadBytes(3 * size);
    if (Error())
        return std::nullopt;
    ColorTable colors{};
    for (size_t i = 0; i < size; ++i)
        colors[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 255};
    return colors;
}

void GifDecoder::ReadHeader() {
    const auto signature = ReadBytes(6);
    if (Error() || !std::ranges::equal(signature.first(3), std::string_view("GIF"))) {
        status = Status::FormatError;
        return;
    }
    const int width = ReadShort();
    const int height = ReadShort();
    if (PixelCount(width, height) > MaxPixels) {
        status = Status::FormatError;
        return;
    }
    state.width = width;
    state.height = height;
    const int flags = ReadByte();
    // Viewers show the canvas clear, whatever its background colour.
    ReadByte();
    ReadByte(); // The pixels' aspect ratio.
    if (flags & ColorTableFlag)
        state.globalColorTable = ReadColorTable(flags);
}

void GifDecoder::ReadExtension() {
    if (ReadByte() != GraphicControlLabel) {
        Skip();
        return;
    }
    ReadByte(); // The block's size.
    const int flags = ReadByte();
    state.disposeMethod = (flags >> 2) & 7;
    state.transparent = flags & 1;
    state.delay = static_cast<float>(ReadShort()) / 100;
    state.transparentColorIndex = ReadByte();
    ReadByte(); // The terminator.
}

void GifDecoder::ReadImage() {
    // The braces fix the order of the four reads from left to right, as the fields follow each
    // other in the file.
    const Area area{ReadShort(), ReadShort(), ReadShort(), ReadShort()};
    const int flags = ReadByte();
    const bool hasLocalColors = flags & ColorTableFlag;
    std::optional<ColorTable> colors = hasLocalColors ? ReadColorTable(flags) : state.globalColorTable;
    if (!hasLocalColors && !colors)
        colors = DefaultColors;

    if (Error() || !colors || PixelCount(area.width, area.height) > MaxPixels) {
        status = Status::FormatError;
        return;
    }
    // `colors` is a copy, so the file's own table keeps this entry for later images.
    if (state.transparent)
        (*colors)[state.transparentColorIndex] = {};

    // An image that the end of the file cuts short is still shown, as far as it goes; damaged data is not.
    const auto indices = ParseImage(PixelCount(area.width, area.height));
    // The status may already be an error from a block cut short; the image is still drawn, and
    // reading stops after it.
    if (!indices) {
        status = Status::FormatError;
        return;
    }
    const bool restores = state.disposeMethod == RestoreToPrevious;
    if (!TakeWorkingMemory(restores)) {
        status = Status::OverBudget;
        return;
    }
    canvas.width = state.width;
    canvas.height = state.height;
    canvas.pixels.resize(PixelCount(state.width, state.height));
    // Must come before `KeepWhatIsUnder`, which overwrites the pixels that this may put back and
    // has to save the canvas as it is after the disposal.
    DisposeOfLastImage();
    if (restores)
        KeepWhatIsUnder(area);
    SetUpPixels(area, flags & InterlaceFlag, *colors, *indices);
    Keep(state.delay > 0 ? state.delay : DelayOfUntimedFrames);
    ResetFrame(area);
}

void GifDecoder::Keep(float delay) {
    state.delays.push_back(delay);
    if (!state.holdsFrames)
        return;
    // The share is twice the frames' bytes: a third frame of 100 x 100 makes 120,000 bytes and a
    // share of 240,000. The empty name keeps a refusal out of the log; from then on this pass
    // records delays alone.
    const size_t bytes = (state.frames.size() + 1) * canvas.pixels.size() * sizeof(Pixel);
    if (bytes <= MaxBytesOfHeldFrames && state.heldFrames.Resize(2 * bytes, {})) {
        state.frames.push_back({canvas, delay});
        return;
    }
    state.holdsFrames = false;
    state.frames = {};
    state.heldFrames = {};
}

bool GifDecoder::TakeWorkingMemory(bool restores) {
    const size_t canvasBytes = PixelCount(state.width, state.height) * sizeof(Pixel);
    const size_t needed = restores ? 2 * canvasBytes : canvasBytes;
    // The share does not shrink between frames, as pixels saved for a restoring image are still
    // needed when the next one is drawn.
    return needed <= workingMemory.Bytes() ||
           workingMemory.Resize(needed, fmt::format("A GIF of {} x {}", state.width, state.height));
}

void GifDecoder::ReleaseWorkingMemory() {
    canvas = {};
    state.underLastImage = {};
    workingMemory = {};
}

std::optional<std::span<const uint8_t>> GifDecoder::ParseImage(size_t pixelCount) {
    const int minimumCodeSize = ReadByte();
    imageData.clear();
    for (auto block = ReadBlock(); !block.empty(); block = ReadBlock())
        imageData.insert(imageData.end(), block.begin(), block.end());
    return lzw.Expand(imageData, minimumCodeSize, pixelCount);
}

void GifDecoder::DisposeOfLastImage() {
    const int lines = std::min(state.lastArea.height, state.height);
    if (state.lastDisposeMethod == RestoreToBackground) {
        for (int line = 0; line < lines; ++line)
            std::ranges::fill(VisibleRow(state.lastArea, line), Pixel{});
    } else if (state.lastDisposeMethod == RestoreToPrevious) {
        // Taken row by row in the order and with the clipping that `KeepWhatIsUnder` used, or the
        // pixels would land in the wrong places.
        std::span<const Pixel> kept = state.underLastImage;
        for (int line = 0; line < lines; ++line) {
            const std::span<Pixel> row = VisibleRow(state.lastArea, line);
            std::ranges::copy(kept.first(row.size()), row.begin());
            kept = kept.subspan(row.size());
        }
    }
}

void GifDecoder::KeepWhatIsUnder(const Area& area) {
    state.underLastImage.clear();
    for (int line = 0; line < std::min(area.height, state.height); ++line) {
        const std::span<const Pixel> row = VisibleRow(area, line);
        state.underLastImage.insert(state.underLastImage.end(), row.begin(), row.end());
    }
}

void GifDecoder::SetUpPixels(const Area& area, bool interlaced, const ColorTable& colors,
                             std::span<const uint8_t> indices) {
    for (const Pass& pass : interlaced ? std::span<const Pass>(InterlacedPasses) : PlainPasses) {
        for (int line = pass.firstLine; line < area.height; line += pass.step) {
            const std::span<Pixel> row = VisibleRow(area, line);
            const size_t decoded = std::min(row.size(), indices.size());
            // Where the data ended early, the canvas stays as the images before left it, as browsers show it.
            for (size_t x = 0; x < decoded; ++x)
                Draw(row[x], colors[indices[x]]);
            // Moves on by the image's width, not the visible part: 10 pixels at x 95 of a canvas
            // 100 wide draw 5 but use up 10 indices.
            indices = indices.subspan(std::min<size_t>(area.width, indices.size()));
        }
    }
}

std::span<Pixel> GifDecoder::VisibleRow(const Area& area, int line) {
    const int y = area.y + line;
    if (y >= state.height || area.x >= state.width)
        return {};
    // The canvas holds its bottom line first: at 4 x 3, x 1 on the top line is pixel 4 * 2 + 1 =
    // 9.
    return std::span(canvas.pixels)
        .subspan(PixelCount(state.width, state.height - 1 - y) + area.x, std::min(area.width, state.width - area.x));
}

void GifDecoder::ResetFrame(const Area& area) {
    state.lastDisposeMethod = state.disposeMethod;
    state.lastArea = area;
    // A graphic control block counts for one image, so an image without one must not inherit these
    // values.
    state.disposeMethod = 0;
    state.transparent = false;
    state.delay = 0;
}

} // namespace zavvo
