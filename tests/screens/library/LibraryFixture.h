#pragma once

#include "editor/stage/StageSpace.h"
#include "services/library/LibraryManager.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"

namespace zavvo {

/// A new project in the whole application, with the library open.
class Library : public AppTest {
protected:
    /// A place of the game's frame, from its bottom left corner (0, 0) to its top right (1, 1), wherever the stage is
    /// framed at the moment: the stage moves beside the library while that is open.
    struct OnStage {
        float x;
        float y;

        QPoint Point() const {
            const Vec2 size = GameBuilder::Scene().View().GameFrameSize();
            return StageSpace::WorldToWindow(Vec2((x - 0.5f) * size.x, (y - 0.5f) * size.y)).toPoint();
        }
    };
    static constexpr OnStage Left{0.25f, 0.5f};
    static constexpr OnStage Right{0.75f, 0.5f};

    Library() {
        Launch();
        OpenEditor();
        ui->Settle();
        ui->Click("OrientationPanel/landscape");
        ui->Settle();
        LibraryDataCommon cat = *LibraryManager::I().GetCategoryDataList("image", "Heroes").front();
        cat.name = "Cat";
        LibraryManager::I().AddLibraryItem("image", "Pets", std::make_shared<LibraryDataCommon>(cat));
        Press("library");
    }

    void Press(const QString& name) {
        ui->Click(name);
        ui->Settle();
    }

    void Search(const QString& type, const QString& text) {
        if (ui->Shows("clearFilter"))
            ui->Click("clearFilter");
        ui->Click("type " + type);
        ui->Fill("LibraryPanel/filter", text);
    }

    QPoint Ready(const QString& name) {
        EXPECT_TRUE(
            ui->StepUntil([&] { return ui->Shows("entry " + name) && !ui->Shows("entry " + name + "/spinner"); }));
        return ui->PointOf("entry " + name);
    }

    void PickUp(const QString& name) {
        ui->Press(Ready(name));
        ui->Step(24);
    }

    void DropAt(QPoint point) {
        ui->MoveTo(point);
        ui->Release(point);
        WaitForNetwork();
        ui->Settle();
    }
    void DropAt(OnStage place) { DropAt(place.Point()); }

    void Carry(const QString& type, const QString& name, OnStage to) {
        Search(type, name);
        PickUp(name);
        DropAt(to);
    }

    void Inspect(OnStage place, const QString& tab) {
        Press("LibraryPanel/close");
        ui->ClickAt(place.Point());
        ui->Settle();
        Press("TabsPanel/" + tab);
    }

    static std::vector<std::string> Objects() {
        std::vector<std::string> names;
        for (const ZSceneObject* object : GameBuilder::Scene().SceneObjects())
            names.push_back(object->GetNode().Name());
        return names;
    }

    /// Where the game's frame is in the window.
    static QRectF Stage() {
        return StageSpace::WorldToWindow(Rect::Around({0, 0}, GameBuilder::Scene().View().GameFrameSize()));
    }

    static std::string Background() { return GameBuilder::System().Get("BackgroundImageUUID").ToText(); }
};

} // namespace zavvo
