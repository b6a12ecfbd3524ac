/*
 * Sends the same request again and again and turns its successes and failures into one online
 * flag, raising an event only when the flag flips. Init starts the loop, and each answer comes
 * back through CountProbe. Returning to the foreground reloads the user, apart from the probing.
 */
#include "services/api/ConnectionProxy.h"

#include "platform/net/HttpClient.h"
#include "services/api/ApiConsts.h"
#include "services/api/UserData.h"

namespace zavvo {
namespace {

/// Short, so that a network that swallows requests is noticed before anyone gives up on the loading screen.
constexpr std::chrono::seconds ProbeTimeout(10);

} // namespace

void ConnectionProxy::Init(float span, int failures) {
    threshold = failures;
    offlineCounter = 0;
    // The earlier loop never ends by itself, so it is stopped before another starts.
    probing.Stop();
    probing = StartTask(Probe(span));
}

void ConnectionProxy::OnApplicationPause(bool paused) {
    if (!paused)
        UserData::I().ReloadUser();
}

void ConnectionProxy::OnApplicationFocus(bool focused) {
    if (focused)
        UserData::I().ReloadUser();
}

Task ConnectionProxy::Probe(float span) {
    const HttpRequest probe{.url = ApiConsts::ProbeUrl(),
                            .callback =
                                [self = Handle<ConnectionProxy>(this)](HttpRequest&, const HttpResponse* response) {
                                    if (self)
                                        self->CountProbe(response && response->IsSuccess());
                                },
                            .disableCache = true,
                            .timeout = ProbeTimeout};
    while (true) {
        if (pause)
            co_await Wait::Until([this] { return !pause; });
        HttpClient::Send(std::make_shared<HttpRequest>(probe));
        // Real time: a paused game stops the scaled clock.
        co_await Wait::RealSeconds(span);
    }
}

void ConnectionProxy::CountProbe(bool succeeded) {
    offlineCounter = succeeded ? 0 : offlineCounter + 1;
    // With a threshold of 3, failures one and two leave an online device online, and the third
    // makes it offline. Once offline, only a success helps, even after Init has zeroed the
    // counter.
    const bool online = succeeded || (status && offlineCounter < threshold);
    if (std::exchange(status, online) != online)
        (online ? ConnectionRestore : ConnectionLost)();
}

} // namespace zavvo
