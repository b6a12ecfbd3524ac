#include "ui/viewport/Viewport.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/widgets/ImageWidget.h"
#include "platform/Application.h"
#include "platform/files/Files.h"
#include "platform/graphics/GlPainter.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "ui/viewport/GameWindow.h"

#include <QTest>

namespace zavvo {
namespace {

/// A 200 x 100 viewport to the right of a text field.
constexpr std::string_view Page = R"(
    import QtQuick
    import Zavvo.Ui
    Item {
        TextInput { width: 50; height: parent.height }
        Viewport { anchors.fill: parent; anchors.leftMargin: 50 }
    })";

class ViewportTest : public EngineTest {
protected:
    void SetUp() override {
        Files::Write(folder / "Page.qml", Page);
        window.resize(250, 100);
        window.setSource(QUrl::fromLocalFile((folder / "Page.qml").c_str()));
        ASSERT_EQ(window.status(), QQuickView::Ready);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60'000));
    }

    void SendKey(QEvent::Type type, int key, quint32 scanCode, const QString& text = {}, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text, repeat);
        QCoreApplication::sendEvent(&window, &event);
    }

    TemporaryFolder folder;
    GameWindow window;
};

TEST_F(ViewportTest, ShowsTheSceneUprightAndRedrawsOnlyWhenItChanges) {
    const Viewport& viewport = *window.rootObject()->findChild<Viewport*>();
    Step();
    EXPECT_FALSE(viewport.HasCamera());
    EXPECT_EQ(Screen::Size(), Vec2(200, 100));

    Node::Create("Camera").AddComponent<Camera>().SetClearColor(Color{0, 0, 1});
    const TexturePtr texture = Texture::Create(Image(4, 4, {255, 0, 0, 255}));
    Node& box = Node::Create("Box");
    box.SetPosition(Vec2(5, 3));
    box.AddComponent<SpriteRenderer>(Sprite::Create(texture, 1));
    Step();
    EXPECT_TRUE(viewport.HasCamera());
    EXPECT_EQ(window.grabWindow().pixelColor(200, 20), Qt::red);
    EXPECT_EQ(window.grabWindow().pixelColor(200, 80), Qt::blue);

    // A shot in between uses a context of its own.
    texture->SetImage(Image(4, 4, {0, 255, 0, 255}));
    EXPECT_EQ(Screenshot::OfScreen().value().At(150, 80), (Pixel{0, 255, 0, 255}));
    Step();
    EXPECT_EQ(window.grabWindow().pixelColor(200, 20), Qt::green);

    // Requests for a redraw are counted where they are made, since the window also draws for reasons of its own.
    const Vertex* shown = viewport.Shown().vertices.data();
    Step();
    EXPECT_EQ(viewport.Shown().vertices.data(), shown);
}

TEST_F(ViewportTest, AViewportThatIsSeenAgainShowsTheSceneAsItIsNow) {
    auto& viewport = *window.rootObject()->findChild<Viewport*>();
    Node::Create("Camera").AddComponent<Camera>().SetClearColor(Color{0, 0, 1});
    Node& box = Node::Create("Box");
    box.AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(Image(4, 4, {255, 0, 0, 255})), 1));
    Step();
    ASSERT_EQ(window.grabWindow().pixelColor(150, 50), Qt::red);

    // Hidden as a page that covers the window hides it, while the box moves 50 pixels to the right.
    viewport.setOpacity(0);
    box.SetPosition(Vec2(5, 0));
    Step();
    EXPECT_NE(window.grabWindow().pixelColor(200, 50), Qt::red);
    viewport.setOpacity(1);
    const QImage seen = window.grabWindow();
    EXPECT_EQ(seen.pixelColor(200, 50), Qt::red);
    EXPECT_EQ(seen.pixelColor(150, 50), Qt::blue);
}

TEST_F(ViewportTest, EachChangeOfThePictureDrawsOneFrameOfTheWindow) {
    using namespace std::chrono_literals;
    Node::Create("Camera").AddComponent<Camera>().SetClearColor(Color{0, 0, 1});
    Node& box = Node::Create("Box");
    box.AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(Image(4, 4, {255, 0, 0, 255})), 1));
    Step();
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    // The first picture and the window's own first frames are drawn before counting starts: a loaded machine may
    // swap them late, so counting waits for a stretch without any.
    for (int quiet = 0; quiet < 20; ++quiet) {
        frames = 0;
        Application::PumpUntil([] { return false; }, 400ms);
        if (frames == 0)
            break;
    }
    ASSERT_EQ(frames, 0);
    // Each change waits for its frame, however late, and a little longer for a second one, so that no two changes
    // share a frame and each shows how many it drew.
    constexpr int Changes = 10;
    int drawnOnce = 0;
    for (int step = 1; step <= Changes; ++step) {
        frames = 0;
        box.SetPosition(Vec2(step, 0));
        Step();
        EXPECT_TRUE(Application::PumpUntil([&] { return frames >= 1; }, 30s)) << step;
        Application::PumpUntil([] { return false; }, 100ms);
        drawnOnce += frames == 1;
    }
    QObject::disconnect(counting);
    // The window may draw again for reasons of its own, as when the other windows on a shared display uncover it.
    EXPECT_GE(drawnOnce, Changes - 2);
    // The box, 40 pixels wide, has moved 100 pixels to the right, and none of it is left where it started.
    EXPECT_EQ(window.grabWindow().pixelColor(240, 50), Qt::red);
    EXPECT_EQ(window.grabWindow().pixelColor(140, 50), Qt::blue);
}

/// A sprite that counts the times that it is drawn.
struct CountedSprite final : SpriteRenderer {
    explicit CountedSprite(SpritePtr sprite, bool restless = false)
        : SpriteRenderer(std::move(sprite)), restless(restless) {}
    void Draw(DrawList& list) override {
        ++draws;
        SpriteRenderer::Draw(list);
    }
    bool Restless() const override { return restless; }

    bool restless;
    int draws = 0;
};

/// Sets the clip of a camera in every frame, as a stage that frames the game does.
struct Framer final : Component {
    explicit Framer(Camera& camera) : camera(&camera) {}
    void OnFrame() override { camera->SetClip(clip); }

    Camera* camera;
    Rect clip{-50, -50, 100, 100};
};

TEST_F(ViewportTest, AStillSceneIsRecordedOnceAndAgainAfterEachChangeOfWhatItShows) {
    const Viewport& viewport = *window.rootObject()->findChild<Viewport*>();
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.SetLayerMask(~Camera::LayerBit(3));
    const TexturePtr texture = Texture::Create(Image(4, 4, {255, 0, 0, 255}));
    Node& box = Node::Create("Box");
    auto& sprite = box.AddComponent<CountedSprite>(Sprite::Create(texture, 1));
    Node& label = Node::Create("Label");
    auto& text = label.AddComponent<TextRenderer>("Hello");
    Node& line = Node::Create("Line");
    line.AddComponent<LineRenderer>().SetPoints({{-2, -2}, {2, 2}});
    // Neither an image nor particles yet to be born change by themselves, nor a clip that is set again as it was.
    auto& image = Node::Create("Panel").AddComponent<ImageWidget>(nullptr, Vec2(2));
    Node& effect = Node::Create("Effect");
    auto& particles = effect.AddComponent<ParticleSystem>(
        ParticleSettings{.emission = {.loop = false, .burst = 3}, .start = {.lifetime = 0.25f}});
    effect.AddComponent<ParticleRenderer>(particles);
    auto& framer = Node::Create("Framer").AddComponent<Framer>(camera);
    // Stays in view, and counts the pictures recorded.
    const auto& witness = Node::Create("Witness").AddComponent<CountedSprite>(Sprite::Create(texture, 4));
    Step();
    ASSERT_EQ(witness.draws, 1);
    Step(5);
    EXPECT_EQ(witness.draws, 1) << "Nothing changed, yet the picture was recorded again";

    const Color green{0, 1, 0}, blue{0, 0, 1}, halfSeen{1, 1, 1, 0.5f};
    const Pixel bluePixel{0, 0, 255, 255};
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a move", [&] { box.SetPosition(Vec2(1, 1)); }},
        {"a turn of the camera", [&] { camera.GetNode().SetAngle(10); }},
        {"a colour", [&] { sprite.SetColor(green); }},
        {"a tint through the material", [&] { sprite.GetMaterial().tint = halfSeen; }},
        {"new pixels", [&] { texture->SetImage(Image(4, 4, bluePixel)); }},
        {"another text", [&] { text.SetText("Goodbye"); }},
        {"a line's style", [&] { line.GetComponent<LineRenderer>()->Style().startWidth = 0.5f; }},
        {"an image's colour", [&] { image.SetColor(green); }},
        {"an image's fill", [&] { image.SetFill(0.5f); }},
        {"a clip",
         [&] {
             framer.clip = {-5, -5, 10, 10};
         }},
        {"a renderer switched off", [&] { text.SetEnabled(false); }},
        {"a node switched off", [&] { line.SetActive(false); }},
        {"a layer that the camera does not draw", [&] { box.SetLayer(3); }},
        {"the camera's mask", [&] { camera.SetLayerMask(Camera::AllLayers); }},
        {"the camera's colour", [&] { camera.SetClearColor(blue); }},
        {"the camera's size", [&] { camera.SetOrthographicSize(3); }},
        {"a new renderer", [&] { Node::Create("Dot").AddComponent<SpriteRenderer>().SetSize(Vec2(1)); }},
        {"a destroyed node", [&] { Node::Find("Dot")->Destroy(); }},
        {"the window's size",
         [&] {
             window.resize(300, 100);
             ASSERT_TRUE(Application::PumpUntil([] { return Screen::Width() == 250; }));
         }},
    };
    for (const auto& [change, make] : changes) {
        const Picture before = viewport.Shown();
        const int draws = witness.draws;
        make();
        Step(3);
        EXPECT_NE(viewport.Shown(), before) << change;
        EXPECT_EQ(witness.draws, draws + 1) << change;
        Picture now;
        RenderSystem::Current().Record(now, Screen::Width(), Screen::Height());
        EXPECT_EQ(viewport.Shown(), now) << change;
    }

    // Particles are recorded in every frame while they live, and once more when the last has gone.
    particles.Play();
    Step();
    ASSERT_THAT(particles.Particles(), testing::SizeIs(3));
    int draws = witness.draws;
    Step(2);
    EXPECT_EQ(witness.draws, draws + 2);
    Step(30);
    ASSERT_THAT(particles.Particles(), testing::IsEmpty());
    draws = witness.draws;
    Step(3);
    EXPECT_EQ(witness.draws, draws);
    Picture now;
    RenderSystem::Current().Record(now, Screen::Width(), Screen::Height());
    EXPECT_EQ(viewport.Shown(), now);

    // What may change by itself is recorded in every frame while it is switched on.
    auto& clock = Node::Create("Clock").AddComponent<CountedSprite>(Sprite::Create(texture, 1), true);
    Step(3);
    EXPECT_EQ(clock.draws, 3);
    draws = witness.draws;
    clock.SetEnabled(false);
    Step(3);
    EXPECT_EQ(witness.draws, draws + 1);
}

TEST_F(ViewportTest, AHeldPictureStandsStillFromTheNextFrameUntilReleasedOrItsHolderGoes) {
    const Viewport& viewport = *window.rootObject()->findChild<Viewport*>();
    Node::Create("Camera").AddComponent<Camera>();
    Node& box = Node::Create("Box");
    box.AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(Image(4, 4, {255, 0, 0, 255})), 1));
    const auto boxAt = [&] { return viewport.Shown().vertices.at(0).position.x; };
    Step();
    const float start = boxAt();

    Node& pause = Node::Create("Pause");
    RenderSystem::Current().HoldPicture(&pause.AddComponent<Component>());
    box.SetPosition(Vec2(5, 0));
    Step();
    const float held = boxAt();
    EXPECT_NE(held, start);
    box.SetPosition(Vec2(-5, 0));
    Step(3);
    EXPECT_EQ(boxAt(), held);

    RenderSystem::Current().HoldPicture(nullptr);
    Step();
    EXPECT_NE(boxAt(), held);

    RenderSystem::Current().HoldPicture(pause.GetComponent<Component>());
    Step();
    box.SetPosition(Vec2(0, 0));
    pause.Destroy();
    Step(2);
    EXPECT_EQ(boxAt(), start);
}

TEST_F(ViewportTest, AHiddenViewportHoldsNothingOfItsLastPicture) {
    auto& viewport = *window.rootObject()->findChild<Viewport*>();
    Node::Create("Camera").AddComponent<Camera>();
    Node& box = Node::Create("Box");
    const TexturePtr texture = Texture::Create(Image(4, 4, {255, 0, 0, 255}));
    box.AddComponent<SpriteRenderer>(Sprite::Create(texture, 1));
    Step();
    box.Destroy();
    viewport.setVisible(false);
    Step();
    EXPECT_EQ(texture.use_count(), 1);
}

TEST_F(ViewportTest, AViewportLeftWithoutACameraGivesBackTheRenderersCopiesOfItsPictures) {
    auto& viewport = *window.rootObject()->findChild<Viewport*>();
    Node& camera = Node::Create("Camera");
    camera.AddComponent<Camera>().SetClearColor(Color{0, 0, 1});
    // A background of 16 MB drawn smaller than it is, which the painter copies with its mipmaps.
    TexturePtr background = Texture::Create(Image(2048, 2048, {255, 0, 0, 255}));
    Node& scene = Node::Create("Background");
    scene.AddComponent<SpriteRenderer>(Sprite::Create(background, 20));
    Step();
    ASSERT_EQ(window.grabWindow().pixelColor(150, 50), Qt::red);
    const int painters = GlPainter::Count();

    // The game is left for a screen without a camera, which the shell shows with the viewport hidden. The game's
    // assets let go of its pictures a few frames later, and then nothing changes on the screen.
    camera.Destroy();
    scene.Destroy();
    viewport.setVisible(false);
    Step();
    QTest::qWait(200);
    background.reset();
    Step(3);
    // On a busy machine the window may take its time to draw.
    for (int wait = 0; wait < 50 && GlPainter::Count() == painters; ++wait)
        QTest::qWait(100);
    // Its painter went, and with it every copy of a texture and the atlas. The software renderer may still hold the
    // pictures that it last drew with for a while, which the painter's last draw lets go of in most runs.
    EXPECT_EQ(GlPainter::Count(), painters - 1);
}

TEST_F(ViewportTest, TheSmallPicturesOfAGameShownAfterOneThatWasLeftAreDrawn) {
    Node::Create("Camera").AddComponent<Camera>().SetClearColor(Color{0, 0, 1});
    const auto showBox = [](Pixel color) -> Node& {
        Node& box = Node::Create("Box");
        box.AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(Image(4, 4, color)), 1));
        return box;
    };
    Node& left = showBox({255, 0, 0, 255});
    Step();
    ASSERT_EQ(window.grabWindow().pixelColor(150, 50), Qt::red);

    // The frames after the one without it paint nothing, and let go of what held its pictures.
    left.Destroy();
    Step();
    ASSERT_EQ(window.grabWindow().pixelColor(150, 50), Qt::blue);
    window.grabWindow();
    showBox({0, 255, 0, 255});
    Step();
    EXPECT_EQ(window.grabWindow().pixelColor(150, 50), Qt::green);
}

TEST_F(ViewportTest, PassesOnTheMouseAndFingersWithYUp) {
    QTest::mousePress(&window, Qt::LeftButton, {}, {60, 30});
    QTest::mousePress(&window, Qt::RightButton, {}, {60, 30});
    Step();
    EXPECT_TRUE(Input::WentDown(KeyCode::Mouse0) && Input::WentDown(KeyCode::Mouse1));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 70));

    QTest::mouseRelease(&window, Qt::RightButton, {}, {60, 30});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {20, 90});
    QWheelEvent wheel({60, 30}, {}, {}, {0, 240}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    Step();
    EXPECT_TRUE(Input::WentUp(KeyCode::Mouse0) && Input::WentUp(KeyCode::Mouse1));
    EXPECT_FLOAT_EQ(Input::Axis("Mouse ScrollWheel"), 0.2f);

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(&window, screen.get()).press(0, {70, 10}).press(1, {240, 95});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].position, Vec2(190, 5));
    QTest::touchEvent(&window, screen.get()).release(0, {70, 10}).release(1, {240, 95});
    Step(2);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(ViewportTest, KeysGoByTheirPlaceAndNotWhileAFieldTakesThem) {
    constexpr quint32 PlaceOfW = 25;
    SendKey(QEvent::KeyPress, U'Ц', PlaceOfW, "ц");
    SendKey(QEvent::KeyRelease, U'Ц', PlaceOfW, "ц", true);
    Step();
    ASSERT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "ц");
    Step();
    EXPECT_TRUE(Input::IsHeld(KeyCode::W));

    QFocusEvent activation(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window, &activation);
    QTest::mouseClick(&window, Qt::LeftButton, {}, {20, 5});
    SendKey(QEvent::KeyRelease, Qt::Key_W, PlaceOfW);
    SendKey(QEvent::KeyPress, Qt::Key_A, 38, "a");
    Step();
    EXPECT_FALSE(Input::IsHeld(KeyCode::W));
    EXPECT_FALSE(Input::IsHeld(KeyCode::A));
}

/// Counts its frames, notes whether the loop was resting in any, and keeps the engine busy the one way or the other.
struct Stirrer final : Component {
    enum class Does { Nothing, AsksForTheFullRate, Moves };

    void OnFrame() override {
        ++frames;
        sawRest = sawRest || loop->IsResting();
        if (does == Does::AsksForTheFullRate)
            Time::KeepFullRate();
        else if (does == Does::Moves)
            GetNode().SetPosition(Vec2(static_cast<float>(frames % 10), 0));
    }

    const GameLoop* loop = nullptr;
    Does does = Does::Nothing;
    int frames = 0;
    bool sawRest = false;
};

TEST_F(ViewportTest, AStillScreenIsSteppedFiveTimesASecondUntilInputOrAChangeOrAnAskStirsTheLoop) {
    using namespace std::chrono_literals;
    Node::Create("Camera").AddComponent<Camera>().SetClearColor(Color{0, 0, 1});
    Node& box = Node::Create("Box");
    box.AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(Image(4, 4, {255, 0, 0, 255})), 1));
    Stirrer& stirrer = box.AddComponent<Stirrer>();
    const GameLoop& loop = window.Loop();
    stirrer.loop = &loop;
    const auto framesIn = [&](std::chrono::milliseconds time) {
        const int before = stirrer.frames;
        Application::PumpUntil([] { return false; }, time);
        return stirrer.frames - before;
    };
    window.StartClock();
    ASSERT_TRUE(Application::PumpUntil([&] { return loop.IsResting(); }, 30s));
    // Ten steps in two seconds at rest, where the full rate takes sixty; a loaded machine only takes fewer.
    EXPECT_LE(framesIn(2s), 12);

    // A key stirs it at once, and it rests again a second later.
    SendKey(QEvent::KeyPress, Qt::Key_A, 38, "a");
    EXPECT_FALSE(loop.IsResting());
    SendKey(QEvent::KeyRelease, Qt::Key_A, 38, "a");
    EXPECT_TRUE(Application::PumpUntil([&] { return loop.IsResting(); }, 30s));
    QTest::mouseMove(&window, {120, 40});
    EXPECT_FALSE(loop.IsResting());
    EXPECT_TRUE(Application::PumpUntil([&] { return loop.IsResting(); }, 30s));

    // A picture that changes in every frame, and a component that asks in every frame, keep the full rate however
    // long they go on, whatever the load.
    for (const Stirrer::Does does : {Stirrer::Does::Moves, Stirrer::Does::AsksForTheFullRate}) {
        stirrer.does = does;
        EXPECT_TRUE(Application::PumpUntil([&] { return !loop.IsResting(); }, 30s));
        stirrer.sawRest = false;
        EXPECT_GT(framesIn(1500ms), 0);
        EXPECT_FALSE(stirrer.sawRest || loop.IsResting()) << static_cast<int>(does);
        stirrer.does = Stirrer::Does::Nothing;
        EXPECT_TRUE(Application::PumpUntil([&] { return loop.IsResting(); }, 30s));
    }
}

TEST_F(ViewportTest, MinimisingPausesTheGameAndItsClock) {
    struct Listener final : Component {
        void OnApplicationPause(bool value) override { pauses.push_back(value); }
        std::vector<bool> pauses;
    };
    const Listener& listener = Node::Create("Listener").AddComponent<Listener>();
    window.StartClock();
    ASSERT_TRUE(Application::PumpUntil([] { return Time::FrameCount() >= 2; }));

    window.setWindowState(Qt::WindowMinimized);
    const std::uint64_t frames = Time::FrameCount();
    QTest::qWait(100);
    EXPECT_EQ(Time::FrameCount(), frames);

    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(Application::PumpUntil([&] { return Time::FrameCount() > frames; }));
    EXPECT_THAT(listener.pauses, testing::ElementsAre(false, true, false));
}

} // namespace
} // namespace zavvo
