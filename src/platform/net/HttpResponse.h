#pragma once

#include <string>

namespace zavvo {

struct HttpResponse {
    int status = 0;
    std::string contentType;
    /// Present whatever the status.
    std::string body;
    /// What the header "Zavvo-Api" names: the revision of the way in which the server speaks. 0 from a server of the
    /// version before, which named none, and from any other.
    int apiRevision = 0;

    bool IsSuccess() const { return (status >= 200 && status <= 299) || status == 304; }
};

} // namespace zavvo
