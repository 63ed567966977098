// Every source outside tests/ is plain ASCII: code page 437 bytes are
// written as escapes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Sources, NoByteAbove127OutsideTests) {
    const fs::path root = GX_SOURCE_DIR;
    int checked = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        std::string name = p.filename().string();
        // Skips these folders at every depth, not just below the root.
        if (it->is_directory() && (name == "tests" || name == "build" || name.starts_with("."))) {
            it.disable_recursion_pending();
            continue;
        }
        std::string ext = p.extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        // Binary mode gives the bytes as stored, without line-end translation.
        std::ifstream in(p, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The cast matters where char is signed: byte 0x80 would read as -128 and pass as less
        // than 128.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            EXPECT_LT(static_cast<unsigned char>(bytes[i]), 128u) << p << " byte " << i;
        ++checked;
    }
    // A walk that found no source would otherwise pass.
    EXPECT_GT(checked, 0);
}

}  // namespace
