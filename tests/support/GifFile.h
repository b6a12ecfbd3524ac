#pragma once

#include "platform/media/Image.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace zavvo {

/// One image of a `GifFile`.
struct GifImage {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    std::vector<uint8_t> indices; ///< Top row first.
    int disposal = 1;
    int transparentIndex = -1;
    int delay = 10; ///< Hundredths of a second; below 0 the image has no graphic control extension.
    bool interlaced = false;
    int localPalette = 0;      ///< The number of a palette of its own; 0 uses the global one.
    bool clearWhenFull = true; ///< Otherwise the encoder goes on with a full table.
};

/// Writes GIF files, sound or damaged, for tests and benchmarks.
class GifFile {
public:
    /// The red of each colour is its index, and the background is colour 1.
    GifFile(int width, int height, int bitsPerIndex = 8) : bitsPerIndex(bitsPerIndex) {
        Put({'G', 'I', 'F', '8', '9', 'a', width, width >> 8, height, height >> 8, 0xF0 | (bitsPerIndex - 1), 1, 0});
        PutPalette(0);
    }

    /// Runs of random colours, which give the compression both long and short strings.
    static std::vector<uint8_t> Speckles(int count, int colors, unsigned longestRun, std::mt19937& random) {
        std::vector<uint8_t> indices;
        while (std::ssize(indices) < count) {
            const unsigned run = 1 + random() % longestRun;
            indices.insert(indices.end(), run, uint8_t(random() % colors));
        }
        indices.resize(count);
        return indices;
    }

    GifFile& Add(const GifImage& image) {
        const int codeSize = std::max(2, bitsPerIndex);
        return Add(image, codeSize, Compress(InFileOrder(image), codeSize, image.clearWhenFull));
    }

    /// Adds an image whose compressed data is given.
    GifFile& Add(const GifImage& image, int codeSize, const std::vector<uint8_t>& data) {
        if (image.delay >= 0) {
            Put({0x21, 0xF9, 4, image.disposal << 2 | (image.transparentIndex >= 0), image.delay, image.delay >> 8,
                 std::max(0, image.transparentIndex), 0});
        }
        Put({0x2C});
        for (const int value : {image.x, image.y, image.width, image.height})
            Put({value, value >> 8});
        Put({(image.localPalette ? 0x80 | (bitsPerIndex - 1) : 0) | (image.interlaced ? 0x40 : 0)});
        if (image.localPalette)
            PutPalette(image.localPalette);
        Put({codeSize});
        for (size_t i = 0; i < data.size(); ++i) {
            if (i % 255 == 0)
                Put({int(std::min<size_t>(255, data.size() - i))});
            Put({data[i]});
        }
        return Put({0});
    }

    /// Appends the low byte of each value.
    GifFile& Put(std::initializer_list<int> values) {
        for (const int value : values)
            bytes.push_back(char(value));
        return *this;
    }

    std::string Finish() { return Put({0x3B}).bytes; }

private:
    // All palettes agree on the background, which Qt takes from the local one although it belongs to the global one.
    void PutPalette(int palette) {
        for (int index = 0; index < 1 << bitsPerIndex; ++index)
            Put({index, index * 37 + (index == 1 ? 0 : palette * 50), 200 - index * 11});
    }

    static std::vector<uint8_t> InFileOrder(const GifImage& image) {
        if (!image.interlaced)
            return image.indices;
        std::vector<uint8_t> indices;
        for (const auto& [first, step] : {std::pair(0, 8), {4, 8}, {2, 4}, {1, 2}}) {
            for (int y = first; y < image.height; y += step) {
                const auto row = image.indices.begin() + y * image.width;
                indices.insert(indices.end(), row, row + image.width);
            }
        }
        return indices;
    }

    static std::vector<uint8_t> Compress(const std::vector<uint8_t>& indices, int codeSize, bool clearWhenFull) {
        const int clear = 1 << codeSize;
        std::map<std::pair<int, int>, int> table;
        std::vector<uint8_t> data;
        int size = codeSize + 1;
        size_t bitCount = 0;
        const auto writeCode = [&](int code) {
            for (int bit = 0; bit < size; ++bit, ++bitCount) {
                data.resize(bitCount / 8 + 1);
                data.back() |= (code >> bit & 1) << bitCount % 8;
            }
        };

        writeCode(clear);
        for (size_t i = 0; i < indices.size();) {
            int code = indices[i++];
            for (; i < indices.size() && table.contains({code, indices[i]}); ++i)
                code = table[{code, indices[i]}];
            writeCode(code);
            const int next = clear + 2 + int(table.size());
            if (next < 4096) {
                if (i < indices.size())
                    table[{code, indices[i]}] = next;
                size += next == 1 << size;
            } else if (clearWhenFull) {
                writeCode(clear);
                table.clear();
                size = codeSize + 1;
            }
        }
        writeCode(clear + 1);
        return data;
    }

    int bitsPerIndex;
    std::string bytes;
};

/// Like a real animation of 783 frames on a screen of 640 x 421: a whole first image, and then small ones at the top
/// left, whose first two indices are the frame's number, low byte first. Its composed frames take 843 MB.
struct LongGif {
    static constexpr int Width = 640;
    static constexpr int Height = 421;

    static LongGif Make() {
        std::mt19937 random(5);
        GifFile file(Width, Height);
        LongGif gif{.frames = 783};
        for (int frame = 0; frame < gif.frames; ++frame) {
            const bool first = frame == 0;
            GifImage image{.width = first ? Width : 24, .height = first ? Height : 16, .delay = 4};
            image.indices = GifFile::Speckles(image.width * image.height, 256, 8, random);
            image.indices[0] = uint8_t(frame);
            image.indices[1] = uint8_t(frame >> 8);
            file.Add(image);
        }
        gif.file = file.Finish();
        return gif;
    }

    /// The number of the frame that a picture of the GIF shows.
    static int NumberOf(const Image& frame) { return frame.At(0, Height - 1).r | frame.At(1, Height - 1).r << 8; }

    int frames = 0;
    std::string file;
};

} // namespace zavvo
