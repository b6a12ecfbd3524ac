/*
 * Keeps one process-wide count of the bytes that pictures take, and refuses growth past the limit.
 * A `Share` stands for part of that count and gives it back when destroyed; the count changes only
 * in `Change`, under a lock.
 */
#include "services/assets/PictureBudget.h"

#include "platform/Log.h"

#include <mutex>

namespace zavvo {
namespace {

constexpr double Megabyte = 1 << 20;

struct Account {
    std::mutex mutex;
    std::size_t used = 0;
    std::size_t peak = 0;
};

Account& TheAccount() {
    static Account account;
    return account;
}

/// Moves `from` bytes of the account to `to`, unless that would pass the limit. A refusal is logged unless `what` is
/// empty.
bool Change(std::size_t from, std::size_t to, std::string_view what) {
    Account& account = TheAccount();
    const std::lock_guard lock(account.mutex);
    const std::size_t others = account.used - from;
    constexpr std::size_t Limit = PictureBudget::Limit;
    // Only growth can be refused, so giving back always works. `to > Limit` is tested first
    // because `Limit - to` would wrap around. With a limit of 100, 90 used and a share of 20,
    // growing to 30 compares 70 > 70 and passes; growing to 40 compares 70 > 60 and is refused.
    if (to > from && (to > Limit || others > Limit - to)) {
        if (!what.empty())
            Log::Warning(
                "{} is not shown: it needs {:.1f} MB, and the pictures of the game already take {:.1f} of their "
                "{:.0f} MB",
                what, static_cast<double>(to - from) / Megabyte, static_cast<double>(account.used) / Megabyte,
                static_cast<double>(Limit) / Megabyte);
        return false;
    }
    account.used = others + to;
    account.peak = std::max(account.peak, account.used);
    return true;
}

} // namespace

PictureBudget::Share& PictureBudget::Share::operator=(Share&& other) noexcept {
    // Self-assignment would give the bytes back and still leave them in the share, to be given
    // back a second time.
    if (this != &other) {
        Change(bytes, 0, {});
        // These bytes are counted already; zeroing `other` keeps its destructor from returning
        // them.
        bytes = std::exchange(other.bytes, 0);
    }
    return *this;
}

PictureBudget::Share::~Share() {
    Change(bytes, 0, {});
}

bool PictureBudget::Share::Resize(std::size_t newBytes, std::string_view what) {
    if (!Change(bytes, newBytes, what))
        return false;
    bytes = newBytes;
    return true;
}

std::optional<PictureBudget::Share> PictureBudget::Take(std::size_t bytes, std::string_view what) {
    Share share;
    if (!share.Resize(bytes, what))
        return std::nullopt;
    return share;
}

TexturePtr PictureBudget::Holding(TexturePtr texture, Share share) {
    if (!texture)
        return texture;
    struct Held {
        TexturePtr texture;
        Share share;
    };
    // The returned pointer points at the texture but owns the pair, so the share lasts until the
    // last owner lets go. Its use count starts at 1, which the test in `AssetsManager::FreeUnused`
    // needs.
    const auto held = std::make_shared<Held>(std::move(texture), std::move(share));
    return {held, held->texture.get()};
}

std::size_t PictureBudget::BytesOf(int width, int height) {
    // Widened before multiplying: 50000 by 50000 is 2.5 billion, too much for a 32-bit int.
    // Negative sizes count as 0.
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * sizeof(Pixel);
}

std::size_t PictureBudget::Used() {
    const std::lock_guard lock(TheAccount().mutex);
    return TheAccount().used;
}

std::size_t PictureBudget::Peak() {
    const std::lock_guard lock(TheAccount().mutex);
    return TheAccount().peak;
}

void PictureBudget::ResetPeak() {
    const std::lock_guard lock(TheAccount().mutex);
    // Not 0, because the peak is never below what is in use.
    TheAccount().peak = TheAccount().used;
}

} // namespace zavvo
