/*
 * Moves the open project between the scene and one JSON document, which serves loading, undo and
 * autosave alike. Writing goes through `SerializeZavvo`; reading goes through `DeserializeZavvo`,
 * reached by `LoadZavvo` for a new project and by `Restore` for an undo step. A load ends in
 * `CompleteLoad` once the last asset has arrived, which may be after `LoadZavvo` has returned. Two
 * flags guard the user's work during a load: `isLoading` keeps a half-built scene out of the
 * history, and `holdsProject` keeps it out of the autosave.
 */
#include "runtime/document/SavedStateManager.h"

#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/system/Device.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/document/Document.h"
#include "runtime/globals/VariableBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/infra/CacheProxy.h"
#include "runtime/ports/HistoryPort.h"
#include "runtime/ports/ProjectPort.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/ports/WarningPort.h"
#include "runtime/scene/EnvironmentManager.h"

#include <set>

#include <fmt/chrono.h>

namespace zavvo {
namespace {

constexpr std::string_view BuilderVersion = ZAVVO_VERSION;

EnvironmentManager& Scene() {
    return EnvironmentManager::I();
}

template <class Pieces> void WriteAll(JsonWriter& writer, const Pieces& pieces) {
    writer.BeginArray();
    for (const auto* piece : pieces)
        ToJSON(writer, *piece);
    writer.EndArray();
}

void WriteScene(JsonWriter& writer, EnvironmentManager& scene) {
    writer.BeginObject().Key("Scene Name").Text("Default");
    WriteAll(writer.Key("System Objects"),
             std::array{scene.cameraBehavior->ThisObject(), scene.systemBehavior->ThisObject()});
    WriteAll(writer.Key("Scene Objects"), scene.SceneObjects());

    writer.Key("Scene Groups").BeginArray();
    for (const auto& objectClass : scene.Classes().All())
        writer.Text(objectClass.name.View());
    writer.EndArray();

    SerializeEvents(writer.Key("Events"));

    writer.Key("Assets").BeginArray();
    for (const AssetRef& asset : scene.AssetList())
        ToJSON(writer, asset);
    writer.EndArray().EndObject();
}

// Keeps the order of the list but drops repeated ids and sounds whose id holds a hyphen, which
// count as built in: a sound "a-b" is skipped, a sprite "a-b" is kept. An unknown asset type
// throws from `AssetFromJSON`.
std::vector<AssetRef> AssetsToFetch(const Json& listed) {
    std::vector<AssetRef> assets;
    std::set<std::string> ids;
    for (const Json& entry : listed) {
        AssetRef asset = AssetFromJSON(entry);
        const bool builtIn = asset.assetType == AssetRef::AssetType::Sound && asset.UUID.find('-') != std::string::npos;
        if (!builtIn && ids.insert(asset.UUID).second)
            assets.push_back(std::move(asset));
    }
    return assets;
}

} // namespace

SavedStateManager* SavedStateManager::Instance() {
    return FindSceneInstance<SavedStateManager>();
}

void SavedStateManager::SaveState() {
    if (isLoading || !HistoryPort::IsPlugged() || Engine::Current().IsShuttingDown())
        return;
    const EnvironmentManager* scene = EnvironmentManager::Instance();
    if (!scene || scene->Play().IsPlaying() || (!scene->IsEditor() && scene->AddingNewObject()))
        return;
    if (savedStates.Record(SerializeZavvo()))
        ShowHistory();
}

void SavedStateManager::SaveWithDelay() {
    StartTask(SaveAfterPhysicsStep());
}

Task SavedStateManager::SaveAfterPhysicsStep() {
    co_await Wait::PhysicsStep();
    SaveState();
}

// Without the test, `Undo` at index 0 would ask for index 0 - 1, which wraps to the largest
// `size_t`, and `at` would throw.
void SavedStateManager::RestorePreviousState() {
    if (savedStates.CanUndo())
        Restore(savedStates.Undo());
}

void SavedStateManager::RestoreFutureState() {
    if (savedStates.CanRedo())
        Restore(savedStates.Redo());
}

// The mark in the history has already moved when this runs. `isLoading` stops `SaveState` from
// recording the half-built scene, which would also drop the steps that could be redone. The
// leaderboard is removed here because a document without one does not touch it. No assets are
// fetched, so the groups can be rebuilt as soon as `DeserializeZavvo` returns.
void SavedStateManager::Restore(const std::string& document) {
    const ScopedFlag loading(isLoading);
    Scene().ClearScene();
    SavedLeaderboardPort::Get().RemoveLeaderboard();
    DeserializeZavvo(document, false);
    Scene().groupManager.RecreateGroups();
    ShowHistory();
}

void SavedStateManager::ShowHistory() const {
    HistoryPort::Get().SetUndoActive(savedStates.CanUndo());
    HistoryPort::Get().SetRedoActive(savedStates.CanRedo());
}

// The order of members matters to `UndoHistory`, which compares the text between the first comma
// and the last. The timestamp must therefore stay first and hold no comma, and "Event Manager
// Active" must stay last. A member put before the timestamp would make two saves of the same scene
// differ, and one put at the end would be taken for the page.
std::string SavedStateManager::SerializeZavvo() const {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("Modified Timestamp").Text(fmt::format("{:%F %T}Z", fmt::gmtime(DateTime::Now().UnixSeconds())));
    writer.Key("Builder Version").Text(BuilderVersion);
    WriteAll(writer.Key("Global Parameters"), ZGlobalParametersManager::I().GlobalUserParameters());
    if (const ZBehavior* leaderboard = SavedLeaderboardPort::Get().LeaderboardBehavior())
        ToJSON(writer.Key("Leaderboard"), *leaderboard);
    writer.Key("Starting Scene").Text("Default");
    WriteScene(writer.Key("Scenes").BeginArray(), Scene());
    writer.EndArray().Key("Event Manager Active").Bool(HistoryPort::Get().IsEventEditorOpen());
    return writer.EndObject().Take();
}

void SavedStateManager::LoadZavvo(std::string_view savedJson, std::function<void()> loadingCallback) {
    const ScopedFlag loading(isLoading);
    // Keeps a later `OnStart` from resetting the scene and opening another project over this one.
    started = true;
    // Stays false until the document has been read: if reading throws, `AutosaveProject` writes
    // nothing and the stored autosave survives.
    holdsProject = false;
    Scene().ResetScene();
    SavedLeaderboardPort::Get().RemoveLeaderboard();
    // Each load takes a number, and only the newest may finish. If a first load has number 1 and a
    // second starts before its assets are in, `loadCount` is 2 and the first one's callback stops
    // here, without calling `loadingCallback`.
    const auto complete = [self = Handle<SavedStateManager>(this), load = ++loadCount,
                           loadingCallback = std::move(loadingCallback)] {
        if (!self || self->loadCount != load)
            return;
        self->CompleteLoad();
        if (loadingCallback)
            loadingCallback();
    };
    DeserializeZavvo(savedJson, true, complete);
}

// Raises the flag again, since `LoadZavvo` may have returned while assets were on their way. It
// must be down before `SaveState`, which otherwise records nothing. Clearing the history first
// makes the loaded project the editor's state at index 0, so undo cannot lead back into the
// project before it.
void SavedStateManager::CompleteLoad() {
    isLoading = true;
    Scene().groupManager.RecreateGroups();
    Scene().SceneLoaded();
    isLoading = false;
    ResetStates();
    if (Scene().IsEditor())
        SaveState();
}

void SavedStateManager::DeserializeZavvo(std::string_view jsonStr, bool createSpriteAtlas,
                                         std::function<void()> deserializedCallback) {
    const std::optional<Json> document = ParseJson(jsonStr);
    if (!document)
        throw DocumentError("The project is not readable JSON");

    // Global parameters come before the scene, because references to them in scene behaviours are
    // looked up by name while those are read.
    ZGlobalParametersManager::I().InitParams(JsonArray(*document, "Global Parameters"));
    if (const Json& leaderboard = JsonMember(*document, "Leaderboard"); leaderboard.is_object())
        SavedLeaderboardPort::Get().InitParams(leaderboard);
    const Json* scene = FindStartingScene(*document);
    if (!scene)
        throw DocumentError("Scene could not be deserialized");
    ReadScene(*scene);

    const Json& listed = JsonArray(*scene, "Assets");
    const std::vector<AssetRef> assets = createSpriteAtlas ? AssetsToFetch(listed) : std::vector<AssetRef>();
    holdsProject = true;
    HistoryPort::Get().SetEventEditorOpen(JsonBool(*document, "Event Manager Active"));
    if (createSpriteAtlas)
        AssetsCountUpdate(static_cast<int>(listed.size()));
    // `FetchAssets` calls its callback without testing it, and calling an empty `std::function`
    // throws, so a missing one becomes a function that does nothing.
    FetchAssets(
        assets, deserializedCallback ? std::move(deserializedCallback) : [] {});
}

void SavedStateManager::ReadScene(const Json& saved) {
    EnvironmentManager& scene = Scene();
    for (const Json& entry : JsonArray(saved, "System Objects")) {
        const std::string name = JsonText(entry, "Object Name");
        if (name == "System")
            scene.Document().ConfigureSystemObjectFromJSON(entry, *scene.systemBehavior->ThisObject());
        else if (name == "Camera")
            scene.Document().ConfigureSystemObjectFromJSON(entry, *scene.cameraBehavior->ThisObject());
    }
    for (const Json& name : JsonArray(saved, "Scene Groups")) {
        if (name.is_string())
            scene.Classes().AddObjectClass(name.get<std::string>());
    }

    // Every object exists before any behaviour is read, so that references to later objects resolve.
    const Json& entries = JsonArray(saved, "Scene Objects");
    std::vector<Handle<ZSceneObject>> objects;
    for (const Json& entry : entries)
        objects.push_back(&scene.Document().AddObjectToWorldFromJSON(entry));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i])
            scene.Document().AddBehaviorsToObjectFromJSON(*objects[i], entries[i]);
    }

    // Events come last: each phrase finds its subscribed object by name as it is read.
    DeserializeEvents(JsonArray(saved, "Events"));
}

// With nothing to fetch, `done` runs before this returns. Otherwise the callback is expected once
// per asset, and its copies share one counter: with 3 assets it falls to 2, 1 and 0, and `done`
// runs at 0, after the last `AssetReceived`.
void SavedStateManager::FetchAssets(const std::vector<AssetRef>& assets, std::function<void()> done) {
    if (assets.empty())
        return done();
    const auto missing = std::make_shared<std::size_t>(assets.size());
    ProjectPort::Get().FetchAssets(assets, [self = Handle<SavedStateManager>(this), missing, done = std::move(done)] {
        if (!self)
            return;
        self->AssetReceived();
        if (--*missing == 0)
            done();
    });
}

void SavedStateManager::OnStart() {
    if (std::exchange(started, true))
        return;
    Scene().ResetScene();
    holdsProject = true;
    if (!Scene().IsEditor())
        return;
    try {
        OpenInEditor();
    } catch (const std::runtime_error& error) {
        Log::Error("The project could not be opened: {}", error.what());
        HistoryPort::Get().ReportLoadFailure(error.what());
    }
}

void SavedStateManager::OpenInEditor() {
    ProjectPort& session = ProjectPort::Get();
    const bool autosaved = CacheProxy::Exists(AutosaveKey);
    if (autosaved) {
        auto project = CacheProxy::Load<ApiDataZavvo>(AutosaveKey);
        if (CacheProxy::Exists(AutosaveInfoKey))
            project.isRemix = CacheProxy::Load<bool>(AutosaveInfoKey);
        // The files stay until the next autosave replaces them, or the work is left for the feeds: until then they
        // are all that a crash would leave of it.
        session.SetCurrentProject(project);
        openedAutosave = true;
        LoadZavvo(project.data);
    } else if (const std::optional<ApiDataZavvo> project = session.CurrentProject()) {
        LoadZavvo(project->data);
    } else {
        // The empty scene is the state that the first edit is undone to.
        ResetStates();
        SaveState();
    }
}

bool SavedStateManager::AutosaveProject() {
    if (!Scene().IsEditor() || Scene().Play().IsPlaying() || !holdsProject)
        return true;
    ApiDataZavvo project = ProjectPort::Get().CurrentProject().value_or(ApiDataZavvo::Create(ApiDataZavvoHeader()));
    project.data = SerializeZavvo();
    if (project.header)
        HistoryPort::Get().NameProject(*project.header);
    try {
        CacheProxy::Save(project, AutosaveKey);
        CacheProxy::Save(project.isRemix, AutosaveInfoKey);
        return true;
    } catch (const FileError& error) {
        Log::Error("The project could not be autosaved: {}", error.what());
        return false;
    }
}

void SavedStateManager::OnApplicationPause(bool paused) {
    if (paused)
        AutosaveProject();
}

void SavedStateManager::OnApplicationQuit() {
    // `AutosaveProject` writes nothing during play, so play has to stop first for the edited
    // project to be stored.
    if (Scene().IsEditor() && Scene().Play().IsPlaying())
        Scene().Play().Stop();
    AutosaveProject();
}

// Two pairs lead to a warning: "Arduino" on iOS and "Tilt To Move" on the desktop. Each call that
// matches adds a line, so passing the same name twice adds it twice.
void SavedStateManager::CheckWarning(Symbol bname) {
    const Device::Platform platform = Device::Current().platform;
    const bool lacksBoard = platform == Device::Platform::Ios && bname == "Arduino";
    if (!lacksBoard && !(platform == Device::Platform::Desktop && bname == "Tilt To Move"))
        return;
    WarningPort& screen = WarningPort::Get();
    lastWarningString +=
        screen.LocalizedWarning(lacksBoard ? "dsc_warning_arduino" : "dsc_warning_accelerometer") + "\n";
    if (lacksBoard)
        screen.ArduinoWarningUpdate();
}

} // namespace zavvo
