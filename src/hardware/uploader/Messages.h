#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace zavvo::Uploader {

using ByteArray = std::vector<std::uint8_t>;

/// A message to a bootloader.
struct Request {
    /// Each number gives its low byte.
    Request(std::initializer_list<int> head, std::span<const std::uint8_t> data = {}) {
        for (const int value : head)
            Bytes.push_back(static_cast<std::uint8_t>(value));
        Bytes.insert(Bytes.end(), data.begin(), data.end());
    }

    ByteArray Bytes;
};

/// A message from a bootloader.
struct Response {
    ByteArray Bytes;
};

} // namespace zavvo::Uploader
