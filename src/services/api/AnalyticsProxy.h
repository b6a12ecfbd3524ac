#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zavvo {

/// The moments that usage statistics would count. No statistics service is attached: nothing is recorded or sent.
namespace AnalyticsProxy {

/// Told the name of each hook that is called: where a statistics service would be attached. Empty unless set.
inline std::function<void(std::string_view hook)> listener;

inline void Mark(std::string_view hook) {
    if (listener)
        listener(hook);
}

inline void Init() {
    Mark("Init");
}
inline void AppLoadEvent() {
    Mark("AppLoadEvent");
}

inline void WorkshopFeedLoad() {
    Mark("WorkshopFeedLoad");
}
inline void WorkshopCreateNew() {
    Mark("WorkshopCreateNew");
}
inline void CommunityFeedLoad() {
    Mark("CommunityFeedLoad");
}
inline void CommunityCreateNew() {
    Mark("CommunityCreateNew");
}
inline void ProjectTap() {
    Mark("ProjectTap");
}
inline void PlayscreenPlay() {
    Mark("PlayscreenPlay");
}
inline void PlayscreenReplay() {
    Mark("PlayscreenReplay");
}

inline void SingUpSource(float /*sceneIndex*/) {
    Mark("SingUpSource");
}
inline void SingUpSuccess() {
    Mark("SingUpSuccess");
}
inline void LoginSource(float /*sceneIndex*/) {
    Mark("LoginSource");
}
inline void LoginSuccess() {
    Mark("LoginSuccess");
}

inline void CanvasLoad() {
    Mark("CanvasLoad");
}
inline void EventManagerOpen() {
    Mark("EventManagerOpen");
}
inline void EventManagerClose() {
    Mark("EventManagerClose");
}
inline void SettingsHomeNoSave() {
    Mark("SettingsHomeNoSave");
}
inline void SettingsSave() {
    Mark("SettingsSave");
}
inline void SettingsLinkToLogin() {
    Mark("SettingsLinkToLogin");
}
inline void ArduionoAdded() {
    Mark("ArduionoAdded");
}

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
