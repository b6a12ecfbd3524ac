/*
 * Filters the sticker list by the words of the query and answers with one page of matches as JSON,
 * together with the total number.
 */
#include "server/api/Stickers.h"

#include "server/Text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace zavvo::server {

Reply FindStickers(const std::vector<Sticker>& stickers, const Request& request) {
    using Json = nlohmann::json;
    const auto words = Split(LowerCase(request.Optional("q").value_or("")), ' ');
    const int64_t offset = request.Count("offset").value_or(0);
    const int64_t limit = request.Count("limit").value_or(std::ssize(stickers));

    Json page = Json::array();
    int64_t total = 0;
    for (const Sticker& sticker : stickers) {
        // A word also matches inside a longer one: "cat" finds "education".
        if (!std::ranges::all_of(words, [&](const auto& word) { return sticker.keywords.find(word) != word.npos; }))
            continue;
        // The total grows for every match, also outside the page. With offset 2, limit 2 and five
        // matches, the third and fourth are sent and the total is 5.
        if (total++ < offset || std::ssize(page) >= limit)
            continue;
        // Clients show the first frame of the still, so the animation can stand in for it.
        const Json image{
            {"url", request.origin + sticker.address}, {"width", sticker.width}, {"height", sticker.height}};
        page.push_back({{"id", sticker.id},
                        {"title", sticker.title},
                        {"images", {{"fixed_height", image}, {"downsized_still", image}}}});
    }
    const Json pagination{{"total_count", total}, {"count", page.size()}, {"offset", offset}};
    return {Json{{"data", page}, {"pagination", pagination}}.dump()};
}

} // namespace zavvo::server
