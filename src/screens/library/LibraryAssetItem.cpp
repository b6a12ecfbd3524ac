/*
 * Runs a grid cell: its name, its icon, its sound preview and the hold that starts a drag. Init
 * clears the cell and fills it from a new entry, taking the icon by path, from the assets at hand,
 * or through a task that waits for the loading queue. A press starts a second task, which hands
 * the cell to LibraryDrag when the hold is complete. Both tasks are started through LibraryDrag
 * and stopped in Clear.
 */
#include "screens/library/LibraryAssetItem.h"

#include "engine/Time.h"
#include "screens/library/LibraryDrag.h"
#include "services/assets/AssetTypeDeterminer.h"
#include "services/assets/AssetsLoadingQueue.h"
#include "services/assets/AssetsManager.h"

#include <QQuickWindow>

namespace zavvo {

bool LibraryAssetItem::IsLocalized(const LibraryDataCommon& entry) {
    const AssetTypeDeterminer type(entry.assetType);
    return type.IsBehavior() || type.IsEffect() || type.IsGuiElement();
}

namespace {

constexpr float HoldSeconds = 0.15f;
constexpr float IconPollSeconds = 0.2f;
constexpr const char* SoundIcon = "Textures Imported/Behaviors/b_sound";

/// Those that have asked for their icons. Several may wait for one, as the cells of an old list and a new one do.
std::vector<const LibraryAssetItem*> askingCells;

} // namespace

void LibraryAssetItem::Init(LibraryEntry entry) {
    // Setting the same entry again keeps the icon, or the load in progress.
    if (entry == data)
        return;
    // This must come before `data` is replaced, because Clear withdraws the icon request by the
    // old entry's id.
    Clear();
    data = std::move(entry);
    OnPointerUp();
    if (!data || !LibraryDrag::Inited()) {
        audioPreviewer->SetData(nullptr);
        emit changed();
        return;
    }

    const AssetTypeDeterminer assetType(data->assetType);
    name = QString::fromStdString(data->name);
    localized = IsLocalized(*data);
    audioPreviewer->SetData(assetType.IsAudio() ? data : nullptr);

    // An address such as one beginning with "https" counts as served and its picture is fetched;
    // other text is taken as a path in the icon table, unless the entry is a sound or a GIF.
    const bool served = data->iconUrl.find("http") != std::string::npos;
    if (served || assetType.IsGif()) {
        const AssetGroup group = served ? AssetGroup::ImagePreview : AssetGroup::Gif;
        // The drag's node stays active while the library is closed, so icons go on arriving.
        if (!FindIcon(group))
            iconRoutine = LibraryDrag::I().StartTask(LoadIcon(group));
    } else {
        iconPath = assetType.IsAudio() ? SoundIcon : QString::fromStdString(data->iconUrl);
        isInited = true;
    }
    // Sent even if the icon is still to come, so that the name shows at once. LoadIcon sends it
    // again with the picture.
    emit changed();
}

void LibraryAssetItem::Clear() {
    // The cell leaves the list first, so that the search below finds only other cells. The request
    // is withdrawn only if none of them has the same id.
    std::erase(askingCells, this);
    const auto wantsTheSame = [&](const LibraryAssetItem* other) { return other->data->id == data->id; };
    // The running task also vouches for `data`: an empty cell has no such task, so its null entry
    // isn't read. The queue is checked because the destructor comes through here too.
    if (iconRoutine.IsRunning() && AssetsLoadingQueue::Inited() && std::ranges::none_of(askingCells, wantsTheSame))
        AssetsLoadingQueue::I().DelAssetDataFromQueue(data->id, AssetGroup::ImagePreview);
    iconRoutine.Stop();
    pressRoutine.Stop();
    name.clear();
    iconPath.clear();
    iconImage = nullptr;
    isInited = false;
}

bool LibraryAssetItem::FindIcon(AssetGroup group) {
    const AssetDataPtr record = AssetsManager::I().GetAssetData(data->id, group);
    // A record that has no texture counts as not found, so LoadIcon goes on waiting.
    iconImage = record ? record->texture2D : nullptr;
    isInited = iconImage != nullptr;
    return isInited;
}

Task LibraryAssetItem::LoadIcon(AssetGroup group) {
    askingCells.push_back(this);
    AssetsLoadingQueue::I().AddAssetDataToQueue(data->id, group, false);
    // The queue is asked once, and the assets are then polled. There is no limit on the wait: it
    // ends when a texture turns up or Clear stops the task.
    while (!FindIcon(group))
        co_await Wait::Seconds(IconPollSeconds);
    emit changed();
}

void LibraryAssetItem::SetSelectState(bool select) {
    selected = select;
    emit pressChanged();
}

void LibraryAssetItem::OnPointerDown(QQuickItem* item, QPointF point) {
    // A cell can't be picked up before its icon is ready, nor while another entry is being
    // carried.
    if (!isInited || pressRoutine.IsRunning() || !LibraryDrag::Inited() || LibraryDrag::I().IsDragging())
        return;
    // The pointer is followed from the press itself, so its position is known by the time the hold
    // completes.
    LibraryDrag::I().Pointer().Follow(*item->window(), item->mapToScene(point));
    pressRoutine = LibraryDrag::I().StartTask(CheckPressedState());
}

void LibraryAssetItem::OnPointerUp() {
    pressRoutine.Stop();
    progress = 0;
    emit pressChanged();
}

Task LibraryAssetItem::CheckPressedState() {
    for (float remaining = HoldSeconds; remaining >= 0;) {
        remaining -= Time::UnscaledDelta();
        // With frames of 0.06 s, the first leaves 0.09 s and gives 0.4, the second leaves 0.03 s
        // and gives 0.8. The loop ends once the remaining time falls below zero.
        progress = 1 - remaining / HoldSeconds;
        emit pressChanged();
        co_await Wait::NextFrame();
    }
    // No signal is needed here, since AssetItemSelected emits pressChanged through the cell
    // whether or not it picks the entry up.
    progress = 0;
    LibraryDrag::I().AssetItemSelected(*this);
}

} // namespace zavvo
