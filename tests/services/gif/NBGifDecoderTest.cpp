/*
 * Checks NBGifDecoder against Qt's GIF reader and against frames worked out by hand. Files are
 * built with GifFile, run through Decode, and compared as whole pictures or as the palette indices
 * that Indices recovers. The expectations differ from those for GifDecoder: settings carry over to
 * images without a control block, bad image data ends only its own image and leaves index 0 in the
 * rest, a file without any colour table is refused, and the bytes of all frames together have a
 * limit.
 */
#include "services/gif/NBGifDecoder.h"

#include "support/GifFile.h"

#include <cstring>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gmock/gmock.h>

namespace zavvo {
namespace {

using testing::ElementsAre;
using Status = NBGifDecoder::Status;

constexpr int Clear = -1;

NBGifDecoder Decode(std::string_view file) {
    NBGifDecoder decoder;
    // A failed ReadGif is followed by ReadFrames all the same, so the error has to survive the
    // second call.
    decoder.ReadGif(file);
    decoder.ReadFrames();
    return decoder;
}

/// The palette index of each pixel of a frame, bottom row first.
std::vector<int> Indices(const NBGifDecoder& decoder, int frame) {
    std::vector<int> indices;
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
        // On 12 x 11, the smallest screen used here, the last image is 3 x 2 at (6, 3); a side of
        // 9 or less would leave it empty.
        style.x = frame * 2;
        style.y = frame;
        style.width = width - frame * 3;
        style.height = height - frame * 3;
        style.indices = GifFile::Speckles(style.width * style.height, 1 << bitsPerIndex, longestRun, random);
        style.delay = 5 + frame * 100;
        file.Add(style);
        style.localPalette *= 2;
    }
    return file.Finish();
}

void ExpectSameAsQt(std::string_view file) {
    const NBGifDecoder decoder = Decode(file);
    ASSERT_TRUE(decoder.IsAllFramesRead());

    QBuffer buffer;
    buffer.setData(file.data(), int(file.size()));
    QImageReader reader(&buffer, "gif");
    ASSERT_EQ(decoder.GetAmountFrames(), reader.imageCount());
    for (const auto& frame : decoder.Frames()) {
        // Premultiplying makes all transparent pixels alike.
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored();
        ASSERT_EQ(QSize(frame.Image.width, frame.Image.height), expected.size());
        EXPECT_EQ(std::memcmp(frame.Image.pixels.data(), expected.bits(), expected.sizeInBytes()), 0)
            << "frame " << &frame - decoder.Frames().data();
        // Qt counts in milliseconds: 305 hundredths in the file are 3050 there and 3.05 here.
        EXPECT_FLOAT_EQ(frame.Delay, reader.nextImageDelay() / 1000.f);
    }
}

TEST(GifDecoder, AgreesWithQtPixelForPixel) {
    for (const int bits : {1, 4, 8}) {
        for (int variant = 0; variant < 16; ++variant) {
            // All 16 settings are compared, also disposal 2 without a transparent index, where Qt
            // paints the background colour; the decoder has to do the same.
            const GifImage style{.disposal = variant & 1 ? 2 : 1,
                                 .transparentIndex = variant & 2 ? 0 : -1,
                                 .interlaced = (variant & 4) != 0,
                                 .localPalette = variant & 8 ? 1 : 0};
            SCOPED_TRACE(testing::Message() << bits << " bits, variant " << variant);
            ExpectSameAsQt(Animation(37, 29, bits, style));
        }
    }
}

TEST(GifDecoder, AgreesWithQtOnLongStringsAndFullTables) {
    ExpectSameAsQt(Animation(200, 150, 2, {}, 5000));
    // The two files differ in whether a clear code empties the full table of 4096 entries or the
    // codes go on with the table as it stands.
    ExpectSameAsQt(Animation(140, 100, 8, {.clearWhenFull = true}));
    ExpectSameAsQt(Animation(140, 100, 8, {.clearWhenFull = false}));
}

TEST(GifDecoder, ClipsImagesAndCarriesSettingsOverToImagesWithoutTheirOwn) {
    const auto decoder = Decode(GifFile(2, 2)
                                    .Add({.x = 1, .width = 2, .height = 3, .indices = {2, 3, 4, 5, 6, 7}})
                                    .Add({.indices = {8}, .disposal = 2, .transparentIndex = 9, .delay = 25})
                                    .Add({.y = 1, .width = 2, .indices = {5, 9}, .delay = -1})
                                    .Finish());
    // Only column 1 of the first image is on the screen, with 2 above and 4 below, and the bottom
    // row comes first.
    EXPECT_THAT(Indices(decoder, 0), ElementsAre(Clear, 4, Clear, 2));
    // The second image's 8 has been cleared from the top left. The third has no control block, so
    // 9 is still the transparent index and uncovers the 4, and the delay stays at 25 hundredths.
    EXPECT_THAT(Indices(decoder, 2), ElementsAre(5, 4, Clear, 2));
    EXPECT_EQ(decoder.Frames()[2].Delay, 0.25f);
}

TEST(GifDecoder, ReadsOneFrameAtATimeAndStartsEachFileOnACleanCanvas) {
    const auto file = GifFile(2, 1).Add({.indices = {2}}).Add({.x = 1, .indices = {3}}).Finish();
    NBGifDecoder decoder;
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
    // The count outlives Close, while the file can no longer be started over.
    EXPECT_EQ(decoder.GetAmountFrames(), 2);
    EXPECT_EQ(decoder.ResetGif(), Status::Error);
}

TEST(GifDecoder, BadImageDataEndsOnlyThatImage) {
    // Codes of three bits, written in octal from right to left: 4 clears, 5 ends, 6 is the first string.
    const struct {
        const char* fault;
        int codeSize;
        int codes;
        std::vector<int> expected;
    } cases[] = {
        {"an early end code", 2, 03524, {2, 0, 0, 0}},
        {"a code beyond the table", 2, 03724, {2, 0, 0, 0}},
        {"a string straight after a clear code", 2, 0364, {0, 0, 0, 0}},
        {"data that runs out", 2, 034444, {3, 0, 0, 0}},
        {"a code size of 0", 0, 0324, {0, 0, 0, 0}},
        {"a code size of 12", 12, 0324, {0, 0, 0, 0}},
    };
    // The code beyond the table is the 7 in 4, 2, 7, when 6 is the highest entry there can be.
    // What was drawn before the bad code stays, the rest shows index 0 and is opaque, and the next
    // image is still read, hence two frames.
    for (const auto& [fault, codeSize, codes, expected] : cases) {
        const auto decoder = Decode(GifFile(4, 1, 2)
                                        .Add({.width = 4}, codeSize, {uint8_t(codes), uint8_t(codes >> 8)})
                                        .Add({.indices = {1}})
                                        .Finish());
        EXPECT_EQ(Indices(decoder, 0), expected) << fault;
        EXPECT_EQ(decoder.GetAmountFrames(), 2) << fault;
        EXPECT_TRUE(decoder.IsAllFramesRead()) << fault;
    }
}

TEST(GifDecoder, AFileCutAnywhereIsAnErrorAndKeepsWhatCameBeforeTheCut) {
    const auto file = GifFile(4, 1, 7).Add({.indices = {9}}).Add({.width = 4, .indices = {5, 6, 7, 8}}).Finish();
    for (auto cut = file.begin(); cut != file.end(); ++cut) {
        const auto decoder = Decode({file.begin(), cut});
        ASSERT_EQ(decoder.GetStatus(), Status::FormatError);
        ASSERT_FALSE(decoder.IsAllFramesRead());
    }
    // Each code is one byte here, so cutting five bytes takes the codes for 7, 8 and the end, the
    // block terminator and the trailer; the missing pixels show index 0.
    EXPECT_THAT(Indices(Decode({file.begin(), file.end() - 5}), 1), ElementsAre(5, 6, 0, 0));
}

TEST(GifDecoder, RefusesWhatIsMalformedOrWouldExhaustMemory) {
    auto otherFormat = GifFile(1, 1).Add({.indices = {1}}).Finish();
    otherFormat[2] = 'G';
    auto noPalette = GifFile(1, 1, 1).Add({.indices = {1}}).Finish();
    noPalette[10] = 0;
    // Two colours of three bytes at byte 13, straight after the signature and the screen
    // descriptor.
    noPalette.erase(noPalette.begin() + 13, noPalette.begin() + 19);
    for (const auto& file : {otherFormat, noPalette, GifFile(1, 1).Put({0x55}).Add({.indices = {1}}).Finish(),
                             GifFile(65535, 65535).Add({.indices = {1}}).Finish(),
                             GifFile(1, 1).Add({.width = 65535, .height = 65535}).Finish()}) {
        const auto decoder = Decode(file);
        EXPECT_EQ(decoder.GetStatus(), Status::FormatError);
        EXPECT_EQ(decoder.GetAmountFrames(), 0);
    }

    // Each image is a single pixel, but a frame of 2048 x 2048 takes 16 MiB and forty take 640, so
    // a small file can ask for a great deal. At least one frame must be kept when the limit stops
    // the reading, as at(0) throws otherwise.
    GifFile endless(2048, 2048);
    for (int frame = 0; frame < 40; ++frame)
        endless.Add({.indices = {1}});
    const auto decoder = Decode(endless.Finish());
    EXPECT_EQ(decoder.GetStatus(), Status::FormatError);
    EXPECT_LE(decoder.Frames().size() * decoder.Frames().at(0).Image.pixels.size() * sizeof(Pixel),
              NBGifDecoder::MaxBytesOfFrames);
}

TEST(GifDecoder, SurvivesMutatedFiles) {
    const std::string samples[] = {
        Animation(12, 11, 2, {.disposal = 2, .transparentIndex = 0, .interlaced = true}),
        Animation(20, 16, 3, {.localPalette = 1}, 40),
        Animation(90, 80, 8, {.clearWhenFull = false}, 1),
    };
    std::mt19937 random(1);
    for (int round = 0; round < 6000; ++round) {
        auto file = samples[round % std::size(samples)];
        for (int changes = 1 + random() % 4; changes > 0; --changes) {
            const auto place = file.begin() + random() % file.size();
            // Drops a byte, flips one bit or, in half of the cases, overwrites a byte.
            switch (random() % 4) {
            case 0: file.erase(place); break;
            case 1: *place ^= 1 << random() % 8; break;
            default: *place = char(random());
            }
        }
        const auto decoder = Decode(file);
        // A reading ends either complete or with an error, never with both or neither, whatever
        // the changes did to the file.
        ASSERT_NE(decoder.IsAllFramesRead(), decoder.Error()) << "round " << round;
        for (const auto& frame : decoder.Frames())
            ASSERT_EQ(std::ssize(frame.Image.pixels), decoder.GetFrameWidth() * decoder.GetFrameHeight());
    }
}

} // namespace
} // namespace zavvo
