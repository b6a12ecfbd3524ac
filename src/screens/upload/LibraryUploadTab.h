#pragma once

#include "engine/scene/Object.h"
#include "platform/graphics/Texture.h"
#include "platform/net/HttpRequest.h"
#include "services/assets/AssetData.h"
#include "services/library/LibraryDataCommon.h"

#include <filesystem>

#include <QObject>
#include <QVariant>

namespace zavvo {

class LibraryUploadAssetsPanel;
class BaseEnvironmentManager;

/// What the three tabs of the upload window share: the asset that is being made or changed, and the chain of requests
/// that stores its files, writes its record and reloads the library.
class LibraryUploadTab : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER nameInput NOTIFY changed)
    Q_PROPERTY(bool isNew READ IsNew NOTIFY changed)
    Q_PROPERTY(bool hasFile READ HasFile NOTIFY changed)
    Q_PROPERTY(QVariant picture READ Picture NOTIFY changed)

public:
    explicit LibraryUploadTab(LibraryUploadAssetsPanel& panel);

    /// Starts empty, for a new asset, or on an entry that is to be changed.
    void Show(LibraryEntry data = nullptr);

    bool IsNew() const { return !currData; }
    bool HasFile() const { return currData || !picked.empty(); }
    QVariant Picture() const { return QVariant::fromValue(tex); }

    Q_INVOKABLE void OnButtonFinishClick();
    Q_INVOKABLE void OnButtonDeleteClick();

signals:
    void changed();

protected:
    struct File {
        std::string bytes;
        std::string extension;
        std::string contentType;
        bool isThumbnail = false;
    };

    /// Sets the tab's own controls for `currData`, which is null for a new asset.
    virtual void Reset() {}
    /// The groups in which the device keeps such an asset. The first is the one to show or play.
    virtual std::vector<AssetGroup> Groups() const = 0;
    virtual void ShowStored(const AssetData& asset) { tex = asset.texture2D; }
    /// What to upload for the pick, in order.
    virtual std::vector<File> FilesToUpload() const = 0;
    virtual std::string AssetType() const = 0;
    /// The window that asks before the asset is deleted.
    virtual const char* DeleteWindow() const = 0;
    virtual void RemoveUses(BaseEnvironmentManager& scene, const std::string& id) const = 0;
    virtual void ShowInLibrary() const = 0;

    /// Opens the picker in the folder that the setting `folderKey` remembers.
    void Browse(const char* titleKey, std::vector<std::string> extensions, const char* folderKey,
                std::function<void(const std::filesystem::path&)> load);
    /// Takes a file that has proved to be what it should.
    void Keep(std::string bytes, const std::string& name);
    void ForgetPick();
    static void Refuse(const std::string& messageKey);

    LibraryUploadAssetsPanel& panel;
    LibraryEntry currData;
    /// The file picked since the tab was shown; empty while the asset keeps its own.
    std::string picked;
    TexturePtr tex;

private:
    /// Once only: a request that was sent again by itself could make a second asset.
    HttpRequest::Callback OnSuccess(std::function<void(const std::string& reply)> next);
    void UploadNext();
    void UploadAsset(const std::string& policyReply);
    void WriteRecord();
    void OnButtonConfirmDeleteClick();
    void ForgetCopies() const;
    void ReloadLibrary();
    void Fail();

    QString nameInput;
    std::string pickedName;
    /// The files of the pick that storage does not hold yet.
    std::vector<File> waiting;
    /// A chain of this pick has begun and not yet written its record.
    bool unfinished = false;
    std::string currUrl;
    std::optional<std::string> currThumbUrl;
    /// Counts the showings, so that a late picture or sound stays out of the next.
    int showing = 0;
    bool busy = false;
    Object subscriber;
};

} // namespace zavvo
