#include "runtime/document/UndoHistory.h"

#include <stdexcept>

#include <zstd.h>

namespace zavvo {
namespace {

constexpr int FastestLevel = 1;

std::size_t Checked(std::size_t result) {
    if (ZSTD_isError(result))
        throw std::runtime_error(ZSTD_getErrorName(result));
    return result;
}

/// The document without its first member, the timestamp, and its last, the page that the editor showed: a step that
/// changes only those would change nothing that the user made.
std::string_view Contents(std::string_view document) {
    document = document.substr(std::min(document.find(','), document.size()));
    return document.substr(0, document.rfind(','));
}

std::string_view Page(std::string_view document) {
    return document.substr(std::min(document.rfind(','), document.size()));
}

} // namespace

bool UndoHistory::Record(const std::string& document) {
    const bool same = !savedStates.empty() && Contents(document) == Contents(current);
    if (same && Page(document) == Page(current))
        return false;
    std::string packed(ZSTD_compressBound(document.size()), '\0');
    packed.resize(Checked(ZSTD_compress(packed.data(), packed.size(), document.data(), document.size(), FastestLevel)));
    packed.shrink_to_fit();
    current = document;
    // Another page is remembered with the step that shows, so that undo comes back to where the user now is.
    if (same) {
        savedStates[currentStateIndex] = std::move(packed);
        return false;
    }

    if (CanRedo())
        savedStates.resize(currentStateIndex + 1);
    currentStateIndex = savedStates.size();
    savedStates.push_back(std::move(packed));
    return true;
}

void UndoHistory::Clear() {
    *this = {};
}

std::size_t UndoHistory::Bytes() const {
    std::size_t bytes = current.capacity();
    for (const std::string& packed : savedStates)
        bytes += packed.capacity();
    return bytes;
}

std::string UndoHistory::MoveTo(std::size_t index) {
    const std::string& packed = savedStates.at(index);
    current.resize(ZSTD_getFrameContentSize(packed.data(), packed.size()));
    Checked(ZSTD_decompress(current.data(), current.size(), packed.data(), packed.size()));
    currentStateIndex = index;
    return current;
}

} // namespace zavvo
