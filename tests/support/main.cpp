#include "platform/Application.h"
#include "platform/files/Paths.h"
#include "platform/media/SoundDevice.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Desktop.h"
#include "platform/system/Device.h"
#include "support/TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>

namespace zavvo {
namespace {

/// Gives every test a machine of its own: an empty data folder (so no settings or credentials), a plain desktop, no
/// browser or pickers, and nothing playing or downloading.
class FreshMachine final : public testing::EmptyTestEventListener {
public:
    FreshMachine() { Renew(); }

private:
    void OnTestEnd(const testing::TestInfo&) override { Renew(); }

    void Renew() {
        HttpClient::Reset();
        SoundDevice::Close();
        Device::Current() = {};
        Desktop::Current() = {};
        Paths::SetData(folder.emplace() / "data");
    }

    std::optional<TemporaryFolder> folder;
};

} // namespace
} // namespace zavvo

#ifdef __SANITIZE_ADDRESS__
/// Keeps libraries loaded to the end, or the leak check could not tell the graphics driver's leaks from ours.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

int main(int argc, char** argv) {
    // The software OpenGL driver starts a thread per core in every process, and the tests run a process a core: one
    // thread each draws as fast in all, without a hundred threads fighting over the cores.
    setenv("LP_NUM_THREADS", "1", 0);
    // A window draws at most ten frames a second. The tests step the clock of the game themselves, many steps a frame,
    // and a frame of the software driver costs more than all the rest of a test's work. A shot draws the window anew.
    setenv("QT_QPA_UPDATE_IDLE_TIME", "100", 0);
    // The programs that the tests start inherit both.
    testing::InitGoogleMock(&argc, argv);
#ifdef ZAVVO_TESTS_DRAW
    const auto isSet = [](const char* name) {
        return std::string_view(std::getenv(name) ? std::getenv(name) : "") != "";
    };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !testing::GTEST_FLAG(list_tests)) {
        std::fprintf(stderr,
                     "%s: these tests draw on a display, and there is none: run it with tools/with-display, as in "
                     "tools/with-display %s\n",
                     argv[0], argv[0]);
        return 2;
    }
#endif
    const zavvo::Application application(argc, argv);
    // GoogleTest owns its listeners.
    testing::UnitTest::GetInstance()->listeners().Append(new zavvo::FreshMachine);
    return RUN_ALL_TESTS();
}
