#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/values/Symbol.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace zavvo {

class BaseEnvironmentManager;
class ObjectGroup;
class Value;

/// A scene's play mode. Run saves the state of every listed object and starts the game; Stop removes what the game
/// made and gives every object back the state that it had.
class GamePlay {
public:
    explicit GamePlay(BaseEnvironmentManager& scene) : scene(scene) {}

    /// Clears the selection, and does nothing more in a game that has been started and not stopped.
    void Run();
    void Stop();
    void ToggleRunning();
    /// The game moves: false while it is paused, or frozen by the score prompt.
    bool IsRunning() const { return isRunning; }
    /// The objects hold the state of a game, moving or not, rather than the project's.
    bool IsPlaying() const { return isRunning || started; }
    /// Pausing freezes a started game, and leaves it started.
    void SetRunning(bool running) { isRunning = running; }

    Event<bool> OnToggleRunningState;

    // Number variables, for a host that embeds a game.

    /// Ignores a value that is neither a float nor an integer.
    void OverrideGlobalParameterValues(Symbol paramName, const Value& newValue);
    /// Mirrors these variables from the next Run on.
    void ListenToParameters(const std::vector<std::string>& parameterNames);
    float GetValueOfParameter(Symbol parameterName) const;

private:
    /// Returns the groups that were cloned, which it leaves standing.
    std::vector<Handle<ObjectGroup>> RestoreObjects();

    void AddListenersToGlobalParameterValueChanges();
    void RemoveAllListenersFromGlobalParameterValueChanges();
    void OnGlobalParameterValueChanged(Symbol paramName, float newValue);

    BaseEnvironmentManager& scene;
    bool isRunning = false;
    /// Between Run and Stop.
    bool started = false;
    std::unordered_map<Symbol, float> parametersToValues;
};

} // namespace zavvo
