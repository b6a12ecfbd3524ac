#pragma once

#include "behaviours/Behaviors.h"
#include "editor/EditorScene.h"
#include "platform/Application.h"
#include "runtime/scene/SceneNames.h"
#include "services/ContentServices.h"
#include "services/audio/AudioManager.h"
#include "support/GameBuilder.h"
#include "ui/viewport/GameWindow.h"
#include "ui/windows/WindowManager.h"

#include <QTest>

namespace zavvo {

/// The editor in a real window, with 300 pictures on its stage.
struct CrowdedEditor {
    CrowdedEditor() {
        ContentServices::StartWithoutServer();
        RegisterBehaviors();
        // The program's start-up plays its first sound, which loads them all and opens the speakers.
        AudioManager::I().PlaySound(UiSound::Startup);
        window.Load();
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        Scenes::I().Register(SceneNames::Editor, BuildEditorScene);
        Scenes::I().LoadNow(SceneNames::Editor);
        GameBuilder::Step(3);
        WindowManager::I().CloseWindow("OrientationPanel", {.force = true});
        for (int i = 0; i < 300; ++i) {
            const Vec2 place(i % 20 * 3 - 29, i / 20 * 2 - 14);
            front = &GameBuilder::Scene().AddObjectToWorldWithUUIDAndPos("heroFox", "Fox", place, "image");
        }
        GameBuilder::Step(3);
    }

    void Frame() {
        engine.Step();
        Application::Pump();
    }

    /// Draws the window once, as the platform's request for a frame does, without reading it back.
    void Draw() {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    }

    Engine engine;
    GameWindow window;
    ZSceneObject* front = nullptr;
};

} // namespace zavvo
