#pragma once

#include "runtime/ports/Port.h"

#include <functional>
#include <string>

namespace zavvo {

/// The shared dialogs. Titles and messages are localization keys. With nobody to ask, a dialog is dismissed at once.
class DialogPort : public Port<DialogPort> {
public:
    using Answer = std::function<void()>;

    /// Both are modal.
    virtual void ShowMessage(const std::string& /*title*/, const std::string& /*message*/, Answer onOk) { onOk(); }
    virtual void AskYesNo(const std::string& /*title*/, const std::string& /*message*/, Answer /*onYes*/, Answer onNo) {
        onNo();
    }
    /// Opens an animated window by name, neither forced nor modal.
    virtual void OpenWindow(const std::string& /*name*/) {}
};

} // namespace zavvo
