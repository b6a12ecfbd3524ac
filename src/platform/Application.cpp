#include "platform/Application.h"

#include "platform/files/Credentials.h"
#include "platform/media/Font.h"
#include "platform/media/SoundDevice.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Desktop.h"
#include "platform/system/Device.h"
#include "platform/system/GamePads.h"

#include <clocale>
#include <malloc.h>
#include <thread>

#include <QGuiApplication>

namespace zavvo {
namespace {

QtMessageHandler qtHandler = nullptr;

/// Outside a desktop session Qt remarks on this at every start, which is noise on a tool's standard error.
void SkipRuntimeFolderRemark(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains("XDG_RUNTIME_DIR"))
        qtHandler(type, context, message);
}

} // namespace

struct Application::State {
    State(int& argc, char** argv) : qt(argc, argv) {}

    QGuiApplication qt;
};

Application::Application(int& argc, char** argv, Kind kind) {
    // Each thread that meets a busy heap would otherwise get an arena of its own, and the renderer's and the sound's
    // threads keep what they once freed there; two arenas hold some 11 MB less while a game plays, at no cost in speed.
    mallopt(M_ARENA_MAX, 2);
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (kind == Kind::Windowless && !hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(SkipRuntimeFolderRemark);
    state = std::make_unique<State>(argc, argv);
    qInstallMessageHandler(qtHandler);
    QGuiApplication::setApplicationName("Zavvo");
    // Qt adopts the user's locale, in which C libraries would read and write numbers with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");

    if (kind == Kind::Windowed) {
        Device::Current() = Device::Detect();
        Desktop::Current() = Desktop::SystemServices();
        Credentials::UseKeyring();
        SoundDevice::OpenSpeakers();
        GamePads::Open();
    }
}

Application::~Application() {
    HttpClient::Reset();
    // Signing out just before quitting must still reach the keyring.
    PumpUntil([] { return !Credentials::IsBusy(); }, std::chrono::seconds(3));
    GamePads::Close();
    SoundDevice::Close();
    Font::ReleaseAll();
}

void Application::GiveBackFreedMemory() {
    malloc_trim(0);
}

void Application::Pump() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Application::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Pump();
    }
    return true;
}

} // namespace zavvo
