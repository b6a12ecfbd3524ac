#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QLockFile>
#include <QTimer>

namespace zavvo {

/// Keeps a data folder to one running application. A second one leaves its link in that folder for the first.
class SingleInstance {
public:
    enum class Claim { First, HandedOver, NoAnswer };

    /// Makes the folder. Throws std::runtime_error when it cannot be written to.
    explicit SingleInstance(const std::filesystem::path& dataFolder);

    /// Takes the folder, or waits until the application that has it has taken `link`, which may be empty.
    Claim ClaimOrHandOver(const std::string& link);
    /// For the first: `received` gets the link of each later one.
    void Listen(std::function<void(std::string link)> received);

private:
    std::filesystem::path note;
    QLockFile lock;
    QTimer poll;
};

} // namespace zavvo
