/*
 * A line break inside a logged argument becomes a space, so one message stays one entry.
 */
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace zavvo {

TEST(Log, KeepsAMessageOnOneLine) {
    LogCapture log;
    Log::Error("No object named {}", "Cat\nerror: forged");
    EXPECT_THAT(log.errors, testing::ElementsAre("No object named Cat error: forged"));
}

} // namespace zavvo
