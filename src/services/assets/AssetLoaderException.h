/*
 * Defines the error for an asset that cannot be loaded; its text names the address without the
 * query.
 */
#pragma once

#include "platform/net/Url.h"

#include <stdexcept>

#include <fmt/format.h>

namespace zavvo {

struct AssetLoaderException : std::runtime_error {
    AssetLoaderException(std::string_view message, std::string_view url)
        : std::runtime_error(fmt::format("{0} while loading from '{1}'", message, Url::WithoutQuery(url))) {}
};

} // namespace zavvo
