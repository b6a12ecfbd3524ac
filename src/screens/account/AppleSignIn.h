#pragma once

#include "runtime/infra/Singletons.h"

namespace zavvo {

/// Keeps the platform's Apple sign-in service alive across scenes, and lets it deliver its answers.
class AppleSignIn final : public GlobalSingletonBehaviour<AppleSignIn> {
public:
    class Manager {
    public:
        /// Gets the identity token, which is empty after an error and for a credential that is no Apple ID.
        using Answer = std::function<void(const std::string& identityToken)>;

        virtual ~Manager() = default;
        virtual void LogIn(int options, Answer answer) = 0;
        /// Runs the answers that are due.
        virtual void Update() = 0;
    };

    /// Asks for the full name (1) and the e-mail address (2).
    static constexpr int LoginArgs = 3;
    /// Set by the start-up code of a platform that has the service.
    static inline std::function<std::unique_ptr<Manager>()> createManager;

    /// Null where the platform lacks the service.
    Manager* GetManager() const { return manager.get(); }

private:
    void DoAwake() override {
        if (createManager)
            manager = createManager();
    }
    void OnFrame() override {
        if (manager)
            manager->Update();
    }

    std::unique_ptr<Manager> manager;
};

} // namespace zavvo
