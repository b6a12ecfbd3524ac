/*
 * Checks which addresses reach the desktop's browser and how a game controller is reported. Both
 * tests replace the outside world: openUrl is swapped for a recorder, and SDL supplies a virtual
 * joystick whose buttons and axes the test sets.
 */
#include "platform/system/Desktop.h"
#include "platform/system/GamePads.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace zavvo {

TEST(Desktop, OpensWebAddressesOnly) {
    LogCapture log;
    std::vector<std::string> opened;
    Desktop::Current().openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
    for (const char* url : {"example.org/a?b=c:d", " HTTPS://example.org", "localhost:8080/learn", "file:///bin/sh",
                            "javascript:alert(1)", "smb://host/share", "/bin/sh", ""})
        Desktop::OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("http://example.org/a?b=c:d", "HTTPS://example.org",
                                             "http://localhost:8080/learn"));
}

TEST(GamePads, FollowsAControllerFromPluggingToUnplugging) {
    GamePads::Open();
    // Controllers already plugged into the machine are counted, so the test holds with them too.
    const std::size_t others = GamePads::Poll().size();
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .vendor_id = 0x054C,
                                              .product_id = 0x05C4};
    const int index = SDL_JoystickAttachVirtualEx(&description);
    ASSERT_EQ(GamePads::Poll().size(), others + 1);

    // SDL finds only a joystick that is already open by this id, so the Poll above has to come
    // first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 2000);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    const GamePadState pad = GamePads::Poll().back();
    EXPECT_EQ(pad.name, "PLAYSTATION(R)4");
    EXPECT_TRUE(pad.IsHeld(PadButton::B));
    EXPECT_EQ(pad.buttons.count(), 1);
    // 2000 of 32767 is about 0.06, small enough to count as rest. SDL's vertical axis points down,
    // so its minimum becomes 1.
    EXPECT_EQ(std::pair(pad.leftX, pad.leftY), std::pair(0.f, 1.f));

    SDL_JoystickDetachVirtual(index);
    EXPECT_EQ(GamePads::Poll().size(), others);
    GamePads::Close();
}

} // namespace zavvo
