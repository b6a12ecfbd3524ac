#pragma once

#include "runtime/infra/Singletons.h"
#include "screens/library/HeldPointer.h"
#include "services/library/LibraryDataCommon.h"

namespace zavvo {

class AudioManager;

class WindowManager;

class LibraryAssetItem;
class LibrarySelectedItem;
class ZSceneObject;

/// Carries an entry from the library into the scene. The library closes for as long as that takes.
class LibraryDrag final : public LocalSingletonBehaviour<LibraryDrag> {
    Service<WindowManager> windows;
    Service<AudioManager> audio;

public:
    HeldPointer& Pointer() { return pointer; }
    bool IsDragging() const { return currData != nullptr; }
    /// Picks the cell's entry up, at the pointer that holds it.
    void AssetItemSelected(LibraryAssetItem& item);

    /// A behaviour, an effect or a sound goes to the selected object, wherever it is dropped.
    bool dragToPanelMode = false;
    /// A picture replaces the inspected object's own.
    bool swapImageMode = false;

private:
    void DoAwake() override;
    void FollowPointer();
    /// The topmost placed object, or the owner of its group.
    ZSceneObject* PointerOverObject() const;
    void CheckHighlight();
    void End(bool released);
    void AssetItemDropped(const LibraryDataCommon& data);

    HeldPointer pointer;
    Handle<LibrarySelectedItem> selectedItem;
    LibraryEntry currData;
    QPointer<LibraryAssetItem> currItem;
};

} // namespace zavvo
