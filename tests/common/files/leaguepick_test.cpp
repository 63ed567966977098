// The league picker over the league files of the current directory.

#include "common/files/leaguepick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/input/keys.h"
#include "common/files/optionload.h"
#include "support/keys_script.h"
#include "support/dos_scratch.h"

namespace {

using namespace std::string_literals;

TEST(LeaguePicker, NameTitleAndHint) {
    gxtest::DosScratch dir;
    // In byte order 'N' (0x4E) comes before 'a' (0x61), so NLX leads and al follows. AL.LGL would
    // come before both, so Enter answering NLX also shows that the longer extension is left out.
    dir.put("al.lg", "");
    dir.put("NLX.LG", "");
    dir.put("AL.LGL", "");
    struct Case {
        const char* name;
        bool hint;
        // Extended keys are a zero byte and a code, so the script is a std::string and the Down
        // key needs the s suffix to keep its leading zero.
        std::string keys;
        std::string result;
    } cases[] = {
        {"first by bytes", false, "\r", "[NLX]"},
        {"second, upper-cased", true, "\0P\r"s, "[AL]"},
        {"left with Esc", false, "\x1B", "[]"},
    };
    for (const Case& c : cases) {
        gxtest::Run run = gxtest::run_script(c.keys, [&] {
            cwd_text = dir.dos();
            set_key_hook(gxtest::snapshot_hook);
            // The brackets make an empty answer visible, as in [] for Esc.
            return "[" + pick_league(c.hint) + "]";
        });
        EXPECT_EQ(run.result, c.result) << c.name;
        ASSERT_FALSE(run.screens.empty()) << c.name;
        const gxtest::Screen& first = run.screens.front();
        EXPECT_EQ(first.text(20, 2, 20), "       Select League") << c.name;
        EXPECT_EQ(first.text(20, 22, 36), c.hint ? "Use the <INS> to create a new league" : std::string(36, ' '))
            << c.name;
    }
}

}  // namespace
