// The child runner of the game tests.

#include <gtest/gtest.h>

#include <string>

#include "support/tempdir.h"
#include "support/start_support.h"

namespace {

// More keys than a pipe holds, and a child that reads none of them.
TEST(ChildRunner, AChildThatReadsNoKeysEndsNormally) {
    gxtest::TempDir dir;
    const std::string keys(1 << 20, '\r');
    gxtest::ChildRun run = gxtest::run_child(dir.path(), keys, []() -> std::string { return "done"; });
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.result, "done");
}

}  // namespace
