/*
 * Carries one asset from the server or the disk to everyone who awaits it. A load by id reads the
 * metadata first and downloads only if the cached file will not do; a load by address starts at
 * the cache or the download. Send passes each reply to the reader method it was given. A load
 * finishes in End, while a request that failed but may be resent goes through Disappoint, which
 * keeps the callbacks for a late success.
 */
#include "services/assets/AssetLoad.h"

#include "engine/scene/Guarded.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/assets/AssetLoaderException.h"
#include "services/assets/LocalAssetCache.h"

namespace zavvo {
namespace {

namespace fs = std::filesystem;

// Each callback has its own guard, so that trouble in one does not keep the answer from the next.
void Tell(const std::vector<AssetCallback>& callbacks, const AssetDataPtr& answer) {
    for (const AssetCallback& callback : callbacks)
        Guarded("An asset's callback", [&] { callback(answer); });
}

} // namespace

void AssetLoad::LoadById() {
    const bool online = ConnectionProxy::IsOnline();
    if (!online && MakeDo())
        return End(asset);
    Send(ApiRequest::ZavvoAsset({}, asset->id), &AssetLoad::ReadMetadata);
    // The request stays queued, but those who wait hear at once that there is no data. If Send has
    // already told them, the list is empty and nobody hears twice.
    if (!online)
        Disappoint();
}

void AssetLoad::LoadByUrl(bool useCache, bool needToSaveLocal) {
    shouldCache = needToSaveLocal;
    if (useCache && TryFile(CachedFile()))
        End(asset);
    else
        Download();
}

void AssetLoad::LoadFromFolders(std::span<const fs::path> folders) {
    for (const fs::path& folder : folders) {
        for (const std::string_view extension : Extensions()) {
            // After the first file that decodes, IsLoaded skips the rest: an earlier folder wins,
            // and within it an earlier extension.
            if (!asset->IsLoaded() && Files::IsSafeName(asset->id))
                TryFile((folder / asset->id).concat(extension));
        }
    }
    End(asset->IsLoaded() ? asset : nullptr);
}

void AssetLoad::Await(AssetCallback callback) {
    // An empty callback becomes one that does nothing, so Tell can call every entry and Poll still
    // sees that someone waits.
    waiting.push_back(callback ? std::move(callback) : [](const AssetDataPtr&) {});
}

void AssetLoad::Poll() {
    if (ended)
        return;
    // The queue has dropped the request, so no reply will come. A load that was never started
    // looks the same, so start it before the first Poll.
    if (ticket.expired())
        GiveUp();
    else if (!waiting.empty() && !ConnectionProxy::IsOnline())
        RequestFailed();
    else if (!waiting.empty() && std::exchange(awaitsResend, false))
        RequestQueue::I().Send();
}

void AssetLoad::Send(const HttpRequestPtr& request, ReplyReader read) {
    // Once this method returns, only the request's callback holds this, so the ticket expires
    // together with the request.
    const auto held = std::make_shared<bool>();
    ticket = held;
    awaitsResend = false;
    // The weak pointer keeps a queued request from prolonging the load's life. It needs the load
    // to be owned by a shared_ptr; otherwise replies would be ignored.
    request->callback = [weak = weak_from_this(), held, read](HttpRequest&, const HttpResponse* response) {
        const std::shared_ptr<AssetLoad> load = weak.lock();
        if (!load || load->ended)
            return;
        if (response && response->IsSuccess())
            std::invoke(read, *load, response->body);
        else
            load->RequestFailed();
    };
    // With something to fall back on, a failure ends the load. Otherwise every cached asset that is used offline would
    // be asked for again with each later request.
    RequestQueue::I().AddRequest(request, !asset->IsLoaded() && !CachedFile());
    RequestQueue::I().Send();
}

void AssetLoad::ReadMetadata(const std::string& reply) {
    const Json list = ParseJson(reply).value_or(Json());
    // Some networks answer every request with a page of their own, which says nothing about the asset.
    if (!JsonMember(list, "objects").is_array())
        return GiveUp();
    // The server does not know the asset, so the answer is null even if an old copy is cached.
    if (JsonArray(list, "objects").empty())
        return End(nullptr);

    const Json& record = JsonArray(list, "objects").front();
    const std::optional<DateTime> updated = DateTime::Parse(JsonText(record, "updated_at"));
    const std::optional<fs::path> file = CachedFile();
    // For an asset changed at 10:00, a file written at 10:05 is used, and one written at 09:55 or
    // at 10:00 exactly is downloaded again. So is one whose change date cannot be read.
    if (updated && file && *updated < Files::LastWritten(*file) && MakeDo())
        return End(asset);

    // A thumbnail's address is in the record itself; for other groups it is inside "payload", a
    // string that holds JSON and needs parsing again.
    asset->url = asset->group == AssetGroup::ImagePreview
                     ? JsonText(record, "image_url")
                     : JsonText(ParseJson(JsonText(record, "payload")).value_or(Json()), "texture_url");
    if (asset->url.empty())
        End(nullptr);
    else
        Download();
}

void AssetLoad::Download() {
    if (!Url::IsWeb(asset->url))
        return GiveUp();
    Send(std::make_shared<HttpRequest>(HttpRequest{.url = asset->url, .disableCache = true}), &AssetLoad::ReadDownload);
}

void AssetLoad::ReadDownload(const std::string& bytes) {
    // Decoding comes first, so that bytes which are not a usable asset never reach the cache.
    if (!TryDecode(bytes))
        return GiveUp();
    if (shouldCache)
        Guarded("The asset cache", [&] { Store(bytes); });
    End(asset);
}

std::optional<fs::path> AssetLoad::CachedFile() const {
    return LocalAssetCache::FindAsset(*asset, Extensions());
}

bool AssetLoad::TryDecode(const std::string& bytes) {
    try {
        Decode(bytes);
        return true;
    } catch (const AssetLoaderException& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

bool AssetLoad::TryFile(const std::optional<fs::path>& file) {
    const std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
    return bytes && TryDecode(*bytes);
}

void AssetLoad::RequestFailed() {
    if (MakeDo())
        return End(asset);
    // Lets Poll send the queue again, once, when the device is online and someone new is waiting.
    awaitsResend = true;
    Disappoint();
}

void AssetLoad::Disappoint() {
    // The list is emptied before anyone is told, so a callback that awaits again joins the next
    // round instead of this one.
    const std::vector<AssetCallback> told = std::exchange(waiting, {});
    disappointed.insert(disappointed.end(), told.begin(), told.end());
    Tell(told, asset);
}

void AssetLoad::GiveUp() {
    // The result does not matter here: the record goes out either way, and IsLoaded tells the
    // receivers whether it has data.
    MakeDo();
    End(asset);
}

void AssetLoad::End(const AssetDataPtr& answer) {
    // Set before the callbacks run, so that a Poll or late reply during them does nothing.
    ended = true;
    // Those already told of a failure hear again only if there is data now; a second failure
    // reaches only those still waiting.
    if (answer && asset->IsLoaded())
        Tell(std::exchange(disappointed, {}), answer);
    Tell(std::exchange(waiting, {}), answer);
}

} // namespace zavvo
