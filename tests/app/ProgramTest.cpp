#include "platform/Application.h"
#include "platform/QtText.h"
#include "platform/files/Paths.h"
#include "runtime/infra/CacheProxy.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"

#include <QProcess>

namespace zavvo {
namespace {

/// The real program, on the test's data folder and server.
class Program : public AppTest {
protected:
    void Start(QProcess& process, const std::string& link = "") {
        const auto program = Paths::Share() / "../../bin/zavvo";
        // The program unloads the graphics driver, whose leaks can then not be told from its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LSAN_OPTIONS", "detect_leaks=0");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(ToQt(program.string()), {ToQt(link), "--data", ToQt(Paths::Data().string()), "--server",
                                               ToQt(Server().network.BaseUrl())});
    }
    static bool EndsWell(QProcess& process) {
        return process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
    bool ServerSees(const std::string& request) {
        return Application::PumpUntil([&] { return !Server().network.Requests(request).empty(); });
    }
};

TEST_F(Program, ASecondOneHandsOverItsLinkAndAKilledOneBlocksNothing) {
    const ApiDataZavvoHeader fox = Publish("mika", MakeGame("Fox"));
    const ApiDataZavvoHeader cart = Publish("mika", MakeGame("Cart"));
    QProcess first, second, third;
    Start(first);
    ASSERT_TRUE(ServerSees("/tabs"));
    Start(second, LinkTo(fox));
    EXPECT_TRUE(EndsWell(second));
    EXPECT_TRUE(ServerSees(fox.Url.substr(8)));

    first.kill();
    first.waitForFinished();
    Start(third, LinkTo(cart));
    EXPECT_TRUE(ServerSees(cart.Url.substr(8)));
    third.terminate();
    EXPECT_TRUE(EndsWell(third));
    EXPECT_THAT((first.readAll() + third.readAll()).toStdString(), testing::Not(testing::HasSubstr(".qml")));
}

TEST_F(Program, AskedToStopItAutosavesTheEditor) {
    CacheProxy::Save(MakeGame("Fox", [] { GameBuilder::Add("Unsaved"); }), "autosave");
    QProcess program;
    Start(program);
    ASSERT_TRUE(Application::PumpUntil([] { return !CacheProxy::Exists("autosave"); }));
    program.terminate();
    EXPECT_TRUE(EndsWell(program));
    EXPECT_THAT(CacheProxy::Load<ApiDataZavvo>("autosave").data, testing::HasSubstr("Unsaved"));
}

} // namespace
} // namespace zavvo
