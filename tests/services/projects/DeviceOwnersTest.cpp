/*
 * Checks who may take over the project copies that an earlier user left on the device. The fixture
 * stores three copies and signs in their two owners, so that `DeviceOwners` knows the identity
 * behind each user address. Each parameter then signs in as "/users/later" with its own identity,
 * and the test reads the result back through `DeviceProjects`. `SignedIn` returns how many copies
 * changed hands.
 */
#include "services/projects/DeviceOwners.h"
#include "services/projects/DeviceProjects.h"

#include <gmock/gmock.h>

namespace zavvo {
namespace {

using testing::IsEmpty;

struct Later {
    const char* who;
    DeviceOwners::Owner owner;
    bool takesTheCopies;
};

// GoogleTest finds this by its argument's type and prints the case's name when a test fails,
// instead of the raw bytes.
void PrintTo(const Later& later, std::ostream* out) {
    *out << later.who;
}

const DeviceOwners::Owner Ada{"http://school:8642/", "first", "ada", "ada@example.org"};

ApiDataZavvo Copy(const std::string& name, const std::string& url, const std::string& owner) {
    ApiDataZavvo project = ApiDataZavvo::Create(ApiDataZavvoHeader(name, ""));
    project.header->Url = url;
    project.header->UserHref = owner;
    // The address, like the timestamp below, is set so that the test can see it cleared on the
    // copies that are taken over.
    project.header->ImageUrl = "http://school:8642/zavvo/cover.png";
    project.header->Timestamp = 1'700'000'000;
    project.data = "{\"game\": \"" + name + "\"}";
    return project;
}

/// Ada's copies of a game on the server, changed here since, and of one made here, whose first save went unanswered;
/// and a copy of another child's game.
class DeviceOwnersAfterAda : public testing::TestWithParam<Later> {
protected:
    DeviceOwnersAfterAda() {
        ApiDataZavvo changed = Copy("Fox", "/zavvos/foxfoxfoxfox", "/users/ada");
        changed.header->Description = "changed here";
        // `StoreChange` also marks the copy as changed, which plain `Store` does not do for the
        // other two.
        DeviceProjects::StoreChange(changed);
        DeviceProjects::StoreCover(changed.header->Url, "fox cover");
        DeviceProjects::Store(Copy("Cart", DeviceProjects::NewTemporaryUrl("Cart"), "/users/ada"));
        DeviceProjects::Store(Copy("Cy's", "/zavvos/cycycycycycy", "/users/cy"));
        // These first sign-ins take nothing, hence 0, but they tie each address to a server,
        // database, name and e-mail to compare with later.
        EXPECT_EQ(DeviceOwners::SignedIn("/users/ada", Ada), 0u);
        EXPECT_EQ(DeviceOwners::SignedIn("/users/cy", {Ada.server, Ada.database, "cy", "cy@example.org"}), 0u);
    }
};

TEST_P(DeviceOwnersAfterAda, OnlyTheSameChildOnADatabaseThatReplacedTheirsTakesTheirCopies) {
    const auto& [who, owner, takes] = GetParam();
    // The 2 are Fox and Cart. Cy's copy stays with its owner in every case.
    EXPECT_EQ(DeviceOwners::SignedIn("/users/later", owner), takes ? 2u : 0u);
    // Signing in again finds nothing left to take, and a refused owner is refused again.
    EXPECT_EQ(DeviceOwners::SignedIn("/users/later", owner), 0u) << "once";
    EXPECT_EQ(DeviceProjects::Load("/zavvos/cycycycycycy").value().header->UserHref, "/users/cy");
    if (!takes) {
        EXPECT_EQ(DeviceProjects::Load("/zavvos/foxfoxfoxfox").value().header->Description, "changed here");
        EXPECT_TRUE(DeviceProjects::IsChanged("/zavvos/foxfoxfoxfox"));
        EXPECT_EQ(DeviceProjects::Load("temp/Cart").value().header->UserHref, "/users/ada");
        return;
    }
    // Fox's old address belonged to the replaced database, so the copy moves to a temporary one
    // made from its name, and no change stays listed under the old one.
    EXPECT_FALSE(DeviceProjects::Has("/zavvos/foxfoxfoxfox"));
    EXPECT_THAT(DeviceProjects::ChangedUrls(), IsEmpty());
    // An `ASSERT`, because `value()` below would throw if one of the copies were missing.
    ASSERT_THAT(DeviceProjects::TemporaryUrls(), testing::ElementsAre("temp/Cart", "temp/Fox"));
    for (const char* url : {"temp/Cart", "temp/Fox"}) {
        // Copied, since the project that `Load` returns is gone at the end of this statement.
        const ApiDataZavvoHeader header = *DeviceProjects::Load(url).value().header;
        EXPECT_EQ(header.UserHref, "/users/later") << url;
        EXPECT_EQ(header.ImageUrl, "") << url;
    }
    const ApiDataZavvo fox = DeviceProjects::Load("temp/Fox").value();
    // The child's work survives the move: the description, the data and the cover are kept, while
    // the server's timestamp is reset.
    EXPECT_EQ(fox.header->Description, "changed here");
    EXPECT_EQ(fox.header->Timestamp, 0);
    EXPECT_EQ(fox.data, R"({"game": "Fox"})");
    EXPECT_EQ(DeviceProjects::Cover("temp/Fox"), "fox cover");
}

// Only the first case has the same server, name and e-mail with a different, named database. Each
// other case breaks at least one of these conditions; the second, for example, keeps the database
// "first", so her copies are still valid there.
INSTANTIATE_TEST_SUITE_P(
    Later, DeviceOwnersAfterAda,
    testing::Values(Later{"ada on a new database", {Ada.server, "second", Ada.handle, Ada.email}, true},
                    Later{"ada again on her database", Ada, false},
                    Later{"ben's name and e-mail", {Ada.server, "second", "ben", "ben@example.org"}, false},
                    Later{
                        "ada's name with another e-mail", {Ada.server, "second", Ada.handle, "mum@example.org"}, false},
                    Later{"ada on another server", {"http://127.0.0.1:8642/", "second", Ada.handle, Ada.email}, false},
                    Later{"ada on a server that names no database", {Ada.server, "", Ada.handle, Ada.email}, false}));

} // namespace
} // namespace zavvo
