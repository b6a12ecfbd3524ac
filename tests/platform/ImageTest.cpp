/*
 * Checks decoding, encoding and resampling of images against pictures small enough to work out by
 * hand. Qt produces most of the encoded inputs, so the decoder is not tested merely against its
 * own encoder. Text that cannot be decoded gives an empty result, not an exception.
 */
#include "platform/media/Image.h"

#include <QBuffer>
#include <QImage>

#include <gmock/gmock.h>

namespace zavvo {
namespace {

constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

std::string Encode(const QImage& image, const char* format) {
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

} // namespace

TEST(Image, RowsRunBottomUpInEveryFormat) {
    QImage redOnTop(32, 64, QImage::Format_RGB32);
    redOnTop.fill(Qt::blue);
    std::fill_n(reinterpret_cast<QRgb*>(redOnTop.bits()), 32 * 32, qRgb(255, 0, 0));
    const char* svg = R"(<svg width="16" height="32" viewBox="0 0 1 2"><rect width="1" height="1" fill="red"/>
                         <rect y="1" width="1" height="1" fill="blue"/></svg>)";

    for (const auto& image :
         {Image::Decode(Encode(redOnTop, "png")), Image::Decode(Encode(redOnTop, "jpeg")), Image::DecodeSvg(svg, 2)}) {
        ASSERT_TRUE(image);
        ASSERT_EQ(std::pair(image->width, image->height), std::pair(32, 64));
        // Row 0 is the bottom one, so it is blue. The bounds leave room for JPEG's losses.
        EXPECT_GT(image->At(5, 0).b, 240);
        EXPECT_GT(image->At(5, 63).r, 240);
    }
    EXPECT_FALSE(Image::Decode(svg));
}

TEST(Image, PngKeepsTheColourOfTranslucentPixels) {
    // With an alpha of 3, premultiplied storage would round 200 to 2 and bring it back as 170.
    Image image(3, 2, {200, 100, 50, 3});
    image.At(2, 0) = Red;
    EXPECT_EQ(Image::Decode(image.EncodePng()), image);
}

TEST(Image, RefusesDamagedAndOversizedFiles) {
    QImage huge(8000, 8000, QImage::Format_Mono);
    huge.fill(0);
    EXPECT_FALSE(Image::Decode(Encode(huge, "png")));
    EXPECT_FALSE(Image::Decode(Image(Image::MaxSide + 1, 1).EncodePng()));
    EXPECT_FALSE(Image::Decode(Image(64, 64, Red).EncodePng().substr(0, 70)));
    EXPECT_FALSE(Image::Decode(""));
}

TEST(Image, SamplingBlendsNeighboursAndClamps) {
    Image image(2, 1, Red);
    image.At(1, 0) = Blue;
    EXPECT_EQ(image.Resampled(2, 1), image);
    // Output pixel i samples at i * 2 / 4, which is 0, 0.5, 1 and 1.5; the last is clamped to 1.
    EXPECT_THAT(image.Resampled(4, 1).pixels, testing::ElementsAre(Red, Pixel{128, 0, 128, 255}, Blue, Blue));
    EXPECT_EQ(image.SampleBilinear(NAN, -4), Red);
    EXPECT_EQ(image.SampleBilinear(INFINITY, 9), Blue);
}

} // namespace zavvo
