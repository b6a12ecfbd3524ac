/*
 * Writes the log lines for exceptions caught by Guarded; a type is turned into its name first.
 */
#include "engine/scene/Guarded.h"

#include "engine/scene/TypeName.h"
#include "platform/Log.h"

namespace zavvo {

void LogFailure(std::string_view where, const std::exception& error) {
    Log::Error("{} failed: {}", where, error.what());
}

void LogFailure(const std::type_info& where, const std::exception& error) {
    LogFailure(TypeName(where), error);
}

} // namespace zavvo
