/*
 * Checks the starter pictures and stickers against the manifest that lists them. Each test walks
 * one list of art.json, opens the files it names and looks at their pixels: sizes, tight cropping,
 * transparency and movement. IsBlank is the base of the cropping and transparency checks.
 */
#include <QImage>
#include <QImageReader>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace zavvo {
namespace {

const std::string Library = ZAVVO_STARTER_DIR "/";

nlohmann::json Manifest(const char* list) {
    return nlohmann::json::parse(std::ifstream(Library + "art.json")).at(list);
}

QString PathOf(const nlohmann::json& file) {
    return QString::fromStdString(Library + file.get<std::string>());
}

// The area must lie inside the image. QRect's bottom and right are inclusive, hence the <=. Alpha
// 1 already counts as visible.
bool IsBlank(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return false;
    return true;
}

// Tests four strips one pixel wide; a transparent margin on one side is enough to fail.
bool TouchesEveryEdge(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    return !IsBlank(image, {0, 0, width, 1}) && !IsBlank(image, {0, height - 1, width, 1}) &&
           !IsBlank(image, {0, 0, 1, height}) && !IsBlank(image, {width - 1, 0, 1, height});
}

TEST(StarterArt, EveryAssetHasAPlainUniqueIdAndFilesThatDecode) {
    std::set<std::string> ids;
    for (const auto& asset : Manifest("assets")) {
        const std::string id = asset.at("id");
        SCOPED_TRACE(id);
        // An id with a hyphen would be taken for a built-in asset.
        EXPECT_THAT(id, testing::MatchesRegex("[A-Za-z0-9]+"));
        // insert reports false for an id that is already in the set.
        EXPECT_TRUE(ids.insert(id).second);

        const QImage image(PathOf(asset.at("file")));
        const QImage preview(PathOf(asset.at("preview")));
        // Stops here, since a null image has no size or pixels worth checking.
        ASSERT_FALSE(image.isNull() || preview.isNull());
        EXPECT_LE(std::max(preview.width(), preview.height()), 170);
        if (asset.at("asset_type") == "background") {
            EXPECT_EQ(image.size(), QSize(1920, 1080));
        } else if (asset.at("asset_type") != "gif") {
            // Backgrounds have a fixed size instead, and gifs are exempt from both rules.
            EXPECT_TRUE(TouchesEveryEdge(image));
        }
    }
    EXPECT_FALSE(ids.empty());
}

TEST(StarterArt, EveryStickerMovesAndLoopsOnAClearGround) {
    const auto stickers = Manifest("stickers");
    ASSERT_FALSE(stickers.empty());
    for (const auto& sticker : stickers) {
        SCOPED_TRACE(sticker.at("id").get<std::string>());
        QImageReader reader(PathOf(sticker.at("file")));
        // Qt reports -1 for an animation that repeats forever.
        EXPECT_EQ(reader.loopCount(), -1);
        const int frameCount = reader.imageCount();
        // Reading moves the reader on, so the loop below starts at frame 1.
        const QImage first = reader.read();
        ASSERT_EQ(first.size(), QSize(sticker.at("width"), sticker.at("height")));
        // The top right pixel stands for the clear ground; the next check makes sure that the
        // frame is not clear all over.
        EXPECT_TRUE(IsBlank(first, {first.width() - 1, 0, 1, 1}));
        EXPECT_FALSE(IsBlank(first, first.rect()));

        bool moves = false;
        for (int i = 1; i < frameCount; ++i) {
            const QImage frame = reader.read();
            ASSERT_FALSE(frame.isNull()) << "frame " << i;
            // One differing frame is enough. A file with a single frame never enters the loop and
            // fails.
            moves |= frame != first;
        }
        EXPECT_TRUE(moves);
    }
}

} // namespace
} // namespace zavvo
