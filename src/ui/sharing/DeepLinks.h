#pragma once

#include "engine/Engine.h"

#include <map>
#include <optional>
#include <string>

namespace zavvo {

/// What a link leads to.
struct LinkContent {
    std::string canonicalIdentifier;
    std::string title;
    std::string contentDescription;
    std::string imageUrl;
    std::map<std::string, std::string> customMetadata;
};

struct LinkProperties {
    std::string feature;
    std::string channel;
    std::map<std::string, std::string> controlParams;
};

/// Links to games: "zavvo://play?project=/zavvos/ID", and web addresses with "?id=ID". They arrive on the command line
/// and leave by the clipboard.
class DeepLinks final : public EngineSystem {
public:
    using Session =
        std::function<void(const LinkContent&, const LinkProperties&, const std::optional<std::string>& error)>;

    /// The metadata that holds a project's server path, and the control parameter that holds its web address.
    static constexpr const char* ProjectKey = "project";
    static constexpr const char* DesktopUrlKey = "$desktop_url";

    static DeepLinks& I() { return Engine::Get<DeepLinks>(); }

    /// Answers at once, with the link that was opened last or with none, and from then on for every link.
    void Start(Session callback);
    void Open(std::string link);
    /// Copies the link's web address. The page there describes the content itself.
    static void Share(const LinkContent& content, const LinkProperties& properties);

private:
    void Deliver();

    Session session;
    std::string waiting;
};

} // namespace zavvo
