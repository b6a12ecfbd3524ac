#include "engine/scene/SceneMemory.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace zavvo::SceneMemory {
namespace {

/// Blocks are whole lines of memory, and start one, so that no two objects share a line and a record that asks for
/// one to itself gets it.
constexpr std::size_t Line = 64;
/// Larger blocks, a few buffers, come from the heap.
constexpr std::size_t Largest = 16 * 1024;
/// Taken from the heap at a time, on the boundary of a large page.
constexpr std::size_t Chunk = 4 << 20;
constexpr std::size_t LargePage = 2 << 20;

#ifdef __SANITIZE_ADDRESS__

} // namespace

void* Allocate(std::size_t bytes) {
    return ::operator new(bytes, std::align_val_t(Line));
}

void Free(void* block, std::size_t) noexcept {
    ::operator delete(block, std::align_val_t(Line));
}

#else

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    std::array<FreeBlock*, Largest / Line + 1> freed{};
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

Pool& ThePool() {
    // Never destroyed: blocks may be freed by the destructors of statics.
    static Pool* pool = new Pool;
    return *pool;
}

std::byte* NewChunk() {
    void* chunk = std::aligned_alloc(LargePage, Chunk);
    if (!chunk)
        throw std::bad_alloc();
    madvise(chunk, Chunk, MADV_HUGEPAGE);
    return static_cast<std::byte*>(chunk);
}

} // namespace

void* Allocate(std::size_t bytes) {
    if (bytes > Largest)
        return ::operator new(bytes, std::align_val_t(Line));
    const std::size_t lines = (bytes + Line - 1) / Line;
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    if (FreeBlock* block = pool.freed[lines]) {
        pool.freed[lines] = block->next;
        return block;
    }
    const std::size_t size = lines * Line;
    if (static_cast<std::size_t>(pool.end - pool.next) < size) {
        // The rest of the old chunk is lost, less than one block of the largest size.
        pool.next = NewChunk();
        pool.end = pool.next + Chunk;
    }
    return std::exchange(pool.next, pool.next + size);
}

void Free(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    if (bytes > Largest)
        return ::operator delete(block, std::align_val_t(Line));
    const std::size_t lines = (bytes + Line - 1) / Line;
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.freed[lines];
    pool.freed[lines] = freed;
}

#endif

} // namespace zavvo::SceneMemory
