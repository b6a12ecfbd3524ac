#include "engine/scene/SceneMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <vector>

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

/// The freed blocks of one size. Each is given again before new memory is taken; the last freed first, as it is the
/// likeliest to be at hand, until many have been freed since the list was last put in order.
struct FreeList {
    FreeBlock* first = nullptr;
    std::size_t length = 0;
    std::size_t freedSinceSorted = 0;

    void Push(FreeBlock* block) {
        block->next = first;
        first = block;
        ++length;
        ++freedSinceSorted;
    }

    FreeBlock* Pop(std::vector<FreeBlock*>& scratch) {
        if (!first)
            return nullptr;
        // A game that is left frees its objects' blocks in the order of its own walks, and the next game, made an
        // object at a time, would take them back so: its objects, and each object's parts, would lie scattered, and
        // a walk over them would wait on memory at each. Given in the order of their addresses, they lie one after
        // the other again. Sorting only once half the list is new keeps it cheap when objects come and go each frame.
        if (freedSinceSorted >= 64 && 2 * freedSinceSorted >= length)
            Sort(scratch);
        FreeBlock* block = first;
        first = block->next;
        --length;
        return block;
    }

private:
    void Sort(std::vector<FreeBlock*>& scratch) {
        scratch.clear();
        for (FreeBlock* block = first; block; block = block->next)
            scratch.push_back(block);
        std::ranges::sort(scratch, std::greater());
        first = nullptr;
        for (FreeBlock* block : scratch) {
            block->next = first;
            first = block;
        }
        freedSinceSorted = 0;
    }
};

struct Pool {
    std::mutex mutex;
    std::array<FreeList, Largest / Line + 1> freed{};
    std::vector<FreeBlock*> scratch;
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
    if (FreeBlock* block = pool.freed[lines].Pop(pool.scratch))
        return block;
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
    pool.freed[lines].Push(static_cast<FreeBlock*>(block));
}

#endif

} // namespace zavvo::SceneMemory
