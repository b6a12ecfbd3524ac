#pragma once

#include "engine/scene/Event.h"
#include "runtime/infra/Singletons.h"

namespace zavvo {

/// Knows whether the device is online, and refreshes the user's profile on each return to the foreground.
class ConnectionProxy final : public GlobalSingletonBehaviour<ConnectionProxy> {
public:
    /// Probes `ApiConsts::ProbeUrl` now and every `span` seconds. `threshold` failures in a row mean offline, and one
    /// success online.
    void Init(float span, int threshold);

    /// True until probes say otherwise.
    bool Connected() const { return status; }
    /// The same for the instance, without creating one.
    static bool IsOnline() { return !Inited() || I().Connected(); }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    Event<> ConnectionLost;
    Event<> ConnectionRestore;
    /// No probe is sent while this is set; whoever sets it clears it again.
    bool pause = false;

private:
    Task Probe(float span);
    void CountProbe(bool succeeded);

    TaskHandle probing;
    bool status = true;
    int threshold = 1;
    int offlineCounter = 0;
};

} // namespace zavvo
