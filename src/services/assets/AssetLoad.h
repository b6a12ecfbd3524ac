#pragma once

#include "platform/net/HttpRequest.h"
#include "services/assets/AssetData.h"

#include <span>

namespace zavvo {

/// One load of one record, shared by everyone who asks for it meanwhile. The road from the server, through the disk
/// cache, is the same for every kind of asset; a derived class knows the kind's files.
class AssetLoad : public std::enable_shared_from_this<AssetLoad> {
public:
    explicit AssetLoad(AssetDataPtr asset) : asset(std::move(asset)) {}
    virtual ~AssetLoad() = default;

    /// Asks the server when the asset last changed, and downloads it unless the cached file is newer.
    void LoadById();
    /// From the record's address, or from the cache whenever `useCache` is set and the file is there.
    void LoadByUrl(bool useCache, bool needToSaveLocal);
    /// From the first of these folders that has a file named after the id.
    void LoadFromFolders(std::span<const std::filesystem::path> folders);

    const AssetDataPtr& Asset() const { return asset; }
    /// A request is under way, or has failed and waits in the request queue.
    bool IsAlive() const { return !ended && !ticket.expired(); }
    bool HasEnded() const { return ended; }
    void Await(AssetCallback callback);
    /// Once a frame.
    void Poll();
    /// Those who were told of a failure will not hear of a late success.
    void ForgetDisappointed() { disappointed.clear(); }

protected:
    /// Those of the kind's files, in order of preference.
    virtual std::span<const std::string_view> Extensions() const = 0;
    /// Fills the record, or throws `AssetLoaderException` and leaves it as it was.
    virtual void Decode(const std::string& bytes) = 0;
    /// Writes a file that `Decode` has accepted to the cache.
    virtual void Store(const std::string& bytes) const = 0;

    const AssetDataPtr asset;

private:
    using ReplyReader = void (AssetLoad::*)(const std::string& body);

    void Send(const HttpRequestPtr& request, ReplyReader read);
    void ReadMetadata(const std::string& reply);
    void Download();
    void ReadDownload(const std::string& bytes);

    std::optional<std::filesystem::path> CachedFile() const;
    bool TryDecode(const std::string& bytes);
    bool TryFile(const std::optional<std::filesystem::path>& file);
    /// Whether the record has data, from before or now from the cache, however old.
    bool MakeDo() { return asset->IsLoaded() || TryFile(CachedFile()); }

    void RequestFailed();
    void Disappoint();
    void GiveUp();
    void End(const AssetDataPtr& answer);

    std::vector<AssetCallback> waiting;
    std::vector<AssetCallback> disappointed;
    /// Lives as long as the request queue holds the request, which it may drop without a word.
    std::weak_ptr<void> ticket;
    bool shouldCache = true;
    bool awaitsResend = false;
    bool ended = false;
};

} // namespace zavvo
