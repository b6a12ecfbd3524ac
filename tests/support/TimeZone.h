#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zavvo {

/// Puts the process into a POSIX time zone, such as "JST-9", until the end of the scope.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* current = std::getenv("TZ"))
            previous = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> previous;
};

} // namespace zavvo
