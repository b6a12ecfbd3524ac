#pragma once

#include "editor/ports/LibraryPort.h"
#include "runtime/infra/Singletons.h"
#include "screens/library/LibraryAssetHolder.h"
#include "screens/library/LibraryGroupHolder.h"

namespace zavvo {

class AudioManager;

class WindowManager;

/// The asset library's window: a column of types, a search field and a grid of entries, which `LibraryDrag` carries
/// into the scene. The inspector opens it locked to the types that its button can use.
class LibraryPanel final : public QObject, public LocalSingletonBehaviour<LibraryPanel>, public LibraryPort {
    Q_OBJECT
    Q_PROPERTY(zavvo::LibraryAssetHolder* assetHolder MEMBER assetHolder CONSTANT)
    Q_PROPERTY(zavvo::LibraryGroupHolder* groupHolder MEMBER groupHolder CONSTANT)
    Q_PROPERTY(QObject* backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(QString filter MEMBER filter NOTIFY filterChanged)
    Service<WindowManager> windows;
    Service<AudioManager> audio;

public:
    static constexpr const char* WindowName = "LibraryPanel";

    /// Adds the library to the editor's scene.
    static void Add();

    void OnOpenClick();
    Q_INVOKABLE void OnCloseClick();
    void OnAddBehaviorClick() override { OpenLocked("behavior", {"behavior"}, false); }
    void OnAddEffectClick() override { OpenLocked("effects", {"effects"}, false); }
    void OnAddSoundClick() override { OpenLocked("sfx", {"sfx", "uploads"}, false); }
    void OnSwapImageClick() override { OpenLocked("image", {"shape", "image", "uploads"}, true); }
    void OpenCategoryOnLibraryPanel(const std::string& type, const std::string& category);
    void ReopenAfterDrag();

    /// Searches the type that the grid shows.
    Q_INVOKABLE void OnFilterInputValueChanged(const QString& text);
    Q_INVOKABLE void OnFilterResetClick() { OnFilterInputValueChanged({}); }

    Q_INVOKABLE void OnUploadArtworkClick();
    Q_INVOKABLE void OpenGiphySelector();
    /// Opens one of the user's uploads, a `LibraryEntry`, to be changed or deleted.
    Q_INVOKABLE void EditAsset(const QVariant& entry);

signals:
    void filterChanged();

private:
    void DoAwake() override;
    void DoDestroy() override { Unplug(); }
    void OnFrame() override;
    void OnDisable() override;
    void OpenLibrary() override { OnOpenClick(); }

    void Open(bool dragToPanelMode, bool swapImageMode);
    void OpenLocked(const std::string& type, QStringList usable, bool swapImageMode);
    /// Filters the catalogue by `text`, and shows what is left of a type or a category.
    void Show(const QString& text, const std::string& type, const std::string& category, bool unfold);

    LibraryAssetHolder* assetHolder = new LibraryAssetHolder(this);
    LibraryGroupHolder* groupHolder = new LibraryGroupHolder(*assetHolder, this);
    QObject* backgroundColor = nullptr;
    QString filter;
    /// The types of the lock, and the one that it opens; empty without a lock.
    QStringList lockAssets;
    std::string lockType;
    bool isHasConnection = true;
    bool IsFirstLaunch = true;
    /// The catalogue has changed since it was listed, as it does at signing in.
    bool outdated = false;
};

} // namespace zavvo
