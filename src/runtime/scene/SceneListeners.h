#pragma once

namespace zavvo {

/// A behaviour with something that does not follow the time scale, such as a sound, and so is told of a pause.
class IPausable {
public:
    virtual void SetPlayState(bool playing) = 0;

protected:
    ~IPausable() = default;
};

/// A behaviour that refreshes itself once a project and all its assets have been loaded.
class ISceneLoadListener {
public:
    virtual void SceneLoaded() = 0;

protected:
    ~ISceneLoadListener() = default;
};

} // namespace zavvo
