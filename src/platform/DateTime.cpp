/*
 * Converts points in time between a count since the Unix epoch, seconds and text. The count stands
 * for UTC throughout; local time appears only in what FormatLocal returns. Both formatting methods
 * go through InUtc, which reduces the count to Qt's milliseconds.
 */
#include "platform/DateTime.h"

#include "platform/QtText.h"

#include <algorithm>

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace zavvo {
namespace {

using namespace std::chrono;

QDateTime InUtc(DateTime time) {
    // Rounds towards the past, also before 1970: one microsecond before the epoch becomes -1 ms,
    // not 0.
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(time.sinceEpoch).count(), Qt::UTC);
}

} // namespace

DateTime DateTime::Now() {
    return {duration_cast<microseconds>(system_clock::now().time_since_epoch()) + skew};
}

DateTime DateTime::FromUnixSeconds(std::int64_t count) {
    constexpr std::int64_t Limit = duration_cast<seconds>(microseconds::max()).count();
    // Seconds beyond the limit would overflow when converted to microseconds, so they are held at
    // the nearest end of the range.
    return {seconds(std::clamp(count, -Limit, Limit))};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    QString iso = ToQt(text).trimmed();
    // Qt would round a longer fraction, possibly into the next second.
    static const QRegularExpression LongFraction(R"((\.\d{3})\d+)");
    iso.replace(LongFraction, R"(\1)");
    // Ten characters are taken for a date alone, which then means midnight.
    if (iso.size() == 10)
        iso += "T00:00";
    // Naming the zone first keeps Qt from reading local time, in which some hours do not exist.
    QDateTime parsed = QDateTime::fromString(iso + 'Z', Qt::ISODateWithMs);
    // Text that names its own zone fails with a second one appended, and is read here as it
    // stands.
    if (!parsed.isValid())
        parsed = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return DateTime{milliseconds(parsed.toMSecsSinceEpoch())};
}

std::int64_t DateTime::UnixSeconds() const {
    return duration_cast<seconds>(sinceEpoch).count();
}

std::string DateTime::ToIso() const {
    return InUtc(*this).toString(Qt::ISODateWithMs).toStdString();
}

std::string DateTime::FormatLocal(std::string_view pattern) const {
    // The C locale keeps month and day names in English whatever the user's language.
    return QLocale::c().toString(InUtc(*this).toLocalTime(), ToQt(pattern)).toStdString();
}

} // namespace zavvo
