#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace zavvo {

/// The moments that usage statistics would count. No statistics service is attached: nothing is recorded or sent.
namespace AnalyticsProxy {

inline void Init() {}
inline void AppLoadEvent() {}

inline void WorkshopFeedLoad() {}
inline void WorkshopCreateNew() {}
inline void CommunityFeedLoad() {}
inline void CommunityCreateNew() {}
inline void ProjectTap() {}
inline void PlayscreenPlay() {}
inline void PlayscreenReplay() {}

inline void SingUpSource(float /*sceneIndex*/) {}
inline void SingUpSuccess() {}
inline void LoginSource(float /*sceneIndex*/) {}
inline void LoginSuccess() {}

inline void CanvasLoad() {}
inline void EventManagerOpen() {}
inline void EventManagerClose() {}
inline void SettingsHomeNoSave() {}
inline void SettingsSave() {}
inline void SettingsLinkToLogin() {}
inline void ArduionoAdded() {}

} // namespace AnalyticsProxy

/// What a hook would hand to a statistics service.
struct BetterAnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> dic;

    void AddToDic(const std::string& key, std::string value) {
        if (!dic.emplace(key, std::move(value)).second)
            throw std::invalid_argument("The event has a value for " + key + " already");
    }
};

} // namespace zavvo
