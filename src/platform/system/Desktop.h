#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zavvo {

/// The user's browser, clipboard and pickers.
class Desktop {
public:
    struct Picker {
        enum class Kind { File, Folder };

        Kind kind = Kind::File;
        std::string title;
        std::filesystem::path startFolder;
        /// Such as "png"; none offers every file.
        std::vector<std::string> extensions;
    };

    /// Gets nothing when the user cancels.
    using Picked = std::function<void(std::optional<std::filesystem::path>)>;

    /// Who does the work. A windowed Application supplies the first two and the user interface the dialogs; tests may
    /// replace any. A missing one does nothing, and a missing picker cancels.
    struct Services {
        std::function<bool(const std::string& url)> openUrl;
        std::function<void(const std::string& text)> copyText;
        std::function<void(const Picker& picker, Picked done)> pick;
    };

    static Services& Current();
    /// The system's own browser and clipboard.
    static Services SystemServices();

    /// Opens a web address in the browser; one without a scheme gets "http://". Games choose addresses too, so any
    /// other scheme is refused (false), as it could start a program.
    static bool OpenUrl(const std::string& url);
    static void CopyText(const std::string& text);
    static void Pick(const Picker& picker, Picked done);
};

} // namespace zavvo
