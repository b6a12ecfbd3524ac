/*
 * Builds the rows of a score list from an API reply and, when the signed-in user is not among
 * them, asks for that user's own best as a footer row. Init replaces the list, and RequestOwnBest
 * fills the footer later from a second reply. The counter listCount ties that reply to the list it
 * was asked for.
 */
#include "ui/player/LeaderboardHolder.h"

#include "services/api/ApiRequest.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiLeaderboardScore.h"

namespace zavvo {
namespace {

ScoreType TypeOf(const ApiDataZavvoHeader& header) {
    const std::string type = header.LeaderboardHeader ? header.LeaderboardHeader->leaderboardType : "";
    if (type == ApiLeaderboardHeader::TypeScore)
        return ScoreType::Score;
    return type == ApiLeaderboardHeader::TypeTime ? ScoreType::Time : ScoreType::Undefined;
}

QVariant Row(int place, const ApiLeaderboardScore& score, ScoreType type) {
    return QVariant::fromValue(LeaderboardItem::Init(place, score.userName, score.value, type));
}

} // namespace

// ShowWindow uses this pointer unchecked, so the window has to be created first.
void LeaderboardHolder::OnCreate() {
    leaderboardWindow = &CanvasWindow::Create("Leaderboard", &GetNode(), WindowClips::Fade());
}

void LeaderboardHolder::Init(std::string_view jsString) {
    const auto scores = ApiLeaderboardScore::CreateList(jsString);
    if (!scores || scores->empty())
        return;
    // Must come before the rows are added: places are taken from the size of items, so three
    // scores get 1, 2 and 3.
    Reset();
    const ApiDataZavvoHeader header = user.CurrentZavvo.value_or(ApiDataZavvo()).header.value_or(ApiDataZavvoHeader());
    for (const ApiLeaderboardScore& score : *scores)
        items.append(Row(static_cast<int>(items.size()) + 1, score, TypeOf(header)));
    emit changed();
    if (user.IsUserLoggedIn() && std::ranges::count(*scores, user.UserHref(), &ApiLeaderboardScore::userHref) == 0)
        RequestOwnBest(header, TypeOf(header));
}

void LeaderboardHolder::RequestOwnBest(const ApiDataZavvoHeader& header, ScoreType type) {
    const auto show = [self = Handle<LeaderboardHolder>(this), list = listCount, type](HttpRequest&,
                                                                                       const HttpResponse* response) {
        // If list 4 asked and list 5 has since come, the reply is dropped. After a failed reply
        // the footer stays empty, as Reset left it.
        if (!self || self->listCount != list || !response || !response->IsSuccess())
            return;
        if (const auto scores = ApiLeaderboardScore::CreateList(response->body); scores && !scores->empty()) {
            // Rows of the list count from 1, so -1 sets this one apart.
            self->footerItem = Row(-1, scores->front(), type);
            emit self->footerChanged();
        }
    };
    queue.AddRequest(ApiRequest::GetUserLeaderboardScores(show, header, user.UserHref(), 1), true);
    queue.Send();
}

void LeaderboardHolder::Reset() {
    // Raised on every reset, so a reply still on its way cannot fill the cleared footer.
    ++listCount;
    items.clear();
    footerItem.clear();
    emit changed();
    emit footerChanged();
}

void LeaderboardHolder::ShowWindow() {
    // The else keeps a window that has just been told to close from being tested for opening in
    // the same click.
    if (leaderboardWindow->State() == WindowStates::Open)
        leaderboardWindow->Close();
    else if (leaderboardWindow->State() == WindowStates::Close)
        leaderboardWindow->Open();
}

} // namespace zavvo
