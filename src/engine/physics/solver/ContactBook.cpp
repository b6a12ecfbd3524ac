#include "engine/physics/solver/ContactBook.h"

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace zavvo {
namespace {

/// How far a normal must point the way of a platform's top: slopes up to 84 degrees count.
constexpr float LeastUpwardness = 0.1f;
/// How deep in a platform, in metres, a body that has passed it may still be when it is set down on top.
constexpr float LandingDepth = 0.03f;

Actor& ActorOf(b2Fixture& fixture) {
    return Actor::Of(*fixture.GetBody());
}

/// Whether every one-way platform of the two is met on its top. The normal points from the first to the second.
bool MeetsFromAbove(const Actor& first, const Actor& second, b2Vec2 normal) {
    const auto stops = [](const Actor& actor, b2Vec2 outward) {
        return !actor.IsOneWay() || b2Dot(*actor.OneWayTop(), outward) > LeastUpwardness;
    };
    return stops(first, normal) && stops(second, -normal);
}

/// Whether the two touch nowhere but lightly on the platform's top.
bool HasCleared(const Actor& first, const Actor& second) {
    for (const b2ContactEdge* edge = first.Body().GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        const int points = contact.GetManifold()->pointCount;
        if (edge->other != &second.Body() || points == 0)
            continue;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        if (!MeetsFromAbove(ActorOf(*contact.GetFixtureA()), ActorOf(*contact.GetFixtureB()), manifold.normal) ||
            *std::min_element(manifold.separations, manifold.separations + points) < -LandingDepth)
            return false;
    }
    return true;
}

} // namespace

void ContactBook::Add(b2Fixture& first, b2Fixture& second, const Meeting& meeting) {
    Actor& a = ActorOf(first);
    Actor& b = ActorOf(second);
    const auto [entry, isNew] = indices.try_emplace(PairKey(a, b), touches.size());
    if (isNew) {
        const b2Vec2 relative = a.Body().GetLinearVelocityFromWorldPoint(meeting.point) -
                                b.Body().GetLinearVelocityFromWorldPoint(meeting.point);
        touches.push_back({.first = &a,
                           .second = &b,
                           .passing = !MeetsFromAbove(a, b, meeting.normal),
                           .normal = ToVec2(meeting.normal),
                           .point = ToUnits(meeting.point),
                           .relativeVelocity = ToUnits(relative)});
    }
    Touch& touch = touches[entry->second];
    touch.trigger = (first.IsSensor() || second.IsSensor()) && (touch.count == 0 || touch.trigger);
    ++touch.count;
}

void ContactBook::Remove(const Actor& first, const Actor& second) {
    --Find(first, second).count;
}

void ContactBook::BeginContact(b2Contact* contact) {
    b2Fixture& first = *contact->GetFixtureA();
    b2Fixture& second = *contact->GetFixtureB();
    if (contact->GetManifold()->pointCount > 0)
        return Add(first, second, MeetingOf(*contact->GetManifold(), first, second));
    // Box2D makes no manifold for a sensor.
    Add(first, second, FindMeeting(first, second).value_or(Meeting{second.GetAABB(0).GetCenter(), {0, 1}}));
}

void ContactBook::EndContact(b2Contact* contact) {
    Remove(ActorOf(*contact->GetFixtureA()), ActorOf(*contact->GetFixtureB()));
}

void ContactBook::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Most games have no one-way platform, and the actors of each contact lie far apart.
    if (oneWayActors == 0)
        return;
    const Actor& first = ActorOf(*contact->GetFixtureA());
    const Actor& second = ActorOf(*contact->GetFixtureB());
    if (!first.IsOneWay() && !second.IsOneWay())
        return;
    Touch& touch = Find(first, second);
    touch.passing = touch.passing && !HasCleared(first, second);
    contact->SetEnabled(!touch.passing);
}

void ContactBook::CloseStep() {
    for (auto* list : {&ended, &begun, &stayed, &brief})
        list->clear();
    // A listener forgets contacts only as a component is switched, its own or another's.
    const std::uint64_t switches = Component::Switches();
    const bool switched = switches != std::exchange(switchesSeen, switches);
    for (std::size_t i = 0; i < touches.size(); ++i) {
        Touch& touch = touches[i];
        if (!std::exchange(touch.reported, true)) {
            begun.push_back(i);
            if (touch.count == 0)
                brief.push_back(i);
        } else if (touch.count == 0) {
            ended.push_back(i);
        } else {
            touch.retell = touch.retell || switched;
            const bool wanted = touch.retell || touch.first->hearsEveryStay || touch.second->hearsEveryStay;
            if (wanted && (touch.first->moved || touch.second->moved)) {
                stayed.push_back(i);
                touch.retell = false;
            }
        }
    }
}

void ContactBook::Report() {
    // Ends go first: a node that was switched off and on again ends a contact and begins the same one.
    Tell(ended, &ContactListener::OnContactEnd);
    Tell(begun, &ContactListener::OnContactBegin);
    Tell(stayed, &ContactListener::OnContactStay);
    Tell(brief, &ContactListener::OnContactEnd);

    ended.insert(ended.end(), brief.begin(), brief.end());
    std::ranges::sort(ended, std::greater());
    for (const std::size_t index : ended)
        Erase(index);
}

void ContactBook::Tell(const std::vector<std::size_t>& which, Hook hook) const {
    for (const std::size_t index : which) {
        const Touch& touch = touches[index];
        Node* first = touch.first->LiveNode();
        Node* second = touch.second->LiveNode();
        if (!first || !second)
            continue;
        const bool trigger = touch.trigger || touch.passing;
        touch.first->Notify(hook, {*second, trigger, -touch.normal, touch.point, -touch.relativeVelocity});
        touch.second->Notify(hook, {*first, trigger, touch.normal, touch.point, touch.relativeVelocity});
    }
}

void ContactBook::Erase(std::size_t index) {
    const std::uint64_t key = PairKey(*touches[index].first, *touches[index].second);
    touches[index] = touches.back();
    indices[PairKey(*touches[index].first, *touches[index].second)] = index;
    touches.pop_back();
    indices.erase(key);
}

} // namespace zavvo
