/*
 * Sends requests to a server and turns the replies into Answer values. Get, Delete and Post report
 * what came back, even an error status, so a test can examine refusals. The helpers built on them,
 * such as SignUp, Save and Upload, pass replies through Succeeded and throw when a step is
 * refused. Connect has to run first, since there is no HTTP client before it.
 */
#include "TestClient.h"

#include "server/Crypto.h"
#include "server/Text.h"

#include <algorithm>

namespace zavvo::server {
namespace {

// A failed connection gives a default Answer with status 0 instead of an exception.
Answer Read(const httplib::Result& result) {
    return result ? Answer{result->status, result->body, result->get_header_value("Content-Type")} : Answer();
}

// The exception carries the status and the body, so a test stops at the step that failed and shows
// the server's reason.
Answer Succeeded(Answer answer) {
    if (answer.status != 200 && answer.status != 201)
        throw std::runtime_error("status " + std::to_string(answer.status) + ": " + answer.body);
    return answer;
}

} // namespace

httplib::Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

Form Account::Signs(Form form) const {
    // `insert` leaves existing keys alone, so a form that already holds a token or a user keeps
    // its own.
    form.insert({{"_access_token", token}, {"user", href}});
    return form;
}

Form Account::SaveForm(const std::string& name, const std::string& document, Form changes) const {
    // Fields already in `changes` win here as well. The signature is computed from the `document`
    // argument, even if `changes` brings its own `app_data`.
    changes.insert({{"name", name},
                    {"client_version", "002.005.034"},
                    {"app_data", document},
                    {"device_name", "Kitchen laptop"},
                    {"_zavvo_app_data_signature", Crypto::Md5(document + token)}});
    return Signs(std::move(changes));
}

void TestClient::Connect(int port) {
    origin = "http://127.0.0.1:" + std::to_string(port);
    // Replaces an earlier client along with its open connection, as is needed when the server has
    // moved to another port.
    http = std::make_unique<httplib::Client>(origin);
    // Targets go out exactly as written, so a caller does its own percent-encoding and can also
    // send malformed ones.
    http->set_url_encode(false);
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    http->set_read_timeout(std::chrono::seconds(60));
    http->set_write_timeout(std::chrono::seconds(60));
}

Answer TestClient::Get(const std::string& target, const httplib::Headers& headers) {
    return Read(http->Get(target.starts_with(origin) ? target.substr(origin.size()) : target, headers));
}

Answer TestClient::Delete(const std::string& target, const httplib::Headers& headers) {
    return Read(http->Delete(target, headers));
}

Answer TestClient::Post(const std::string& target, const Form& form, const httplib::Headers& headers) {
    // A value of 256 bytes is still URL-encoded; one of 257 makes the whole form multipart.
    if (std::ranges::none_of(form,
                             [](const auto& field) { return field.first == "file" || field.second.size() > 256; }))
        return Read(http->Post(target, headers, httplib::Params(form.begin(), form.end())));
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, value] : form)
        parts.push_back({name, value, name == "file" ? "file.dat" : ""});
    return Read(http->Post(target, headers, parts));
}

Json TestClient::Objects(const std::string& target) {
    return Succeeded(Get(target)).Parsed().at("objects");
}

Json TestClient::Each(const std::string& member, const std::string& target) {
    Json values = Json::array();
    // `member` needs its leading slash, as in /user/href. An object without that member throws.
    for (const Json& object : Objects(target))
        values.push_back(object.at(Json::json_pointer(member)));
    return values;
}

Account TestClient::SignUp(const std::string& handle) {
    const Answer reply = Succeeded(Post("/tools/sign-up", {{"handle", handle},
                                                           {"password", Password},
                                                           {"email", handle + "@example.org"},
                                                           {"accepted_tos", "true"},
                                                           {"accepted_privacy", "true"},
                                                           {"_client", "android"}}));
    const std::string token = reply.Parsed().at("access_token").at("token");
    // The sign-up reply is used for its token alone; the href comes from a second request made
    // with that token.
    return {Succeeded(Get("/meta/test_authentication", Bearer(token))).Parsed().at("user_href"), token};
}

std::string TestClient::Save(const Account& owner, const std::string& name, Form changes) {
    return Succeeded(Post("/zavvos", owner.SaveForm(name, "{}", std::move(changes)))).Url();
}

Form TestClient::UploadForm(const Account& uploader, const std::string& extension, const std::string& content) {
    // The policy object converts straight to a Form, which throws if one of its values is not a
    // string.
    Form form = Succeeded(Get("/signed_policies?ext=" + extension + "&count=1", Bearer(uploader.token)))
                    .Parsed()
                    .at("objects")
                    .at(0);
    form.insert({{"AWSAccessKeyId", "unused"},
                 {"acl", "public-read"},
                 {"Content-Type", "text/html"},
                 {"file", FileOf(extension, content)}});
    return form;
}

std::string TestClient::FileOf(const std::string& extension, const std::string& content) {
    using namespace std::string_literals;
    // The suffix on the wav entry keeps its zero bytes; as a plain C string it would end after
    // RIFF.
    const std::map<std::string, std::string> signatures = {
        {"png", "\x89PNG\r\n\x1a\n"},
        {"jpg", "\xff\xd8\xff\xe0"},
        {"gif", "GIF89a"},
        {"wav", "RIFF\0\0\0\0WAVE"s},
        {"ogg", "OggS"},
        {"mp3", "ID3"},
    };
    // PNG finds the same entry as png. An unknown extension gets `content` with nothing before it.
    const auto signature = signatures.find(LowerCase(extension));
    return (signature == signatures.end() ? "" : signature->second) + content;
}

std::string TestClient::Upload(const Account& uploader, const std::string& extension, const std::string& content) {
    const Form form = UploadForm(uploader, extension, content);
    Succeeded(Post("/zavvo/", form));
    return origin + "/zavvo/" + form.at("key");
}

} // namespace zavvo::server
