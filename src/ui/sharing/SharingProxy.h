#pragma once

#include "ui/sharing/DeepLinks.h"

namespace zavvo {

struct ApiDataZavvoHeader;

namespace SharingProxy {

LinkContent ContentOf(const ApiDataZavvoHeader& zavvoHeader);
LinkProperties PropertiesOf(const ApiDataZavvoHeader& zavvoHeader);

/// Copies the project's link, and then runs `sharingCallback`, which may be empty.
void Share(const ApiDataZavvoHeader& zavvoHeader, const std::function<void()>& sharingCallback);

} // namespace SharingProxy
} // namespace zavvo
