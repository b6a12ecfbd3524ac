#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeName.h"

namespace zavvo {

/// The first `T` of the open scene, remembered while it lives; null when the scene has none.
template <class T> T* FindSceneInstance() {
    static Handle<T> instance;
    if (!instance && Engine::Exists())
        instance = Node::FindComponent<T>();
    return instance;
}

/// What the two singleton bases share: of several components of class `T`, the first is the instance and the others
/// destroy their nodes. Derived classes start up in `DoAwake` and tear down in `DoDestroy`.
template <class T> class SingletonBehaviour : public Component {
public:
    static void SetInstance(T* instance) { _instance = instance; }

    /// Whether there is a live instance. Ask this first in clean-up code, which must not create one.
    static bool Inited() { return _instance != nullptr; }

    static void Init() {
        if (!_instance)
            Load();
    }

    /// Finds the component in the scene, or creates it on a node named after its class.
    static T* Load() {
        T* component = Node::FindComponent<T>();
        if (!component)
            component = &Node::Create(TypeName(typeid(T))).template AddComponent<T>();
        static_cast<SingletonBehaviour*>(component)->HandleAwake();
        return component;
    }

    void OnCreate() final { HandleAwake(); }
    void OnDestroy() final { HandleDestroy(); }

protected:
    virtual void HandleAwake() {
        if (std::exchange(awaken, true))
            return;
        if (_instance && !IsInstance())
            return GetNode().DestroyLater();
        _instance = static_cast<T*>(this);
        Adopted();
        DoAwake();
    }
    virtual void HandleDestroy() {
        if (IsInstance())
            DoDestroy();
    }
    virtual void DoAwake() {}
    virtual void DoDestroy() {}

    bool IsInstance() const { return _instance.Get() == this; }

    static inline Handle<T> _instance;

private:
    virtual void Adopted() {}

    bool awaken = false;
};

/// A manager that lives and dies with its scene.
template <class T> class LocalSingletonBehaviour : public SingletonBehaviour<T> {
    using Base = SingletonBehaviour<T>;

public:
    /// Found or created on first use in each scene.
    static T* Instance() { return Base::_instance ? Base::_instance.Get() : Base::Load(); }
    static T& I() { return *Instance(); }
};

/// A manager that survives scene changes.
template <class T> class GlobalSingletonBehaviour : public SingletonBehaviour<T> {
    using Base = SingletonBehaviour<T>;

public:
    /// Found or created on first use. Null once it has been destroyed, until `Init` makes a new one.
    static T* Instance() {
        if (Base::_instance || Engine::Get<Fate>()._destroyed)
            return Base::_instance;
        return Base::Load();
    }
    /// Throws once the instance has been destroyed.
    static T& I() { return *Handle<T>(Instance()); }

protected:
    void HandleDestroy() override {
        if (Base::IsInstance())
            Engine::Get<Fate>()._destroyed = true;
        Base::HandleDestroy();
    }

private:
    /// Kept by the engine, so that the next engine of the process starts afresh.
    struct Fate final : EngineSystem {
        bool _destroyed = false;
    };

    void Adopted() final {
        this->GetNode().SetParent(nullptr);
        this->GetNode().KeepAcrossScenes();
    }
};

/// A service that a controller names as a member without keeping it: each use asks `T::I()`, so the service is still
/// made where it is first used and a new scene's instance is found afresh. For the components among the services,
/// which only a `Handle` may keep.
template <class T> class Service {
public:
    T& operator*() const { return T::I(); }
    T* operator->() const { return &T::I(); }
};

} // namespace zavvo
