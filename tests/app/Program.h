#pragma once

#include "platform/Application.h"
#include "platform/QtText.h"
#include "platform/files/Paths.h"
#include "support/app/AppTest.h"

#include <QProcess>
#include <QSize>

#include <csignal>
#include <optional>

#include <sys/resource.h>
#include <xcb/xcb.h>

namespace zavvo {

/// While it exists, a file cannot grow past `bytes` in this process, and the write that tries fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*signal)(int);
};

/// An X display of its own, so that the clicks meant for a window reach it while other tests show theirs.
class PrivateDisplay {
public:
    explicit PrivateDisplay(QSize size = {1920, 1200}) {
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Without -noreset the server starts over whenever its last client leaves, as each tool that looks at it does,
        // and a program that connects while it does so finds no display.
        server.start("Xvfb",
                     {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(size.width()).arg(size.height()),
                      "-nolisten", "tcp", "-noreset"});
        QByteArray number;
        while (!number.endsWith('\n') && server.waitForReadyRead(30'000))
            number += server.readAllStandardOutput();
        name = ":" + number.trimmed().toStdString();
    }
    ~PrivateDisplay() {
        server.terminate();
        server.waitForFinished();
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& Name() const { return name; }
    /// The environment of a tool that is to work on this display.
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", ToQt(name));
        return environment;
    }
    /// What a tool prints of this display.
    QByteArray Run(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(tool, arguments);
        process.waitForFinished();
        return process.readAllStandardOutput();
    }
    /// Asks a window to close, as the close button of a window manager does, and returns once the server has handed
    /// the request on.
    void AskToClose(xcb_window_t window) const {
        xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
        const auto atom = [&](std::string_view atomName) {
            const xcb_intern_atom_cookie_t cookie =
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(atomName.size()), atomName.data());
            const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
            return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        };
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        // Waited for: a busy server that finds the connection gone may drop what it has not read from it yet.
        std::free(xcb_request_check(connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                                       reinterpret_cast<const char*>(&message))));
        xcb_disconnect(connection);
    }

private:
    QProcess server;
    std::string name;
};

/// The real program, on the test's data folder and server.
class Program : public AppTest {
protected:
    struct Run {
        std::string link;
        /// The largest file that the program may write, in bytes. A larger write fails as on a full disk.
        std::optional<rlim_t> largestFile;
        /// The X display to open the window on, as ":N"; empty for the test's own.
        std::string display;
    };

    void Start(QProcess& process, const Run& run) {
        const auto program = Paths::Share() / "../../bin/zavvo";
        // The program unloads the graphics driver, whose leaks can then not be told from its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LSAN_OPTIONS", "detect_leaks=0");
        if (!run.display.empty())
            environment.insert("DISPLAY", ToQt(run.display));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (const std::optional<rlim_t> largest = run.largestFile) {
            process.setChildProcessModifier([largest] {
                // Ignored, the signal leaves the failure to the write that went too far.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{.rlim_cur = *largest, .rlim_max = *largest};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        process.start(ToQt(program.string()), {ToQt(run.link), "--data", ToQt(Paths::Data().string()), "--server",
                                               ToQt(Server().network.BaseUrl())});
    }
    void Start(QProcess& process, const std::string& link = "") { Start(process, Run{.link = link}); }

    /// Fails with what the program printed.
    static testing::AssertionResult EndsWell(QProcess& process) {
        if (process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it did not end well (exit status " << process.exitStatus() << ", code "
                                           << process.exitCode() << "):\n"
                                           << process.readAll().right(4000).toStdString();
    }
    bool ServerSees(const std::string& request, std::size_t times = 1) {
        return Application::PumpUntil([&] { return Server().network.Requests(request).size() >= times; });
    }
};

} // namespace zavvo
