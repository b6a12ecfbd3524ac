/*
 * Turns a list of frames into the bytes of an animated GIF. The colours of all frames are counted
 * first, to choose one palette that they share; after the header, each frame is mapped to palette
 * indices, compressed with LZW and written in short blocks. The last palette index is kept for
 * clear pixels throughout. Numbers go through one little-endian stream, as the format demands.
 */
#include "GifEncoder.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <map>

namespace zavvo {
namespace {

constexpr int IndexBits = 8;
constexpr int PaletteSize = 1 << IndexBits;
// Index 255 is reserved for clear pixels, which leaves 255 entries for colours.
constexpr quint8 ClearIndex = PaletteSize - 1;

int SquaredDistance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

/// The opaque pixel that a GIF would show, or 0 for a clear one.
QRgb Flattened(QRgb premultiplied) {
    // Setting the alpha bits keeps opaque black (0xFF000000) apart from the 0 that means clear.
    return qAlpha(premultiplied) < GifOpaqueAlpha ? 0 : qUnpremultiply(premultiplied) | ~RGB_MASK;
}

/// Takes, again and again, the colour that is served worst, weighted by its use. Large flat areas stay exact.
class Palette {
public:
    explicit Palette(const std::vector<QImage>& frames) {
        // The map is sorted, so colours with equal error are picked in the same order on each run.
        std::map<QRgb, qint64> counts;
        for (const QImage& frame : frames)
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    if (const QRgb color = Flattened(frame.pixel(x, y)))
                        ++counts[color];

        std::vector<Use> uses;
        for (const auto& [color, count] : counts)
            uses.push_back({color, count});
        // All distances start at the maximum, so the first pick is the most used colour. Later, 10
        // pixels at distance 10000 (error 100000) win over 900 pixels at distance 100 (error
        // 90000). A picked colour has error 0, so with 255 colours or fewer each gets its own
        // entry.
        while (colors.size() < std::min<std::size_t>(ClearIndex, uses.size()))
            Add(std::ranges::max(uses, {}, &Use::Error).color, uses);

        for (const Use& use : uses)
            indices[use.color] = use.nearest;
        // The header announces a table of 256 colours, so unused entries and the clear one are
        // filled with 0.
        colors.resize(PaletteSize);
    }

    const std::vector<QRgb>& Colors() const { return colors; }
    // A clear pixel flattens to 0, which is never a key, and so falls back to ClearIndex.
    quint8 IndexOf(QRgb premultiplied) const { return indices.value(Flattened(premultiplied), ClearIndex); }

private:
    struct Use {
        QRgb color;
        qint64 count;
        int distance = std::numeric_limits<int>::max();
        quint8 nearest = 0;

        qint64 Error() const { return count * distance; }
    };

    void Add(QRgb color, std::vector<Use>& uses) {
        for (Use& use : uses) {
            if (const int distance = SquaredDistance(color, use.color); distance < use.distance) {
                use.distance = distance;
                // The new colour is appended after this loop, so the present size is the index it
                // will get.
                use.nearest = static_cast<quint8>(colors.size());
            }
        }
        colors.push_back(color);
    }

    std::vector<QRgb> colors;
    QHash<QRgb, quint8> indices;
};

/// Packs codes of varying width, lowest bit first.
class BitWriter {
public:
    void Write(int code, int width) {
        // At most 7 bits wait between calls; with a code of up to 12 bits they fit an int easily.
        // Writing 256 and then 5, both 9 bits wide, gives the bytes 0x00 and 0x0B and leaves two
        // bits waiting.
        pending |= code << pendingBits;
        for (pendingBits += width; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            bytes += static_cast<char>(pending);
    }

    QByteArray Finish() {
        // Seven zero bits push out a byte that is partly filled, and add none when nothing is
        // waiting.
        Write(0, 7);
        return bytes;
    }

private:
    QByteArray bytes;
    int pending = 0;
    int pendingBits = 0;
};

// Needs at least one index. The indices 7 7 7 7 become the codes 256 (clear), 7, 258 (the new run
// 7 7), 7 and 257 (end).
QByteArray CompressLzw(const std::vector<quint8>& indices) {
    constexpr int ClearCode = PaletteSize;
    constexpr int EndCode = ClearCode + 1;
    constexpr int LastCode = 4095;

    QHash<int, int> codes; // The key is a known run's code followed by one more index.
    int newestCode = EndCode;
    int width = IndexBits + 1;
    BitWriter bits;
    const auto writeRun = [&](int code) {
        bits.Write(code, width);
        // A decoder is one entry behind, since it needs the next code to complete a run. When this
        // side reaches 512, the decoder holds 511 and reads its next code with 10 bits.
        if (++newestCode == 1 << width)
            ++width;
    };

    bits.Write(ClearCode, width);
    int run = indices.front();
    for (auto index = indices.begin() + 1; index != indices.end(); ++index) {
        const int key = run << IndexBits | *index;
        if (const auto longer = codes.constFind(key); longer != codes.cend()) {
            run = *longer;
            continue;
        }
        writeRun(run);
        codes[key] = newestCode;
        run = *index;
        // Codes may not exceed 12 bits, so the table is dropped at 4095. The clear code still has
        // the old width; only what follows it starts again at 9 bits.
        if (newestCode == LastCode) {
            bits.Write(ClearCode, width);
            codes.clear();
            newestCode = EndCode;
            width = IndexBits + 1;
        }
    }
    // The last run also counts as a new entry, which keeps the width of the end code in step with
    // the decoder.
    writeRun(run);
    bits.Write(EndCode, width);
    return bits.Finish();
}

void WriteBytes(QDataStream& out, QByteArrayView bytes) {
    // Raw, because streaming a byte array with << would put its length in front.
    out.writeRawData(bytes.data(), static_cast<int>(bytes.size()));
}

void WriteSubBlocks(QDataStream& out, const QByteArray& bytes) {
    constexpr qsizetype LongestBlock = 255;
    // A block's length has to fit one byte: 600 bytes go out as 255, 255 and 90, and a length of 0
    // ends the list.
    for (qsizetype start = 0; start < bytes.size(); start += LongestBlock) {
        const QByteArray block = bytes.mid(start, LongestBlock);
        out << quint8(block.size());
        WriteBytes(out, block);
    }
    out << quint8(0);
}

void WriteHeader(QDataStream& out, QSize size, const Palette& palette) {
    constexpr quint8 HasFullGlobalPalette = 0xF7;
    WriteBytes(out, "GIF89a");
    out << quint16(size.width()) << quint16(size.height()) << HasFullGlobalPalette << ClearIndex << quint8(0);
    for (const QRgb color : palette.Colors())
        out << quint8(qRed(color)) << quint8(qGreen(color)) << quint8(qBlue(color));

    constexpr quint16 LoopForever = 0;
    // A view of a literal stops at its first zero byte, so the zeros that follow are streamed
    // separately.
    WriteBytes(out, "\x21\xFF\x0BNETSCAPE2.0\x03\x01");
    out << LoopForever << quint8(0);
}

void WriteFrame(QDataStream& out, const QImage& frame, const Palette& palette, int centiseconds) {
    // Without erasing, the previous frame would show through the clear pixels of the next one.
    constexpr quint8 TransparentAndErasedAfterwards = 0x09;
    WriteBytes(out, "\x21\xF9\x04");
    out << TransparentAndErasedAfterwards << quint16(centiseconds) << ClearIndex << quint8(0);

    std::vector<quint8> indices;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            indices.push_back(palette.IndexOf(frame.pixel(x, y)));
    out << quint8(',') << quint16(0) << quint16(0) << quint16(frame.width()) << quint16(frame.height()) << quint8(0);
    out << quint8(IndexBits);
    WriteSubBlocks(out, CompressLzw(indices));
}

} // namespace

// Expects at least one frame, and all of one size, because the header takes its size from the
// first.
QByteArray EncodeGif(const std::vector<QImage>& frames, int frameCentiseconds) {
    const Palette palette(frames);
    QByteArray gif;
    QDataStream out(&gif, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    WriteHeader(out, frames.front().size(), palette);
    for (const QImage& frame : frames)
        WriteFrame(out, frame, palette, frameCentiseconds);
    out << quint8(';');
    return gif;
}

} // namespace zavvo
