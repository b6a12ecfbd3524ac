#pragma once

#include "platform/graphics/Texture.h"
#include "runtime/infra/Singletons.h"
#include "services/library/LibraryDataCommon.h"
#include "ui/windows/DialogWindow.h"

namespace zavvo {

class WindowManager;

class LibraryUploadArtworkPanel;
class LibraryUploadAudioPanel;
class LibraryUploadBlocker;
class LibraryUploadGifPanel;
class LibraryUploadTab;

/// The window "UploadPanel", where users add their own pictures, sounds and GIFs to the library, and change them.
class LibraryUploadAssetsPanel final : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(int index MEMBER index NOTIFY changed)
    Q_PROPERTY(QObject* tab READ Shown NOTIFY changed)
    Service<WindowManager> windows;

public:
    static constexpr const char* WindowName = "UploadPanel";

    /// Adds this window, its blocker and the sticker search to the editor's scene.
    static void Add();
    static LibraryUploadAssetsPanel& I() {
        return *Handle<LibraryUploadAssetsPanel>(FindSceneInstance<LibraryUploadAssetsPanel>());
    }
    /// Uploads belong to an account. Someone who is signed out is offered the log-in window, and the answer is false.
    static bool RequireUser();

    explicit LibraryUploadAssetsPanel(LibraryUploadBlocker& blocker);

    void OpenPanel();
    /// Opens the tab of the entry's kind on that entry.
    void EditAsset(const LibraryEntry& data);
    void OpenGifTab(std::string rawGif, TexturePtr gifPreview);
    /// Opens the window as it was left.
    void Reopen();
    Q_INVOKABLE void ClosePanel();
    /// Shows a tab, empty: 0 is artwork, 1 sounds and 2 GIFs.
    Q_INVOKABLE void ChangeTab(int value) { ShowTab(value, nullptr); }

    LibraryUploadBlocker& Blocker() const;

signals:
    void changed();

private:
    enum { ArtworkTab, SoundTab, GifTab };

    void OnCreate() override;
    void OnFrame() override;
    void ShowTab(int value, LibraryEntry data);
    LibraryUploadTab& Tab() const;
    QObject* Shown() const;

    Handle<LibraryUploadBlocker> blocker;
    LibraryUploadArtworkPanel* artwork = nullptr;
    LibraryUploadAudioPanel* audio = nullptr;
    LibraryUploadGifPanel* gif = nullptr;
    int index = ArtworkTab;
};

} // namespace zavvo
