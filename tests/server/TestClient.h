#pragma once

#include <map>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace zavvo::server {

using Json = nlohmann::json;
using Form = std::map<std::string, std::string>;

struct Answer {
    /// The body as JSON, and the two things most often wanted of it.
    Json Parsed() const { return Json::parse(body); }
    std::string Url() const { return Parsed().at("url"); }
    std::string Error() const { return Parsed().at("error"); }

    /// 0 if no reply came.
    int status = 0;
    std::string body;
    std::string contentType;
};

/// The header in which a client sends its token.
httplib::Headers Bearer(const std::string& token);

struct Account {
    /// `form` with this user's token and href.
    Form Signs(Form form) const;
    /// The fields of a save, with `changes` in place of the usual ones.
    Form SaveForm(const std::string& name, const std::string& document = "{}", Form changes = {}) const;

    std::string href;
    std::string token;
};

/// Speaks to a server over real HTTP in the way that the application does.
class TestClient {
public:
    static constexpr const char* Password = "s3cret&word";

    void Connect(int port);

    Answer Get(const std::string& target, const httplib::Headers& headers = {});
    Answer Delete(const std::string& target, const httplib::Headers& headers = {});
    /// Multipart if there is a file or a long value, else URL-encoded.
    Answer Post(const std::string& target, const Form& form = {}, const httplib::Headers& headers = {});

    Json Objects(const std::string& target);
    /// The value at the JSON pointer `member` in each listed object.
    Json Each(const std::string& member, const std::string& target);
    Json Project(const std::string& href) { return Objects("/zavvos?url$in=" + href).at(0); }

    Account SignUp(const std::string& handle);
    /// The href of the new project.
    std::string Save(const Account& owner, const std::string& name, Form changes = {});
    /// The fields of an upload under a fresh policy, which `uploader` asks for, of the file `FileOf(extension,
    /// content)`.
    Form UploadForm(const Account& uploader, const std::string& extension, const std::string& content);
    /// The same, uploaded. The public URL of the new file.
    std::string Upload(const Account& uploader, const std::string& extension, const std::string& content);
    /// A file of that kind: the bytes that such files begin with, then `content`.
    static std::string FileOf(const std::string& extension, const std::string& content);

    /// "http://127.0.0.1:PORT"
    std::string origin;

private:
    std::unique_ptr<httplib::Client> http;
};

} // namespace zavvo::server
