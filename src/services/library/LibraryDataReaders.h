#pragma once

#include "services/library/LibraryDataCommon.h"

// The sources of the library's catalogue.
namespace zavvo {

/// An entry, and one place of the catalogue where it belongs.
struct LibraryFiling {
    std::string type;
    std::string category;
    LibraryEntry entry;
};

using LibraryFilings = std::vector<LibraryFiling>;

namespace LibraryDataAsset {
/// Reads the server's list of assets; what `userHref` owns goes under "uploads" too. Nothing when it is no such list.
std::optional<LibraryFilings> Create(std::string_view reply, const std::string& userHref);
} // namespace LibraryDataAsset

namespace LibraryDataBehaviour {
/// The behaviours and effects that the registered classes declare a shelf for.
LibraryFilings LoadBuiltIn();
} // namespace LibraryDataBehaviour

namespace LibraryDataUIElement {
LibraryFilings LoadBuiltIn();
}

namespace LibraryDataAudio {
LibraryFilings LoadBuiltIn();
}

} // namespace zavvo
