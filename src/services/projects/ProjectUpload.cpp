#include "services/projects/ProjectUpload.h"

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

void SaveZavvoInternal(const UploadPtr& upload, const std::string& key) {
    const auto finish = [upload](const std::string& reply) {
        std::optional<ApiDataZavvo> saved = ApiDataZavvo::Create(ParseJson(reply).value_or(Json()));
        if (!saved || !saved->header || !IsWhatWasSent(*saved, *upload))
            return upload->done(std::nullopt);
        saved->data = upload->project.data;
        upload->done(std::move(saved));
    };
    const auto reply = [upload, key, usual = OnSuccess(upload, finish)](HttpRequest& request,
                                                                        const HttpResponse* response) {
        // A project that was deleted elsewhere while it was being edited here could otherwise never be saved again;
        // one that was saved elsewhere meanwhile keeps that save, and this one becomes a project of its own.
        const int status = response ? response->status : 0;
        if ((status == 404 || status == 409) && std::exchange(upload->overwrite, false)) {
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

} // namespace

// The requests go round the queue, which forgets what is under way when a screen changes.
void UploadProject(ApiDataZavvo project, bool overwrite, std::function<void(std::optional<ApiDataZavvo>)> done,
                   std::function<void(const std::string& coverUrl)> coverStored,
                   std::function<void(bool savedElsewhere, const std::string& coverUrl)> madeNew,
                   std::function<void()> serverFull) {
    const auto upload = std::make_shared<Upload>(std::move(project), overwrite, std::move(done), std::move(coverStored),
                                                 std::move(madeNew), std::move(serverFull));
    if (upload->project.header.value().Bitmap.empty())
        return SaveZavvoInternal(upload, {});
    const auto next = [upload](const std::string& reply) { UploadScreenshot(upload, reply); };
    HttpClient::Send(ApiRequest::GetUploadPolicy(OnSuccess(upload, next), "png"));
}

} // namespace zavvo
