#include "services/projects/ProjectUpload.h"

#include "engine/scene/Guarded.h"
#include "platform/Md5.h"
#include "platform/net/HttpClient.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiPolicyData.h"
#include "services/projects/DeviceProjects.h"

#include <utility>

namespace zavvo {
namespace {

struct Upload {
    ApiDataZavvo project;
    bool overwrite;
    std::function<void(std::optional<ApiDataZavvo>)> done;
    std::function<void(const std::string&)> coverStored;
    std::function<void(bool, const std::string&)> madeNew;
    std::function<void()> serverFull;
    /// The version that the work was made to here, which the version sent may be later than.
    std::int64_t madeTo = 0;
};
using UploadPtr = std::shared_ptr<Upload>;

HttpRequest::Callback OnSuccess(const UploadPtr& upload, std::function<void(const std::string& reply)> next) {
    return [upload, next = std::move(next)](HttpRequest&, const HttpResponse* response) {
        if (response && response->IsSuccess())
            return next(response->body);
        if (response && response->status == 507 && upload->serverFull)
            upload->serverFull();
        upload->done(std::nullopt);
    };
}

/// The file that the address of a cover names, whatever the origin that the server gives it.
std::string_view FileOf(std::string_view address) {
    return address.substr(address.rfind('/') + 1);
}

/// Whether the reply is the project that was sent: the same one, at a later version, when it was overwritten, and
/// otherwise a new one of the user's with the name it was given; with the document sent, when it holds one. Anything
/// else is no answer, and changes no file.
bool IsWhatWasSent(const ApiDataZavvo& saved, const Upload& upload) {
    const ApiDataZavvoHeader& sent = upload.project.header.value();
    const ApiDataZavvoHeader& reply = saved.header.value();
    if (!saved.data.empty() && saved.data != upload.project.data)
        return false;
    if (upload.overwrite)
        return reply.Url == sent.Url && reply.Timestamp > sent.Timestamp;
    const std::string& user = sent.UserHref.empty() ? UserData::I().UserHref() : sent.UserHref;
    return DeviceProjects::IsOnServer(reply.Url) && reply.Url != sent.Url && reply.UserHref == user &&
           reply.Name == sent.Name;
}

/// Whether the reply bears the cover that was sent, which a save that takes one has anew: neither another project of
/// the same name nor this one as saved elsewhere has it.
bool HasTheCoverSent(const ApiDataZavvo& saved, const Upload& upload, const std::string& key) {
    const ApiDataZavvoHeader& sent = upload.project.header.value();
    const std::string_view cover = sent.ImageUrl.empty() ? FileOf(key) : FileOf(sent.ImageUrl);
    return cover.empty() || FileOf(saved.header->ImageUrl) == cover;
}

void SaveZavvoInternal(const UploadPtr& upload, const std::string& key) {
    const auto finish = [upload, key](const std::string& reply) {
        std::optional<ApiDataZavvo> saved = ApiDataZavvo::Create(ParseJson(reply).value_or(Json()));
        if (!saved || !saved->header || !IsWhatWasSent(*saved, *upload))
            return upload->done(std::nullopt);
        saved->data = upload->project.data;
        if (HasTheCoverSent(*saved, *upload, key))
            return upload->done(std::move(saved));
        if (!upload->overwrite)
            return upload->done(std::nullopt);
        // A server that held the document already, as after a save whose answer was lost, keeps the cover that it
        // has: its copy at that version tells such an answer from one that is not this save's.
        const auto compare = [upload, saved](HttpRequest&, const HttpResponse* response) {
            const std::optional<ApiDataZavvo> onServer =
                response && response->IsSuccess() ? ApiDataZavvo::CreateFirst(response->body) : std::nullopt;
            const bool holdsIt = onServer && onServer->header && onServer->header->Url == saved->header->Url &&
                                 onServer->header->Timestamp == saved->header->Timestamp &&
                                 onServer->data == saved->data;
            upload->done(holdsIt ? saved : std::nullopt);
        };
        HttpClient::Send(ApiRequest::ZavvoData(compare, saved->header->Url));
    };
    // So that a save whose answer is lost is known for this device's own when the server holds it. The record stays
    // after the answer: until the version that the answer gives has been kept where the work is, a kill would take
    // the next save for one from elsewhere, and a save made to that version passes the record by.
    if (upload->overwrite)
        Guarded("Keeping the save that is under way", [&] {
            DeviceProjects::StoreUnansweredSave(upload->project.header->Url, upload->madeTo, upload->project.data);
        });
    const auto reply = [upload, key, usual = OnSuccess(upload, finish)](HttpRequest& request,
                                                                        const HttpResponse* response) {
        // A project that was deleted elsewhere while it was being edited here could otherwise never be saved again;
        // one that was saved elsewhere meanwhile keeps that save, and this one becomes a project of its own.
        const int status = response ? response->status : 0;
        if ((status == 404 || status == 409) && std::exchange(upload->overwrite, false)) {
            Guarded("Forgetting a save that is refused",
                    [&] { DeviceProjects::ForgetUnansweredSaves(upload->project.header->Url); });
            if (upload->madeNew) {
                const std::string& cover = upload->project.header->ImageUrl;
                upload->madeNew(status == 409, cover.empty() ? ApiConsts::AwsUrl() + key : cover);
            }
            return SaveZavvoInternal(upload, key);
        }
        usual(request, response);
    };
    HttpClient::Send(ApiRequest::SaveZavvo(reply, upload->project, key, upload->overwrite));
}

void UploadScreenshot(const UploadPtr& upload, const std::string& policyReply) {
    const std::optional<ApiPolicyData> policy = ApiPolicyData::CreateFirst(policyReply);
    if (!policy)
        return upload->done(std::nullopt);
    upload->project.header->ImageUrl.clear();
    const auto save = [upload, key = policy->key](const std::string&) {
        if (upload->coverStored)
            upload->coverStored(ApiConsts::AwsUrl() + key);
        SaveZavvoInternal(upload, key);
    };
    HttpClient::Send(ApiRequest::UploadScreenshot(OnSuccess(upload, save), upload->project, *policy));
}

/// Sends the upload. A save of a project on the server whose answer never came may have reached it all the same, and
/// the server then holds a version that this one was not made to: when that version holds just what such a save sent,
/// this one was made from it, as the work went on here.
void Send(const UploadPtr& upload) {
    const auto send = [upload] {
        if (upload->project.header.value().Bitmap.empty())
            return SaveZavvoInternal(upload, {});
        const auto next = [upload](const std::string& reply) { UploadScreenshot(upload, reply); };
        HttpClient::Send(ApiRequest::GetUploadPolicy(OnSuccess(upload, next), "png"));
    };
    const ApiDataZavvoHeader& header = upload->project.header.value();
    upload->madeTo = header.Timestamp;
    std::optional<DeviceProjects::UnansweredSaves> unanswered;
    if (upload->overwrite)
        unanswered = DeviceProjects::UnansweredSavesOf(header.Url);
    // The same save once more needs no look: the server holds it already, or still the version that it was made to.
    if (!unanswered || unanswered->madeTo != header.Timestamp ||
        unanswered->digests == std::vector{Md5::Digest(upload->project.data)})
        return send();
    const auto compare = [upload, unanswered, send](HttpRequest&, const HttpResponse* response) {
        std::optional<ApiDataZavvo> onServer;
        if (response && response->IsSuccess())
            onServer = ApiDataZavvo::CreateFirst(response->body);
        if (onServer && onServer->header && unanswered->Sent(onServer->data))
            upload->project.header->Timestamp = onServer->header->Timestamp;
        send();
    };
    HttpClient::Send(ApiRequest::ZavvoData(compare, header.Url));
}

} // namespace

// The requests go round the queue, which forgets what is under way when a screen changes.
void UploadProject(ApiDataZavvo project, bool overwrite, std::function<void(std::optional<ApiDataZavvo>)> done,
                   std::function<void(const std::string& coverUrl)> coverStored,
                   std::function<void(bool savedElsewhere, const std::string& coverUrl)> madeNew,
                   std::function<void()> serverFull) {
    Send(std::make_shared<Upload>(std::move(project), overwrite, std::move(done), std::move(coverStored),
                                  std::move(madeNew), std::move(serverFull)));
}

} // namespace zavvo
