#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace zavvo {

template <class T> class Handle;

/// Asks the processor for the memory at `address` ahead of its use, for a walk over many objects that lie far apart.
/// Any address will do, even that of an object that is gone.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// What a `Handle` can refer to: a node, a component, or any other main-thread object whose end others must notice.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique within the process, and greater for what was created later.
    std::uint64_t InstanceId() const { return id; }

    /// False from the moment of destruction, although a node's or component's memory lasts to the end of the frame.
    bool IsAlive() const { return (*occupants)[slot] == id; }

protected:
    /// Makes every handle to this object read as null.
    void Expire();

private:
    template <class T> friend class Handle;

    [[noreturn]] static void ThrowNullHandle();

    /// The id of the object in each slot, 0 for a free one. Never freed, so that handles in statics stay readable.
    static std::vector<std::uint64_t>* occupants;

    std::uint64_t id;
    std::uint32_t slot;
};

/// A weak reference that reads as null once its object is destroyed. It converts to and from a plain pointer: keep
/// handles in fields and across waits, and pass pointers and references.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) {
        if (!object)
            return;
        const Object* base;
        if constexpr (std::derived_from<U, Object>)
            base = object;
        else
            base = &dynamic_cast<const Object&>(*object);
        pointer = object;
        id = base->id;
        slot = base->slot;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return pointer && (*Object::occupants)[slot] == id ? pointer : nullptr; }
    operator T*() const { return Get(); }
    /// Whether it refers to `object`, which is alive. Cheaper than `Get`, as no slot is read: ids are never reused.
    bool RefersTo(const Object& object) const { return id == object.InstanceId(); }
    /// Asks for the memory that `Get` reads and for the start of the object, without reading either, so that a walk
    /// over a list of handles can ask for those ahead before it reaches them.
    void Prefetch() const {
        zavvo::Prefetch(pointer);
        zavvo::Prefetch(Object::occupants->data() + slot);
    }

    /// Following a null handle throws, which ends the current callback or task and is logged.
    T* operator->() const {
        T* object = Get();
        if (!object)
            Object::ThrowNullHandle();
        return object;
    }
    T& operator*() const { return *operator->(); }

private:
    T* pointer = nullptr;
    std::uint64_t id = 0;
    std::uint32_t slot = 0;
};

} // namespace zavvo
