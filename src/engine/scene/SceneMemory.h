#pragma once

#include <cstddef>
#include <new>

namespace zavvo {

/// The memory of nodes, components and the records that they keep, apart from the rest of the heap. A walk over
/// thousands of objects reads a few lines of each; from the general heap, where an object's pieces lie among strings
/// and buffers of every kind, each line would sit on a page of its own and cost the processor a lookup of its address
/// as well. Here what is made together lies together, on pages of 2 MB where the system gives them. Freed blocks are
/// kept for the next of their size; the address sanitizer's builds take every block from the heap, to watch them.
namespace SceneMemory {

void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;

/// A standard allocator from this memory, for the containers of scene objects.
template <class T> struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U> Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const { return true; }
};

} // namespace SceneMemory

/// Gives a class and those derived from it their memory from `SceneMemory`. Placing one in memory of its own still
/// works.
#define ZAVVO_SCENE_MEMORY                                                                                             \
    static void* operator new(std::size_t bytes) {                                                                     \
        return SceneMemory::Allocate(bytes);                                                                           \
    }                                                                                                                  \
    static void operator delete(void* block, std::size_t bytes) noexcept {                                             \
        SceneMemory::Free(block, bytes);                                                                               \
    }                                                                                                                  \
    static void* operator new(std::size_t, void* place) noexcept {                                                     \
        return place;                                                                                                  \
    }                                                                                                                  \
    static void operator delete(void*, void*) noexcept {}

} // namespace zavvo
