#include "editor/stage/StageSpace.h"
#include "engine/render/Camera.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/infra/Constants.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"

#include <QImage>

namespace zavvo {
namespace {

using Game = GameBuilder;

/// A sample game whose level is wider than its frame, in the editor of the real window.
class EditorStage : public AppTest, public testing::WithParamInterface<QSize> {
protected:
    void OpenTheFoxsLevel() {
        Launch({.user = "ada"});
        ApiDataZavvo fox = ApiDataZavvo::Create(ApiDataZavvoHeader("Fox's Coin Quest", ""));
        fox.data = Files::Read(Paths::Share() / "samples/fox.json").value();
        OpenEditor(fox);
        ui->Resize(GetParam().width(), GetParam().height());
        WaitForNetwork();
        ui->Settle();
    }

    QRect Area(const QString& name) { return ui->Get(name).mapRectToScene(ui->Get(name).boundingRect()).toRect(); }

    /// The window as it is, and as it is without anything of the game: its objects, its interface and its background.
    std::pair<QImage, QImage> WithAndWithoutTheGame() {
        ui->Settle();
        const QImage with = ui->Grab();
        Camera& scene = *Game::Scene().View().SceneCamera();
        Camera& face = *Game::Scene().View().UICamera();
        const std::uint32_t sceneLayers = scene.LayerMask(), faceLayers = face.LayerMask();
        scene.SetLayerMask(Camera::LayerBit(Constants::EditorLayer));
        face.SetLayerMask(0);
        ui->Step();
        const QImage without = ui->Grab();
        scene.SetLayerMask(sceneLayers);
        face.SetLayerMask(faceLayers);
        ui->Step();
        return {with, without};
    }

    static int Differences(const std::pair<QImage, QImage>& pictures, const std::function<bool(QPoint)>& counted) {
        int count = 0;
        for (int y = 0; y < pictures.first.height(); ++y) {
            for (int x = 0; x < pictures.first.width(); ++x)
                count += counted({x, y}) && pictures.first.pixel(x, y) != pictures.second.pixel(x, y);
        }
        return count;
    }
};

TEST_P(EditorStage, ZoomedOutAndPannedItDrawsTheWholeLevelAndNothingOfItOverThePanels) {
    ASSERT_NO_FATAL_FAILURE(OpenTheFoxsLevel());
    const QString size = QString("%1x%2").arg(GetParam().width()).arg(GetParam().height());
    const auto frame = [] {
        return StageSpace::WorldToWindow(Rect::Around({0, 0}, Game::Scene().View().GameFrameSize()));
    };
    const QRect bar = Area("editorBar");
    // The library along the left, and the world's tabs on the right, over the level on each side of the frame.
    for (const auto& [button, window] : {std::pair("library", "LibraryPanel"), std::pair("world", "GlobalTabsPanel")}) {
        SCOPED_TRACE(button);
        const bool left = button == std::string_view("library");
        ui->Click("zoomOut");
        ui->Click("zoomOut");
        // The rest of the level comes in from the right, till the frame ends two thirds across the window.
        const QPoint desk(qRound(frame().center().x()), qRound(frame().top()) - 8);
        ui->Drag(desk, desk - QPoint(qRound(frame().right()) - GetParam().width() * 2 / 3, 0));
        ui->Click(button);
        ASSERT_TRUE(ui->StepUntil([&] { return !ui->Shows("spinner") && ui->Shows(window + QString("/card")); }));
        WaitForNetwork();
        const QRect card = Area(window + QString("/card"));
        const QRectF shown = frame();
        const auto pictures = WithAndWithoutTheGame();
        ui->Shot(QString("editor-stage-%1-%2").arg(size, button));
        // Whatever lies between a panel and the window's edge is the panel's too.
        const auto overPanels = [&](QPoint point) {
            return point.y() < bar.bottom() || (left ? point.x() <= card.right() : point.x() >= card.left());
        };
        const auto beyondTheFrame = [&](QPoint point) { return !overPanels(point) && !shown.contains(point); };
        EXPECT_EQ(Differences(pictures, overPanels), 0) << "Nothing of the game over the bar or the panel";
        EXPECT_GT(Differences(pictures, beyondTheFrame), 4000) << "The level beyond the frame is drawn";
        EXPECT_GT(Differences(pictures, [&](QPoint point) { return shown.contains(point) && !overPanels(point); }),
                  4000);
        ui->Click(window + QString("/close"));
        ui->Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(, EditorStage, testing::Values(QSize(1366, 768), QSize(1024, 600)), [](const auto& info) {
    return fmt::format("{}x{}", info.param.width(), info.param.height());
});

} // namespace
} // namespace zavvo
