#pragma once

#include "runtime/infra/Singletons.h"

/// Starts tasks for code that has no component of its own. They outlive scene changes.
namespace zavvo::CoroutineExtensions {

class GlobalObject final : public GlobalSingletonBehaviour<GlobalObject> {};

inline void InitGlobalObject() {
    GlobalObject::Instance();
}

inline TaskHandle RunCoroutine(Task task) {
    InitGlobalObject();
    return GlobalObject::Inited() ? GlobalObject::I().StartTask(std::move(task)) : TaskHandle();
}

} // namespace zavvo::CoroutineExtensions
