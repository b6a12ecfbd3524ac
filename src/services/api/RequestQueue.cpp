/*
 * Keeps requests in two lists, waiting and in processing, and moves them between the two.
 * AddRequest swaps in a callback of its own, Send empties the first list into the second, and
 * Complete runs the stored callback and then drops the request or puts it back to wait.
 */
#include "services/api/RequestQueue.h"

#include "engine/scene/Guarded.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

#include <algorithm>

namespace zavvo {

void RequestQueue::AddRequest(HttpRequestPtr request, bool forceResend) {
    const auto complete = [queue = Handle<RequestQueue>(this)](HttpRequest& request, const HttpResponse* response) {
        if (queue)
            queue->Complete(request, response);
    };
    // The request keeps the queue's callback when it is resent. Adding it again would store that
    // callback as the caller's, and Complete would call itself without end.
    HttpRequest::Callback callback = std::exchange(request->callback, complete);
    requestsInWaiting.push_back({std::move(request), std::move(callback), forceResend});
}

void RequestQueue::Send() {
    for (RequestData& entry : std::exchange(requestsInWaiting, {})) {
        HttpClient::Send(entry.request);
        requestsInProcessing.push_back(std::move(entry));
    }
}

void RequestQueue::RemoveAll() {
    requestsInWaiting.clear();
    requestsInProcessing.clear();
}

std::vector<HttpRequestPtr> RequestQueue::RequestsInProcessing() const {
    std::vector<HttpRequestPtr> requests;
    for (const RequestData& entry : requestsInProcessing)
        requests.push_back(entry.request);
    return requests;
}

void RequestQueue::Complete(HttpRequest& request, const HttpResponse* response) {
    auto entry = FindInProcessing(request);
    if (entry == requestsInProcessing.end())
        return;
    // The callback may send or empty the queue, so it runs from a copy and its entry is looked up again.
    if (const HttpRequest::Callback callback = entry->callback)
        Guarded(Url::WithoutQuery(request.url), [&] { callback(request, response); });
    entry = FindInProcessing(request);
    // The callback may have called RemoveAll, and then nothing is resent.
    if (entry == requestsInProcessing.end())
        return;

    // No response counts as a failure, and so does a 204.
    const bool succeeded = response && (response->status == 200 || response->status == 201);
    if (!succeeded && entry->forceResend)
        requestsInWaiting.push_back(std::move(*entry));
    requestsInProcessing.erase(entry);
}

std::vector<RequestQueue::RequestData>::iterator RequestQueue::FindInProcessing(const HttpRequest& request) {
    // Compares addresses, so two requests to one url stay apart.
    return std::ranges::find(requestsInProcessing, &request,
                             [](const RequestData& entry) { return entry.request.get(); });
}

} // namespace zavvo
