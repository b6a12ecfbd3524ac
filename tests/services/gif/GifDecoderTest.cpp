/*
 * Checks GifDecoder against two references: Qt's GIF reader, byte for byte, and Composed, a small
 * compositor that applies the disposal rules to an array of palette indices. Test files are built
 * in memory with GifFile, run through Decode, and turned back into indices by Indices. Further
 * tests read frame by frame, with and without kept frames, and feed in files that are cut, damaged
 * or randomly changed. A decoder takes ReadGif first, then ReadFrames or ReadOneFrame; ResetGif
 * starts the same file again until Close.
 */
#include "services/gif/GifDecoder.h"

#include "services/assets/PictureBudget.h"
#include "support/GifFile.h"

#include <cstring>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gmock/gmock.h>

namespace zavvo {
namespace {

using testing::ElementsAre;
using Status = GifDecoder::Status;

constexpr int Clear = -1;

// The results of both calls are dropped, so a refused file also comes back as a decoder, and
// ReadFrames has to bear a failed ReadGif before it. Tests ask GetStatus, Error and
// IsAllFramesRead.
GifDecoder Decode(std::string_view file) {
    GifDecoder decoder;
    decoder.ReadGif(file);
    decoder.ReadFrames();
    return decoder;
}

/// The palette index of each pixel of a frame, bottom row first.
std::vector<int> Indices(const GifDecoder& decoder, int frame) {
    std::vector<int> indices;
    // Red alone gives the index back, which holds only for palettes whose colour n has a red of n.
    for (const Pixel& pixel : decoder.Frames().at(frame).Image.pixels)
        indices.push_back(pixel.a == 0 ? Clear : pixel.r);
    return indices;
}

/// A full first image and three smaller ones, each with the settings of `style`.
std::string Animation(int width, int height, int bitsPerIndex, GifImage style, unsigned longestRun = 4) {
    std::mt19937 random(7);
    GifFile file(width, height, bitsPerIndex);
    file.Put({0x21, 0xFE, 2, 'h', 'i', 0});
    for (int frame = 0; frame < 4; ++frame) {
        // Each image moves 2 right and 1 down and shrinks by 3 both ways, so it stays on the
        // screen: at 37 x 29 the last one is 28 x 20 at (6, 3). The screen must exceed 9 pixels
        // each way to leave it any area.
        style.x = frame * 2;
        style.y = frame;
        style.width = width - frame * 3;
        style.height = height - frame * 3;
        style.indices = GifFile::Speckles(style.width * style.height, 1 << bitsPerIndex, longestRun, random);
        style.delay = 5 + frame * 100;
        file.Add(style);
        // From 1 this gives 1, 2, 4 and 8, a new value for each image; 0 stays 0.
        style.localPalette *= 2;
    }
    return file.Finish();
}

void ExpectSameAsQt(std::string_view file) {
    const GifDecoder decoder = Decode(file);
    ASSERT_TRUE(decoder.IsAllFramesRead());

    QBuffer buffer;
    buffer.setData(file.data(), int(file.size()));
    QImageReader reader(&buffer, "gif");
    ASSERT_EQ(decoder.GetAmountFrames(), reader.imageCount());
    // Qt's frames are read in step with the decoder's and mirrored, since the decoder stores the
    // bottom row first. A premultiplied clear pixel is four zero bytes, so the decoder's clear
    // pixels have to be zero in their colours too.
    for (const auto& frame : decoder.Frames()) {
        // Premultiplying makes all transparent pixels alike.
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored();
        // The length for memcmp comes from Qt's picture, so the sizes must agree first. Four bytes
        // a pixel leave no padding between rows.
        ASSERT_EQ(QSize(frame.Image.width, frame.Image.height), expected.size());
        EXPECT_EQ(std::memcmp(frame.Image.pixels.data(), expected.bits(), expected.sizeInBytes()), 0)
            << "frame " << &frame - decoder.Frames().data();
        EXPECT_FLOAT_EQ(frame.Delay, reader.nextImageDelay() / 1000.f);
    }
}

TEST(GifDecoder, AgreesWithQtPixelForPixel) {
    for (const int bits : {1, 4, 8}) {
        for (int variant = 0; variant < 16; ++variant) {
            // Each bit of the variant switches one setting: 6 is disposal 1, transparent index 0,
            // interlaced, no local palette. Variants 1, 5, 9 and 13 are skipped below, which
            // leaves 12 files for each depth.
            const GifImage style{.disposal = variant & 1 ? 2 : 1,
                                 .transparentIndex = variant & 2 ? 0 : -1,
                                 .interlaced = (variant & 4) != 0,
                                 .localPalette = variant & 8 ? 1 : 0};
            // Qt paints the background colour where an opaque image is cleared away, and viewers clear it.
            if (style.disposal == 2 && style.transparentIndex < 0)
                continue;
            SCOPED_TRACE(testing::Message() << bits << " bits, variant " << variant);
            ExpectSameAsQt(Animation(37, 29, bits, style));
        }
    }
}

TEST(GifDecoder, AgreesWithQtOnLongStringsAndFullTables) {
    ExpectSameAsQt(Animation(200, 150, 2, {}, 5000));
    // At 8 bits the indices and the clear and end codes take 258 of the 4096 entries of a table,
    // so 3838 new strings fill it.
    ExpectSameAsQt(Animation(140, 100, 8, {.clearWhenFull = true}));
    ExpectSameAsQt(Animation(140, 100, 8, {.clearWhenFull = false}));
}

/// The frames that the rules of GIF89a compose from these images, in the form of `Indices`. An image is drawn over
/// the canvas, which starts clear, and its transparent index leaves what is there; then it is disposed of as its
/// graphic control extension says, if it has one: 2 clears its area, 3 puts back what was there before it, and the
/// others leave it.
std::vector<std::vector<int>> Composed(int width, int height, const std::vector<GifImage>& images) {
    std::vector<int> canvas(width * height, Clear); // Top row first, as the images are.
    std::vector<std::vector<int>> frames;
    for (const GifImage& image : images) {
        const std::vector<int> before = canvas;
        // A delay below 0 marks an image without a graphic control extension; the disposal and
        // transparent index it carries must then count for nothing.
        const bool controlled = image.delay >= 0;
        const auto place = [&](int x, int y) -> int* {
            // Only the right and bottom edges are checked, so x and y of an image must not be
            // negative. On 7 x 6, an image of 5 x 4 at (4, 3) loses two columns and one row.
            const int cx = image.x + x, cy = image.y + y;
            return cx < width && cy < height ? &canvas[cy * width + cx] : nullptr;
        };
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const int index = image.indices[y * image.width + x];
                if (int* pixel = place(x, y); pixel && !(controlled && index == image.transparentIndex))
                    *pixel = index;
            }
        }
        // Taken before the disposal, which therefore shows only from the next image on.
        std::vector<int>& frame = frames.emplace_back();
        for (int y = height - 1; y >= 0; --y)
            frame.insert(frame.end(), canvas.begin() + y * width, canvas.begin() + (y + 1) * width);

        const int disposal = controlled ? image.disposal : 0;
        if (disposal == 3)
            canvas = before;
        // The whole area goes, including pixels that the image itself left alone, and it becomes
        // clear, not the background colour.
        for (int y = 0; disposal == 2 && y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (int* pixel = place(x, y))
                    *pixel = Clear;
            }
        }
    }
    return frames;
}

/// Four images on a screen of 7 x 6: whole, offset, overhanging the right and bottom edges, and interlaced, with random
/// indices of three bits.
std::vector<GifImage> FourImages(GifImage style, std::mt19937& random) {
    const GifImage shapes[] = {{.width = 7, .height = 6},
                               {.x = 2, .y = 1, .width = 3, .height = 3},
                               {.x = 4, .y = 3, .width = 5, .height = 4},
                               {.x = 1, .y = 0, .width = 4, .height = 6, .interlaced = true}};
    std::vector<GifImage> images;
    for (const GifImage& shape : shapes) {
        // Only the place, size and interlacing come from the shape; an interlaced setting in
        // `style` is overwritten.
        GifImage& image = images.emplace_back(style);
        std::tie(image.x, image.y, image.width, image.height, image.interlaced) =
            std::tuple(shape.x, shape.y, shape.width, shape.height, shape.interlaced);
        image.indices = GifFile::Speckles(image.width * image.height, 8, 3, random);
    }
    return images;
}

TEST(GifDecoder, ComposesFramesAsTheStandardSays) {
    std::mt19937 random(3);
    int files = 0;
    for (const int disposal : {0, 1, 2, 3}) {
        // The background is index 1: a transparent index equal to it, another one, or none.
        for (const int transparentIndex : {-1, 1, 5}) {
            for (const bool controlOnFirstOnly : {false, true}) {
                for (const bool localPalettes : {false, true}) {
                    std::vector<GifImage> images =
                        FourImages({.disposal = disposal, .transparentIndex = transparentIndex}, random);
                    GifFile file(7, 6, 3);
                    for (int i = 0; i < std::ssize(images); ++i) {
                        // Delays of 0, 3, 6 and 9, or 0 and then three images without a control
                        // block, which must not inherit the settings of the first.
                        images[i].delay = controlOnFirstOnly && i > 0 ? -1 : i * 3;
                        images[i].localPalette = localPalettes ? i + 1 : 0;
                        file.Add(images[i]);
                    }
                    SCOPED_TRACE(testing::Message() << "disposal " << disposal << ", transparent " << transparentIndex
                                                    << (controlOnFirstOnly ? ", one control block" : "")
                                                    << (localPalettes ? ", local palettes" : ""));
                    const auto decoder = Decode(file.Finish());
                    ASSERT_EQ(decoder.GetStatus(), Status::Ok);
                    const auto expected = Composed(7, 6, images);
                    ASSERT_EQ(decoder.GetAmountFrames(), std::ssize(expected));
                    for (int frame = 0; frame < std::ssize(expected); ++frame) {
                        EXPECT_EQ(Indices(decoder, frame), expected[frame]) << "frame " << frame;
                        // A delay of 0, or none, shows at ten frames a second, as in the viewers.
                        const int delay = images[frame].delay;
                        EXPECT_FLOAT_EQ(decoder.Frames()[frame].Delay, delay > 0 ? delay / 100.f : 0.1f);
                    }
                    ++files;
                }
            }
        }
    }
    EXPECT_EQ(files, 48);
}

TEST(GifDecoder, ComposesTheSameFramesWhenItKeepsNone) {
    for (const int disposal : {0, 2, 3}) {
        const auto file = Animation(37, 29, 4, {.disposal = disposal, .transparentIndex = 2});
        const auto kept = Decode(file);
        GifDecoder stream;
        stream.HoldNoFrames();
        ASSERT_EQ(stream.ReadGif(file), Status::Ok);
        // ResetGif runs after each round, so the second round repeats the file and would differ if
        // anything of the last canvas stayed.
        for (int round = 0; round < 2; ++round, stream.ResetGif()) {
            for (const auto& frame : kept.Frames()) {
                stream.ReadOneFrame();
                // A kept frame shows its image before disposal, so the canvas must not show the
                // disposal yet when ReadOneFrame returns.
                ASSERT_EQ(stream.Canvas(), frame.Image) << "disposal " << disposal;
            }
        }
        EXPECT_TRUE(stream.Frames().empty());
    }
}

TEST(GifDecoder, CountsAndTimesTheFramesOfALongGifAndKeepsNone) {
    const LongGif gif = LongGif::Make();
    // HoldNoFrames is not called here: the decoder gives up its frames by itself, yet still knows
    // their count and the delay of the last one.
    const auto decoder = Decode(gif.file);
    EXPECT_EQ(decoder.GetStatus(), Status::Ok);
    EXPECT_EQ(decoder.GetAmountFrames(), gif.frames);
    EXPECT_FALSE(decoder.HoldsFrames());
    EXPECT_TRUE(decoder.Frames().empty());
    EXPECT_FLOAT_EQ(decoder.Delay(gif.frames - 1), 0.04f);
    // Nothing of the canvas stays once all is read.
    EXPECT_EQ(PictureBudget::Used(), 0);

    // A short one keeps its frames.
    EXPECT_TRUE(Decode(Animation(37, 29, 4, {})).HoldsFrames());
}

TEST(GifDecoder, ReadsOneFrameAtATimeAndStartsEachFileOnACleanCanvas) {
    const auto file = GifFile(2, 1).Add({.indices = {2}}).Add({.x = 1, .indices = {3}}).Finish();
    GifDecoder decoder;
    ASSERT_EQ(decoder.ReadGif(file), Status::Ok);
    decoder.ReadOneFrame();
    EXPECT_EQ(decoder.GetAmountFrames(), 1);
    EXPECT_FALSE(decoder.IsAllFramesRead());
    decoder.ReadFrames();
    EXPECT_THAT(Indices(decoder, 1), ElementsAre(2, 3));

    ASSERT_EQ(decoder.ResetGif(), Status::Ok);
    decoder.ReadFrames();
    EXPECT_THAT(Indices(decoder, 0), ElementsAre(2, Clear));

    decoder.Close();
    EXPECT_EQ(decoder.GetAmountFrames(), 2);
    EXPECT_EQ(decoder.ResetGif(), Status::Error);
}

TEST(GifDecoder, ImageDataThatEndsEarlyEndsOnlyThatImageAndLeavesTheRestAsTheFrameBefore) {
    // Codes of three bits, written in octal from right to left: 4 clears, 5 ends, 6 is the first string.
    const struct {
        const char* fault;
        int codes;
        std::vector<int> expected;
    } cases[] = {
        {"an early end code", 03524, {2, 1, 1, Clear}},
        {"data that runs out", 034444, {3, 1, 1, Clear}},
    };
    // Read from the right, 03524 is clear, index 2, end: one pixel is drawn, the next two keep the
    // 1 of the first image, and the fourth stays clear. 034444 is four clears and index 3, after
    // which one of the sixteen bits is left, too few for a code.
    for (const auto& [fault, codes, expected] : cases) {
        const auto decoder = Decode(GifFile(4, 1, 2)
                                        .Add({.width = 3, .indices = {1, 1, 1}})
                                        .Add({.width = 4}, 2, {uint8_t(codes), uint8_t(codes >> 8)})
                                        .Add({.indices = {1}})
                                        .Finish());
        EXPECT_EQ(Indices(decoder, 1), expected) << fault;
        EXPECT_EQ(decoder.GetAmountFrames(), 3) << fault;
        EXPECT_TRUE(decoder.IsAllFramesRead()) << fault;
    }
}

TEST(GifDecoder, ShowsAFileWithoutColourTablesInBlackAndWhite) {
    auto file = GifFile(4, 2, 1).Add({.width = 4, .height = 2, .indices = {0, 1, 1, 0, 1, 0, 0, 1}}).Finish();
    // No global table, and the image has none of its own.
    file[10] = 0;
    // The six-byte signature and the seven-byte screen descriptor put the table at byte 13, with
    // the flags for it in byte 10. One bit per index makes two colours of three bytes, which have
    // to go with the flag or they would be read as blocks.
    file.erase(file.begin() + 13, file.begin() + 19);
    const auto decoder = Decode(file);
    EXPECT_EQ(decoder.GetStatus(), Status::Ok);
    ASSERT_EQ(decoder.GetAmountFrames(), 1);
    const Pixel black{0, 0, 0, 255};
    const Pixel white{255, 255, 255, 255};
    // The bottom row first.
    EXPECT_THAT(decoder.Frames()[0].Image.pixels, ElementsAre(white, black, black, white, black, white, white, black));
}

TEST(GifDecoder, DamagedImageDataIsAFormatErrorAfterTheFramesBeforeIt) {
    const struct {
        const char* fault;
        int codeSize;
        int codes;
    } cases[] = {
        {"a code beyond the table", 2, 03724}, {"a string straight after a clear code", 2, 0364},
        {"a code size of 0", 0, 0324},         {"a code size of 1", 1, 0324},
        {"a code size of 9", 9, 0324},         {"a code size of 12", 12, 0324},
        {"a code size of 255", 255, 0324},
    };
    // 03724 is clear, 2, 7: entry 6 is the only one that could be added by then, so 7 is out of
    // reach. 0364 asks for entry 6 with no string before it to build on. The other sizes lie
    // outside the 2 to 8 that GIF allows.
    for (const auto& [fault, codeSize, codes] : cases) {
        const auto decoder = Decode(GifFile(4, 1, 2)
                                        .Add({.indices = {3}})
                                        .Add({.width = 4}, codeSize, {uint8_t(codes), uint8_t(codes >> 8)})
                                        .Add({.indices = {1}})
                                        .Finish());
        EXPECT_EQ(decoder.GetStatus(), Status::FormatError) << fault;
        // The third image is sound but must not be reached: only the first frame remains.
        ASSERT_EQ(decoder.GetAmountFrames(), 1) << fault;
        EXPECT_THAT(Indices(decoder, 0), ElementsAre(3, Clear, Clear, Clear)) << fault;
    }
}

TEST(GifDecoder, AFileCutAnywhereIsAnErrorAndKeepsWhatCameBeforeTheCut) {
    const auto file = GifFile(4, 1, 7).Add({.indices = {9}}).Add({.width = 4, .indices = {5, 6, 7, 8}}).Finish();
    for (auto cut = file.begin(); cut != file.end(); ++cut) {
        const auto decoder = Decode({file.begin(), cut});
        ASSERT_EQ(decoder.GetStatus(), Status::FormatError);
        ASSERT_FALSE(decoder.IsAllFramesRead());
    }
    // Seven bits per index start with codes of eight bits, so each code is one byte. The five
    // bytes cut off are the codes for 7, 8 and the end, the block terminator and the trailer. The
    // image cut short still counts as a frame.
    EXPECT_THAT(Indices(Decode({file.begin(), file.end() - 5}), 1), ElementsAre(5, 6, Clear, Clear));
}

TEST(GifDecoder, RefusesWhatIsMalformedOrWouldExhaustMemory) {
    auto otherFormat = GifFile(1, 1).Add({.indices = {1}}).Finish();
    otherFormat[2] = 'G';
    // 0x55 opens none of the blocks of GIF. A picture of 65535 x 65535 at four bytes a pixel takes
    // about 17 GB, and it is asked for once as the screen and once as an image on a tiny screen.
    for (const auto& file : {otherFormat, GifFile(1, 1).Put({0x55}).Add({.indices = {1}}).Finish(),
                             GifFile(65535, 65535).Add({.indices = {1}}).Finish(),
                             GifFile(1, 1).Add({.width = 65535, .height = 65535}).Finish()}) {
        const auto decoder = Decode(file);
        EXPECT_EQ(decoder.GetStatus(), Status::FormatError);
        EXPECT_EQ(decoder.GetAmountFrames(), 0);
    }
}

TEST(GifDecoder, SurvivesMutatedFiles) {
    const std::string samples[] = {
        Animation(12, 11, 2, {.disposal = 2, .transparentIndex = 0, .interlaced = true}),
        Animation(20, 16, 3, {.localPalette = 1}, 40),
        Animation(90, 80, 8, {.clearWhenFull = false}, 1),
    };
    // The fixed seed lets a failing round be repeated; each sample gets 2000 of the rounds.
    std::mt19937 random(1);
    for (int round = 0; round < 6000; ++round) {
        auto file = samples[round % std::size(samples)];
        for (int changes = 1 + random() % 4; changes > 0; --changes) {
            const auto place = file.begin() + random() % file.size();
            switch (random() % 4) {
            case 0: file.erase(place); break;
            case 1: *place ^= 1 << random() % 8; break;
            default: *place = char(random());
            }
        }
        const auto decoder = Decode(file);
        // Exactly one of the two must hold; neither would be a reading that stopped without giving
        // an error.
        ASSERT_NE(decoder.IsAllFramesRead(), decoder.Error()) << "round " << round;
        for (const auto& frame : decoder.Frames())
            ASSERT_EQ(std::ssize(frame.Image.pixels), decoder.GetFrameWidth() * decoder.GetFrameHeight());
    }
}

} // namespace
} // namespace zavvo
