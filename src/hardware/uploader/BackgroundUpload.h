#pragma once

#include "hardware/uploader/SketchUploader.h"

#include <atomic>
#include <memory>
#include <thread>

namespace zavvo::Uploader {

/// Runs one upload on a thread of its own, so that the window goes on drawing while it lasts, and lets the main thread
/// read how far it is and how it ended. Destroying it waits for the upload to end.
class BackgroundUpload {
public:
    explicit BackgroundUpload(SketchUploaderOptions options);
    ~BackgroundUpload();
    BackgroundUpload(const BackgroundUpload&) = delete;
    BackgroundUpload& operator=(const BackgroundUpload&) = delete;

    bool IsDone() const { return done.load(std::memory_order_acquire); }
    /// From 0 to 1: see `SketchUploaderOptions::OnProgress`.
    float Progress() const { return progress.load(std::memory_order_relaxed); }
    /// Why the upload failed, in English; empty while it runs and after it has succeeded.
    std::string Error() const;

private:
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;
    std::string error;
    std::thread thread;
};

} // namespace zavvo::Uploader
