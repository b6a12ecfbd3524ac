/*
 * Checks whether a project can be exported, then copies its text, assets, colliders and settings
 * into a folder laid out with "Assets" and "ProjectSettings". CheckBanList only reports, and
 * Export does not call it, so the caller has to ask first. Export waits for the folder picker and
 * then runs ExportAssets, whose steps fail one by one: a file that cannot be copied is logged and
 * the rest still go.
 */
#include "editor/project/ProjectExport.h"

#include "editor/project/CollidersSerializer.h"
#include "hardware/board/ZArduinoBehavior.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/system/Desktop.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "runtime/events/EventManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/EnvironmentManager.h"
#include "services/assets/LocalAssetCache.h"
#include "services/audio/AudioManager.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/localization/Localization.h"

namespace zavvo::ProjectExport {
namespace {

namespace fs = std::filesystem;

constexpr const char* PackageFile = "NubiPackage.stagepack";

// Throws when the source cannot be read, so that the step which called it counts as failed.
void Copy(const fs::path& source, const fs::path& target) {
    const std::optional<std::string> bytes = Files::Read(source);
    if (!bytes)
        throw FileError(source.string() + " cannot be read");
    Files::Write(target, *bytes);
}

void CopyAsset(const AssetRef& asset, const fs::path& resources) {
    const std::string& id = asset.UUID;
    // The id becomes part of a path, so one that is no plain file name is passed over. That does
    // not count as a failure.
    if (!Files::IsSafeName(id))
        return;
    const auto cached = [&](AssetGroup group, std::string_view extension) {
        return AssetPathMaker::MakePath(id, group, extension).value();
    };
    if (asset.assetType == AssetRef::AssetType::Sprite) {
        Copy(cached(AssetGroup::ImageFull, ".png"), resources / "Sprites" / (id + ".png"));
    } else if (asset.assetType == AssetRef::AssetType::Gif) {
        Copy(cached(AssetGroup::Gif, ".gif"), resources / "Gifs" / (id + ".bytes"));
    } else if (!AudioManager::I().GetSoundById(id)) { // Built-in sounds have no file in the cache.
        // Without a .wav the sound is taken to be an .ogg, and if that is missing too, Copy
        // throws.
        const char* extension = Files::Exists(cached(AssetGroup::Audio, ".wav")) ? ".wav" : ".ogg";
        Copy(cached(AssetGroup::Audio, extension), resources / "Sfx" / (id + extension));
    }
}

/// False when anything had to be left out.
bool ExportAssets(const EnvironmentManager& scene, const std::string& document, const fs::path& dir) {
    bool complete = true;
    // Runs one step and turns an exception into a log entry and an incomplete export, so that
    // later steps still get their turn.
    const auto attempt = [&](const auto& write) {
        try {
            write();
        } catch (const std::exception& error) {
            Log::Error("The export is incomplete: {}", error.what());
            complete = false;
        }
    };

    const fs::path resources = dir / "Assets" / "Resources";
    attempt([&] {
        for (const char* folder : {"Sprites", "Sfx", "Gifs"})
            fs::create_directories(resources / folder);
    });
    // The files below have nowhere to go without these folders.
    if (!complete)
        return false;

    std::vector<AssetRef> assets = scene.AssetList();
    // The background image is a property of the system behaviour, and from here on it is copied
    // like any other sprite.
    assets.push_back({scene.systemBehavior->Get("BackgroundImageUUID").ToText(), AssetRef::AssetType::Sprite});
    for (const AssetRef& asset : assets)
        attempt([&] { CopyAsset(asset, resources); });

    attempt([&] {
        const fs::path settings = Paths::Share() / "ExportSettings";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(settings)) {
            // Keeps the subfolders: "ExportSettings/a/b.txt" lands in "ProjectSettings/a/b.txt".
            if (entry.is_regular_file())
                Copy(entry.path(), dir / "ProjectSettings" / entry.path().lexically_relative(settings));
        }
    });
    attempt([&] { Copy(Paths::Share() / PackageFile, dir / "Assets" / PackageFile); });
    attempt([&] { Files::Write(resources / "project.txt", document); });
    attempt([&] { Files::Write(resources / "colliders.txt", CollidersSerializer::Serialize(scene.SceneObjects())); });
    return complete;
}

// Looks through the actions of one sentence. Blocks that are not phrases, and phrases that are not
// valid, do not count.
bool LoadsAnotherProject(const std::shared_ptr<EventSentence>& sentence) {
    return std::ranges::any_of(sentence->actions, [](const auto& block) {
        const EventBlockPhrase* phrase = block->AsPhrase();
        return phrase && phrase->IsValid() &&
               (phrase->methodName == "LoadScene" || phrase->methodName == "LoadCommunityScene");
    });
}

} // namespace

// The board is looked for first, so a project with both obstacles gets that reason. `reason` is
// cleared on entry, and the result is simply whether it stayed empty.
bool CheckBanList(std::string& reason) {
    const auto isBoard = [](const Handle<ZObject>& object) {
        return object && object->GetBehaviorByClassName(ZArduinoBehavior::Declaration.className);
    };
    reason.clear();
    if (std::ranges::any_of(EnvironmentManager::I().ObjectList(), isBoard))
        reason = "dsc_export_stop_arduino";
    else if (std::ranges::any_of(EventManager::I().Events(), LoadsAnotherProject))
        reason = "dsc_export_stop_scene";
    return reason.empty();
}

void Export(const ApiDataZavvo& project) {
    const Desktop::Picker picker{.kind = Desktop::Picker::Kind::Folder,
                                 .title = Localization::GetString("lbl_export_dir"),
                                 .startFolder = Paths::Documents()};
    // The scene may be gone by the time a folder is chosen, hence the handle. The project's text
    // is copied now, while assets and colliders are read from the scene after the choice.
    // Cancelling ends the export without a message.
    const Handle<EnvironmentManager> scene(EnvironmentManager::Instance());
    Desktop::Pick(picker, [scene, document = project.data](const std::optional<fs::path>& dir) {
        if (!scene || !dir)
            return;
        if (ExportAssets(*scene, document, *dir))
            MessagePanel::Show("lbl_export_success", "dsc_export_success");
        else
            MessagePanel::Show("lbl_oops", "dsc_export_failed");
    });
}

} // namespace zavvo::ProjectExport
