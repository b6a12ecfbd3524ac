/*
 * Gives each object a new id and a slot in one shared table, which handles compare against. A
 * freed slot is used again, but under another id, so old handles to it still read as null.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

namespace zavvo {
namespace {

std::uint64_t lastId = 0;
std::vector<std::uint32_t>* freeSlots = nullptr;

} // namespace

std::vector<std::uint64_t>* Object::occupants = nullptr;

Object::Object() : id(++lastId) {
    if (!occupants) {
        occupants = new std::vector<std::uint64_t>;
        freeSlots = new std::vector<std::uint32_t>;
    }
    if (freeSlots->empty()) {
        slot = static_cast<std::uint32_t>(occupants->size());
        occupants->push_back(id);
    } else {
        slot = freeSlots->back();
        freeSlots->pop_back();
        (*occupants)[slot] = id;
    }
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // A repeated call must not free the slot twice, or two later objects would share it.
    if (!IsAlive())
        return;
    (*occupants)[slot] = 0;
    freeSlots->push_back(slot);
}

void Object::ThrowNullHandle() {
    throw std::logic_error("A missing or destroyed object was used");
}

} // namespace zavvo
