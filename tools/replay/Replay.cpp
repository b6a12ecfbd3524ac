/*
 * Drives the engine through one saved game: the constructor sets up behaviours, content and an
 * empty scene, Start loads a document and begins play, and each PlayFrame posts the scripted input
 * and steps once. Stop ends play, and Document can be read before or after it. The scene and the
 * document are reached through shared managers, not held by Replay itself.
 */
#include "replay/Replay.h"

#include "behaviours/Behaviors.h"
#include "engine/render/Screen.h"
#include "hardware/board/Board.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/scene/GameScene.h"
#include "services/ContentServices.h"

namespace zavvo {
namespace {

Json NamesIn(const ZPropertyTable& table) {
    Json names = Json::array();
    for (const ZProperty& entry : table)
        names.push_back(entry.propertyName.View());
    return names;
}

/// The scene's own behaviour of that class, or else a new one on an object of its own.
ZBehavior* Specimen(Symbol className) {
    // Looking in the scene first avoids adding a second object for a class that is already there.
    for (ZBehavior* behavior : Node::FindComponents<ZBehavior>()) {
        if (behavior->BehaviorClassName() == className)
            return behavior;
    }
    const DroppedItem item{.name = "Specimen", .className = className.Text()};
    return EnvironmentManager::I().AddObjectToWorldFromDef(item, {0, 0}).GetBehaviorByClassName(className);
}

} // namespace

Replay::Replay(const Options& options) : engine(options.seed) {
    RegisterBehaviors();
    RegisterBoardBehavior();
    ContentServices::StartWithoutServer(options.assets);
    Screen::SetSize(options.width, options.height);
    BuildGameScene();
    engine.Step(0);
}

void Replay::Start(std::string_view document, InputScript script) {
    SavedStateManager::I().LoadZavvo(document);
    // As in the player, the loaded objects start before the game does.
    engine.Step(0);
    EnvironmentManager::I().Play().Run();
    // Script and count change only once loading has succeeded. Resetting the count makes the next
    // PlayFrame frame 1 of the new script.
    input = std::move(script);
    frame = 0;
}

void Replay::PlayFrame() {
    // Counts first, so the first call posts frame 1, and posts before stepping, so that this very
    // step sees the input.
    input.Post(++frame);
    engine.Step();
}

void Replay::Stop() {
    EnvironmentManager::I().Play().Stop();
}

std::string Replay::Document() const {
    return SavedStateManager::I().SaveZavvo();
}

Json Replay::Vocabulary() {
    Json vocabulary = Json::object();
    for (const Symbol className : ComponentHelper::ClassNames()) {
        // A class that yields no behaviour is left out of the result.
        if (const ZBehavior* behavior = Specimen(className)) {
            vocabulary[className.Text()] = {{"properties", NamesIn(behavior->Properties())},
                                            {"conditions", NamesIn(behavior->Conditions())},
                                            {"actions", NamesIn(behavior->Actions())}};
        }
    }
    return vocabulary;
}

} // namespace zavvo
