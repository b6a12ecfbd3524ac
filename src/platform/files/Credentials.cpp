/*
 * Stores secrets through the system keyring once `UseKeyring` was called, and through owner-only
 * files before that. With the keyring on, each call starts a job and its callback settles what
 * happens to the file: a failed write leaves the secret there, and a successful one removes it. A
 * read therefore prefers the file to the keyring's answer.
 */
#include "platform/files/Credentials.h"

#include "platform/Log.h"
#include "platform/QtText.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace zavvo::Credentials {
namespace {

bool useKeyring = false;
// Jobs started whose finished signal has not arrived yet.
int runningJobs = 0;

// The folder is hidden, so no checked name leads into it.
std::filesystem::path FileOf(const std::string& name) {
    return Paths::Data() / ".credentials" / name;
}

void WriteFile(const std::filesystem::path& file, const std::string& secret) {
    try {
        // No file is kept for an empty secret, so a missing file and an empty secret read alike.
        if (secret.empty())
            Files::Delete(file);
        else
            Files::Write(file, secret, Files::Access::OwnerOnly);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

/// The library runs jobs one after another, from the event loop, and deletes each when it has finished.
template <class Job, class Finished> Job& StartJob(const std::filesystem::path& file, Finished finished) {
    auto* job = new Job("Zavvo", QCoreApplication::instance());
    // The key is the full path, so the same name in two data folders means two separate secrets.
    job->setKey(ToQt(file.string()));
    QObject::connect(job, &QKeychain::Job::finished, job, [job, finished = std::move(finished)] {
        // Counted down first, so that a callback which asks `IsBusy` no longer sees its own job.
        --runningJobs;
        finished(*job);
    });
    ++runningJobs;
    job->start();
    // The caller may still give the job its data, since it runs only from the event loop.
    return *job;
}

} // namespace

void UseKeyring() {
    useKeyring = true;
}

void Read(const std::string& name, std::function<void(std::string)> done) {
    const std::filesystem::path file = FileOf(name);
    if (!useKeyring)
        return done(Files::Read(file).value_or(""));
    // The file exists only when the keyring missed the latest write.
    StartJob<QKeychain::ReadPasswordJob>(file, [file, done = std::move(done)](QKeychain::ReadPasswordJob& job) {
        done(Files::Read(file).value_or(job.textData().toStdString()));
    });
}

void Write(const std::string& name, const std::string& secret) {
    const std::filesystem::path file = FileOf(name);
    if (!useKeyring) {
        WriteFile(file, secret);
    } else if (secret.empty()) {
        StartJob<QKeychain::DeletePasswordJob>(file, [file](QKeychain::Job&) { WriteFile(file, ""); });
    } else {
        StartJob<QKeychain::WritePasswordJob>(file, [file, secret](QKeychain::Job& job) {
            WriteFile(file, job.error() == QKeychain::NoError ? "" : secret);
        }).setTextData(ToQt(secret));
    }
}

bool IsBusy() {
    return runningJobs > 0;
}

} // namespace zavvo::Credentials
