// Test support: a fresh directory with an empty SAMPLE league tree, made
// the current directory for the test, on a cleared screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/screen/window.h"
#include "platform/console.h"
#include "platform/dospath.h"
#include "support/tempdir.h"

namespace gxtest {

class LeagueDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::con_reset();
        screen_output = 1;
        current_window = nullptr;
        old_cwd_ = fs::current_path();
        fs::create_directories(dir_.path() / "SAMPLE" / "teams");
        fs::current_path(dir_.path());
        cwd_ = platform::dos_cwd().value_or("");
    }
    void TearDown() override { fs::current_path(old_cwd_); }

    void put(const fs::path& relative, const std::string& bytes) { write_file(dir_.path() / relative, bytes); }
    std::string get(const fs::path& relative) { return read_file(dir_.path() / relative); }

    TempDir dir_;
    fs::path old_cwd_;
    std::string cwd_;  // the current directory text
};

}  // namespace gxtest
