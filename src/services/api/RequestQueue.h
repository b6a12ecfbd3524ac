#pragma once

#include "engine/Engine.h"
#include "platform/net/HttpRequest.h"

namespace zavvo {

/// Collects requests so that a screen can send them as one batch and retry those that failed.
class RequestQueue final : public EngineSystem, public Object {
public:
    static RequestQueue& I() { return Engine::Get<RequestQueue>(); }

    /// Takes over the request's callback; add a request once. With `forceResend`, a request that is not answered with
    /// 200 or 201 waits again after its callback has run, for the next `Send`.
    void AddRequest(HttpRequestPtr request, bool forceResend);
    /// Sends everything that waits, whoever added it.
    void Send();
    /// Forgets every request. Those under way still reach the server, but their callbacks never run.
    void RemoveAll();

    std::vector<HttpRequestPtr> RequestsInProcessing() const;
    /// Whether any request waits to be sent.
    bool IsHasRequests() const { return !requestsInWaiting.empty(); }

private:
    struct RequestData {
        HttpRequestPtr request;
        HttpRequest::Callback callback;
        bool forceResend;
    };

    void Complete(HttpRequest& request, const HttpResponse* response);
    std::vector<RequestData>::iterator FindInProcessing(const HttpRequest& request);

    std::vector<RequestData> requestsInWaiting;
    std::vector<RequestData> requestsInProcessing;
};

} // namespace zavvo
