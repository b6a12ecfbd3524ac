#include "app/ZavvoApp.h"

#include "app/AppScenes.h"
#include "app/QuitSignals.h"
#include "app/SingleInstance.h"
#include "behaviours/Behaviors.h"
#include "engine/scene/Scenes.h"
#include "hardware/board/Board.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"
#include "platform/media/QtImage.h"
#include "platform/net/HttpClient.h"
#include "runtime/behaviour/RuntimeBehaviors.h"
#include "runtime/infra/Dispatcher.h"
#include "server/LocalServer.h"
#include "services/ContentServices.h"
#include "services/api/ApiConsts.h"
#include "ui/localization/Localization.h"
#include "ui/sharing/DeepLinks.h"
#include "ui/startup/TransitionManager.h"
#include "ui/utilities/WindowResizeListener.h"

#include <random>

#include <QGuiApplication>
#include <QScreen>

namespace zavvo {
namespace {

constexpr const char* OwnPortKey = "server.own_port";
/// Where the requests of a run whose own server cannot start fail at once, as with the server away.
constexpr const char* NowhereUrl = "http://127.0.0.1:1/";

void UseDataFolder(const LaunchOptions& options) {
    if (!options.dataFolder.empty())
        Paths::SetData(options.dataFolder);
}

std::unique_ptr<server::LocalServer> StartServerAt(int port) {
    auto own = std::make_unique<server::LocalServer>(
        server::LocalServer::Options{.dataFolder = Paths::Data() / "server",
                                     .shareFolder = Paths::Share(),
                                     .port = port,
                                     .log = [](std::string_view line) { Log::Warning("Server: {}", line); }});
    own->Start();
    return own;
}

std::unique_ptr<server::LocalServer> StartOnAFreePort() {
    std::unique_ptr<server::LocalServer> own = StartServerAt(0);
    Settings::SetInt(OwnPortKey, own->Port());
    return own;
}

/// On the port of the last run if that is free, because copied links and stored records hold the address.
std::unique_ptr<server::LocalServer> StartOnTheLastPort() {
    const int lastPort = Settings::GetInt(OwnPortKey);
    if (lastPort <= 0)
        return StartOnAFreePort();
    try {
        return StartServerAt(lastPort);
    } catch (const server::DamagedDatabase&) {
        throw;
    } catch (const std::runtime_error& taken) {
        // Whatever else stopped the server stops it on any port, and is what the user hears of.
        std::unique_ptr<server::LocalServer> own = StartOnAFreePort();
        Log::Info("The server moved from port {}: {}", lastPort, taken.what());
        return own;
    }
}

/// The games and accounts of this computer. A damaged database is kept beside a new one, as a damaged settings file
/// is. Null when the server cannot start at all: the application then works as it does with the server away.
std::unique_ptr<server::LocalServer> StartOwnServer() {
    TransitionManager& transitions = TransitionManager::I();
    try {
        try {
            return StartOnTheLastPort();
        } catch (const server::DamagedDatabase& error) {
            const std::filesystem::path database = Paths::Data() / "server" / "server.db";
            Log::Warning("{}; keeping it as a .damaged file and starting a new one", error.what());
            // With its journal, which belongs to it alone.
            for (const char* part : {"", "-wal", "-shm"}) {
                std::error_code ignored;
                std::filesystem::rename(database.string() + part, database.string() + part + ".damaged", ignored);
            }
            std::unique_ptr<server::LocalServer> own = StartOnTheLastPort();
            transitions.TellInNextScene("lbl_oops", "dsc_games_here_damaged");
            return own;
        }
    } catch (const std::runtime_error& error) {
        Log::Error("The games of this computer cannot be opened: {}", error.what());
        transitions.TellInNextScene("lbl_oops", "dsc_games_here_unusable");
        return nullptr;
    }
}

void SetUpWindow(QWindow& window) {
    window.setTitle("Zavvo");
    // The application's icon, which every window shows, is made once: each new icon would leave its pixmaps in Qt's
    // cache.
    if (QGuiApplication::windowIcon().isNull()) {
        if (const std::optional<Image> icon = Image::Load(Paths::Share() / "Brand/icon.svg"))
            QGuiApplication::setWindowIcon(QPixmap::fromImage(ToQt(*icon)));
    }
    // Within the screen and the least size, whatever a hand or the last run on another screen left in the settings: a
    // window of no size draws nothing, not even once it has been given one.
    const QSize screen = window.screen() ? window.screen()->availableSize() : QSize(1024, 768);
    const QSize least = QSize(600, 600).boundedTo(screen);
    window.setMinimumSize(least);
    window.resize(QSize(Settings::GetInt(WindowResizeListener::WidthKey, 1024),
                        Settings::GetInt(WindowResizeListener::HeightKey, 768))
                      .expandedTo(least)
                      .boundedTo(screen));
}

/// The size that the window was left at is the one it opens at the next time, unless it filled the screen.
void KeepWindowSize(const QWindow& window) {
    Settings::SetInt(WindowResizeListener::FullscreenKey, 0);
    if (window.windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        return;
    Settings::SetInt(WindowResizeListener::WidthKey, window.width());
    Settings::SetInt(WindowResizeListener::HeightKey, window.height());
}

} // namespace

int ZavvoApp::Main(const LaunchOptions& options) {
    try {
        UseDataFolder(options);
        SingleInstance instance(Paths::Data());
        if (const auto claim = instance.ClaimOrHandOver(options.link); claim != SingleInstance::Claim::First) {
            if (claim == SingleInstance::Claim::HandedOver)
                return 0;
            throw std::runtime_error("it is already running on " + Paths::Data().string() + ", and does not answer");
        }
        // Whatever a killed run was writing, the last whole file is the one that counts.
        Files::RemoveLeftovers(Paths::Data());
        ZavvoApp app(options);
        const QuitSignals quitSignals([&] { app.window.CloseWithoutAsking(); });
        instance.Listen([&](std::string link) { app.OpenLink(std::move(link)); });
        return app.Run();
    } catch (const std::runtime_error& error) {
        Log::Error("Zavvo cannot start: {}", error.what());
        return 1;
    }
}

ZavvoApp::ZavvoApp(const LaunchOptions& options) : engine(std::random_device()()) {
    UseDataFolder(options);
    const bool own = options.serverUrl.empty() && ApiConsts::ConfiguredServer().empty();
    if (own)
        ownServer = StartOwnServer();
    if (ownServer)
        ApiConsts::UseOwnServer(ownServer->BaseUrl());
    else
        ApiConsts::UseServer(own ? NowhereUrl : options.serverUrl);

    ContentServices::Start();
    // All of them before the library is first filled, since it offers every registered class that names a shelf.
    RegisterRuntimeBehaviors();
    RegisterBehaviors();
    RegisterBoardBehavior();
    RegisterScenes();
    Node& dispatcher = Node::Create("Dispatcher");
    dispatcher.KeepAcrossScenes();
    dispatcher.AddComponent<Dispatcher>();
    DeepLinks::I().Open(options.link);
    SetUpWindow(window);
}

ZavvoApp::~ZavvoApp() {
    // No answer may reach a half-destroyed application, and no face may outlive its controller.
    HttpClient::Reset();
    engine.DestroyScene();
}

bool ZavvoApp::Open() {
    Localization::Init();
    Scenes::I().LoadNow(SceneNames::Start);
    if (!window.Load())
        return false;
    if (Settings::GetInt(WindowResizeListener::FullscreenKey) != 0)
        window.showFullScreen();
    else
        window.show();
    return true;
}

int ZavvoApp::Run() {
    if (!Open())
        return 1;
    window.StartClock();
    // A quit by the window's close button and one by a signal, such as the end of the session's, both end here.
    const int code = QGuiApplication::exec();
    KeepWindowSize(window);
    return code;
}

void ZavvoApp::OpenLink(std::string link) {
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.raise();
    window.requestActivate();
    DeepLinks::I().Open(std::move(link));
}

} // namespace zavvo
