#pragma once

#include "engine/scene/SceneMemory.h"
#include "engine/values/Symbol.h"

#include <array>
#include <vector>

namespace zavvo {

/// Records in order of registration, found by the name that each keeps in its member `Key`.
template <class Record, Symbol Record::*Key> class NamedTable {
public:
    /// Null, and no change, when the name is taken.
    Record* Add(Record record) { return Search(record.*Key) ? nullptr : &records.emplace_back(std::move(record)); }

    const Record* Find(Symbol name) const {
        // Every behaviour of a class has the same layout, so the slot that answered last time nearly always does again.
        std::uint16_t& slot = lastSlots[(name.Id() + records.size()) % lastSlots.size()];
        if (slot < records.size() && records[slot].*Key == name)
            return &records[slot];
        const Record* found = Search(name);
        if (found)
            slot = static_cast<std::uint16_t>(found - records.data());
        return found;
    }
    Record* Find(Symbol name) { return const_cast<Record*>(static_cast<const NamedTable*>(this)->Find(name)); }

    std::size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }
    Record& operator[](std::size_t slot) { return records[slot]; }
    const Record& operator[](std::size_t slot) const { return records[slot]; }
    auto begin() { return records.begin(); }
    auto end() { return records.end(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    const Record* Search(Symbol name) const {
        for (const Record& record : records) {
            if (record.*Key == name)
                return &record;
        }
        return nullptr;
    }

    static inline std::array<std::uint16_t, 2048> lastSlots{};

    /// Beside the objects that own the records, as the walks of every frame read some of them.
    std::vector<Record, SceneMemory::Allocator<Record>> records;
};

} // namespace zavvo
