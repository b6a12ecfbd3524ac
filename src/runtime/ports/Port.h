#pragma once

namespace zavvo {

/// The base of an interface through which a lower layer calls a higher one. The interface's own operations do nothing,
/// and stand in while no implementation is plugged in:
///
///     EditorPort::Get().RefreshManipulator();
///
/// A component that implements a port plugs itself in when it is created and unplugs itself when it is destroyed.
template <class Interface> class Port {
public:
    static Interface& Get() {
        static Interface standIn;
        return plugged ? static_cast<Interface&>(*plugged) : standIn;
    }
    static bool IsPlugged() { return plugged != nullptr; }

    void Plug() { plugged = this; }
    void Unplug() {
        if (plugged == this)
            plugged = nullptr;
    }

    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() { Unplug(); }

private:
    static inline Port* plugged = nullptr;
};

} // namespace zavvo
