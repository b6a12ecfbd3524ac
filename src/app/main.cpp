/*
 * Parses the command line before the Application is made, so help or a wrong option ends the
 * process without it.
 */
#include "app/ZavvoApp.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    using namespace zavvo;
    const auto parsed = LaunchOptions::Parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const Application application(argc, argv, Application::Kind::Windowed);
    return ZavvoApp::Main(std::get<LaunchOptions>(parsed));
}
