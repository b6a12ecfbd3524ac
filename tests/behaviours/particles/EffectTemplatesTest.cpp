/*
 * Goes through each effect class with each name and colour it offers, and checks that the
 * combination draws something and then repeats or ends. EveryLook builds the combinations from the
 * lists in the properties, Show puts one into the scene, and DrawsWithin steps time until vertices
 * appear. A second test, which GoogleTest skips unless told to run disabled tests, uses the same
 * list to write picture sheets.
 */
#include "EffectTest.h"
#include "engine/render/Screenshot.h"
#include "platform/files/Files.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

class EffectTemplates : public EffectTest {
protected:
    /// One template, as a user gets to it.
    struct Look {
        Symbol className;
        std::string effect;
        std::string color;

        // Cuts the nine letters of "ZParticle" off the class name, so "ZParticleSmokeBehavior"
        // becomes "SmokeBehavior". The class name must have at least nine letters.
        std::string Label() const { return effect.empty() ? className.Text().substr(9) : effect + " " + color; }
    };

    static std::vector<Look> EveryLook() {
        std::vector<Look> looks;
        for (const Symbol className : EffectClasses()) {
            Effect& effect = AddEffect(className);
            // A property that is missing or has no list gives one empty text and not an empty
            // list, so the loops below still run once and a class without choices yields one look.
            const auto choices = [&](Symbol name) {
                const ZProperty* property = effect.GetProperty(name);
                const auto* list =
                    property && property->Hints().listMembers ? &*property->Hints().listMembers : nullptr;
                return list ? *list : TextList{""};
            };
            for (const std::string& name : choices("Effect")) {
                for (const std::string& color : choices("Color"))
                    looks.push_back({className, name, color});
            }
            Scene().ClearScene();
        }
        return looks;
    }

    static Effect& Show(const Look& look) {
        Effect& effect = AddEffect(look.className);
        effect.SetProperty("Active On Start", true);
        // An empty name or colour means that the class offers no such choice, so there is nothing
        // to set.
        if (!look.effect.empty())
            Set(effect, "Effect", look.effect);
        if (!look.color.empty())
            Set(effect, "Color", look.color);
        return effect;
    }

    /// Whether the effect draws anything, beyond `empty` vertices, at some time in the next seconds.
    static bool DrawsWithin(int seconds, std::size_t empty) {
        // Goes in steps of a tenth of a second and returns at the first one that draws, so the
        // time that has passed afterwards is known only when the answer is false.
        for (int i = 0; i < seconds * 10; ++i) {
            Step(1, 0.1);
            if (VerticesDrawn() > empty)
                return true;
        }
        return false;
    }
};

TEST_F(EffectTemplates, EachDrawsAndLoopsOrEndsAsItShould) {
    const std::vector<Look> looks = EveryLook();
    // Guards the list itself: a name or colour added or lost changes the count, and the number
    // here has to follow.
    EXPECT_EQ(looks.size(), 115);
    Play(1);
    // What the scene draws without an effect; only vertices beyond this count as the effect's.
    const std::size_t empty = VerticesDrawn();
    for (const Look& look : looks) {
        SCOPED_TRACE(look.Label());
        Scene().ClearScene();
        Effect& effect = Show(look);
        Play();
        EXPECT_TRUE(DrawsWithin(1, empty));
        // 21 steps of a third of a second make 7 seconds. An impact is over by then, while the
        // others must still draw within the next 3.
        Step(21, 1.0 / 3);
        EXPECT_EQ(DrawsWithin(3, empty), look.className != Impact);

        // Effects without looping are switched off instead. The 11 seconds that follow let the
        // particles still alive die out.
        effect.SetProperty(effect.GetProperty("Looping") ? Symbol("Looping") : "Active", false);
        Step(33, 1.0 / 3);
        EXPECT_FALSE(DrawsWithin(3, empty));
    }
}

/// Not a check: writes pictures of every effect, at three moments each, for a person to look at.
TEST_F(EffectTemplates, DISABLED_ContactSheets) {
    constexpr int Side = 160, Moments = 3, Columns = 4, Rows = 8;
    const std::vector<Look> looks = EveryLook();
    Node& cameraNode = Node::Create("Sheet Camera");
    auto& camera = cameraNode.AddComponent<Camera>();
    camera.SetTargetSize(glm::ivec2(Side));
    camera.SetLayerMask(Camera::LayerBit(0));

    for (const auto& [shade, paper] : {std::pair("light", 0xF2F7FC), {"dark", 0x1B1E3C}}) {
        camera.SetClearColor(Color::FromHex(paper));
        Image sheet;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            // A sheet holds 4 * 8 = 32 looks, so 115 looks fill three sheets and 19 cells of a
            // fourth, for each shade.
            const int cell = static_cast<int>(i % (Columns * Rows));
            if (cell == 0)
                sheet = Image(Columns * (Moments * Side + 4), Rows * (Side + 4), {128, 128, 128, 255});
            Scene().ClearScene();
            Step(70);
            // The background would cover the camera's clear colour, which serves as the paper.
            Scene().View().Background()->SetActive(false);
            Effect& effect = Show(looks[i]);
            const bool isBurst = effect.GetProperty("Effect") && !effect.GetProperty("Duration");
            const bool isWide = !isBurst && looks[i].className != "ZParticleShiningGroupBehavior";
            camera.SetOrthographicSize(isWide ? 16 : 11);
            Play();
            for (int moment = 0; moment < Moments; ++moment) {
                // Bursts are short, so they are taken after 3, 8 and 15 frames; the others after
                // 38, 76 and 114.
                Step(isBurst ? 3 + moment * 2 : 38);
                const Image shot = Screenshot::Of(camera).value();
                const int left = cell % Columns * (Moments * Side + 4) + moment * Side;
                // Rows count from the top but the image's y grows upwards. Cell 5 is in column 1
                // and row 1, so it starts at x 484 and y 6 * 164 = 984.
                const int bottom = (Rows - 1 - cell / Columns) * (Side + 4);
                for (int y = 0; y < Side; ++y)
                    std::copy_n(&shot.pixels[y * Side], Side, &sheet.At(left, bottom + y));
            }
            // Writes when the sheet is full or the looks run out, so the last, partly filled sheet
            // is saved too.
            if (cell == Columns * Rows - 1 || i + 1 == looks.size())
                Files::Write(fmt::format("effects-{}-{}.png", shade, i / (Columns * Rows)), sheet.EncodePng());
        }
    }
}

} // namespace
} // namespace zavvo
