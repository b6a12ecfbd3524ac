/*
 * Runs the upload on a thread and hands its outcome back through `done`.
 */
#include "hardware/uploader/BackgroundUpload.h"

namespace zavvo::Uploader {

BackgroundUpload::BackgroundUpload(SketchUploaderOptions options) {
    options.OnProgress = [this](float share) { progress.store(share, std::memory_order_relaxed); };
    thread = std::thread([this, options = std::move(options)] {
        try {
            SketchUploader(options).UploadSketch();
        } catch (const std::exception& failure) {
            error = failure.what();
            // An empty text stands for success, so a failure without a message gets one.
            if (error.empty())
                error = "The upload failed.";
        }
        // Released after `error` is set, so whoever sees `done` can read the text without a lock.
        done.store(true, std::memory_order_release);
    });
}

BackgroundUpload::~BackgroundUpload() {
    thread.join();
}

std::string BackgroundUpload::Error() const {
    return IsDone() ? error : std::string();
}

} // namespace zavvo::Uploader
