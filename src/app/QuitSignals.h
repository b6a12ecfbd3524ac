#pragma once

#include <functional>

#include <QTimer>

namespace zavvo {

/// While it exists, Ctrl+C, a closed terminal and the system's request to stop run `quit` on the main thread, so that
/// work is autosaved. The same signal a second time ends the process as usual.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();

private:
    QTimer poll;
};

} // namespace zavvo
