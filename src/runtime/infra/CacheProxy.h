#pragma once

#include "platform/files/SaveFileStore.h"

namespace zavvo {

/// The application's typed values and records on the device: `Exists`, `Delete`, `Save` and `Load` by key. A key never
/// reaches outside the data folder, and a failure is a `FileError`.
using CacheProxy = SaveFileStore;

} // namespace zavvo
