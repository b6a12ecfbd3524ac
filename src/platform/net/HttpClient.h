#pragma once

#include "platform/net/HttpRequest.h"

/// Fetches http and https addresses in the background. For the main thread only.
namespace zavvo::HttpClient {

/// The request's callback runs once, on the main thread, and never inside a call to this client. What it throws is
/// logged. A form is URL-encoded, or multipart when it has a file or a value of more than 256 characters. A busy
/// server's answer (503 with a Retry-After of at most 10 seconds) is waited out and the request sent again, within its
/// timeout.
void Send(const HttpRequestPtr& request);
/// Sends a plain GET.
HttpRequestPtr Get(std::string url, HttpRequest::Callback callback);

/// Ends a request that is under way; its callback then finds the state Aborted.
void Abort(const HttpRequest& request);

/// Sends at most `count` requests at once, the others waiting their turn in the order in which they were sent, or
/// any number when 0. With one, what reaches a server follows the order of the calls alone, whatever the timing of
/// the connections. `choose`, given how many wait, picks the one to go next in place of the oldest, so that a test
/// can try other orders and still repeat each. It holds until it is set again, across `Reset`.
void LimitRequestsAtOnce(int count, std::function<std::size_t(std::size_t waiting)> choose = {});

/// Whether any callback is still to come.
bool IsBusy();
/// Drops every request and connection. No callback runs.
void Reset();

} // namespace zavvo::HttpClient
