#include "engine/scene/SceneMemory.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace zavvo {
namespace {

using SceneMemoryTest = EngineTest;

/// A record that asks for a line of its own, as a property's does.
struct alignas(64) Line {
    char bytes[64];
};

template <std::size_t Bytes> class Sized final : public Component { char payload[Bytes]{}; };

std::uintptr_t Address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

} // namespace

TEST(SceneMemory, BlocksStartALineAndKeepTheirContentsWhileOthersComeAndGo) {
    // Small, odd, a line, many lines and past the largest pooled size, freed and taken again in turns.
    std::map<void*, std::pair<std::size_t, unsigned char>> live;
    unsigned char mark = 0;
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t bytes : {1, 24, 64, 65, 200, 1000, 4096, 16 * 1024, 16 * 1024 + 1, 100000}) {
            void* block = SceneMemory::Allocate(bytes);
            EXPECT_EQ(Address(block) % 64, 0u) << bytes;
            std::memset(block, ++mark, bytes);
            live[block] = {bytes, mark};
        }
        // Every other block back, so that the next round is given some of them again.
        bool keep = false;
        for (auto it = live.begin(); it != live.end();) {
            if ((keep = !keep)) {
                ++it;
                continue;
            }
            SceneMemory::Free(it->first, it->second.first);
            it = live.erase(it);
        }
    }
    for (const auto& [block, filled] : live) {
        const auto* bytes = static_cast<const unsigned char*>(block);
        for (std::size_t i = 0; i < filled.first; ++i)
            ASSERT_EQ(bytes[i], filled.second) << filled.first << " bytes, at " << i;
        SceneMemory::Free(block, filled.first);
    }
}

TEST(SceneMemory, BlocksFreedInAnyOrderAreGivenAgainInTheOrderOfTheirAddresses) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer's builds take each block from the heap";
#endif
    // A game of thousands of objects is left and the next made: its objects, made one after the other, must lie one
    // after the other as the first game's did, whatever order the first was destroyed in.
    constexpr std::size_t Bytes = 300;
    constexpr std::size_t Count = 2000;
    std::vector<void*> blocks(Count);
    for (void*& block : blocks)
        block = SceneMemory::Allocate(Bytes);
    for (const int order : {0, 1, 2}) {
        // In the order made, backwards, and scattered.
        std::vector<void*> freed = blocks;
        if (order == 1)
            std::ranges::reverse(freed);
        if (order == 2)
            std::shuffle(freed.begin(), freed.end(), std::mt19937(7));
        for (void* block : freed)
            SceneMemory::Free(block, Bytes);
        for (void*& block : blocks)
            block = SceneMemory::Allocate(Bytes);
        EXPECT_TRUE(std::ranges::is_sorted(blocks)) << "order " << order;
        std::vector<void*> distinct = blocks;
        std::ranges::sort(distinct);
        EXPECT_EQ(std::ranges::unique(distinct).begin(), distinct.end()) << "order " << order;
    }
    for (void* block : blocks)
        SceneMemory::Free(block, Bytes);
}

TEST(SceneMemory, ContainersOfOverAlignedRecordsStayAligned) {
    for (const std::size_t count : {1, 3, 100, 1000}) {
        std::vector<Line, SceneMemory::Allocator<Line>> records(count);
        EXPECT_EQ(Address(records.data()) % alignof(Line), 0u) << count;
    }
}

TEST_F(SceneMemoryTest, DestroyedComponentsOfEverySizeAreFreedAndTheirMemoryServesTheNext) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer's builds take each block from the heap";
#endif
    Node& node = Node::Create("bee");
    Component* first = &node.AddComponent<Sized<900>>();
    node.AddComponent<Sized<40>>();
    first->Destroy();
    Step();
    // Its memory went back at the end of the frame, and a component of its size takes it; one of another does not.
    EXPECT_NE(static_cast<Component*>(&node.AddComponent<Sized<40>>()), first);
    EXPECT_EQ(static_cast<Component*>(&node.AddComponent<Sized<900>>()), first);
}

} // namespace zavvo
