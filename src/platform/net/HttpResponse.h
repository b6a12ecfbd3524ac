#pragma once

#include <string>

namespace zavvo {

struct HttpResponse {
    int status = 0;
    std::string contentType;
    /// Present whatever the status.
    std::string body;

    bool IsSuccess() const { return (status >= 200 && status <= 299) || status == 304; }
};

} // namespace zavvo
