// A component's stored name comes from a file's header: a quiet save
// writes to it only when it is a plain DOS path with the component's own
// extension.

#include <string>

#include "game/manager/lineup.h"
#include "manager_support.h"

namespace gxtest {
namespace {

TEST_F(ManagerTest, AQuietSaveWritesOnlyToAPlainStoredName) {
    struct Row {
        std::string stored;  // below the scratch directory's DOS text
        bool written;
        const char* file;  // what the write makes below the scratch directory
    };
    const Row rows[] = {
        {"\\ABC\\normal.TND", true, "ABC/normal.TND"},
        {"\\ABC\\quiet.tnd", true, "ABC/quiet.tnd"},
        {"\\ABC\\..\\escape.TND", false, "escape.TND"},
        {"\\ABC\\far.DEP", false, "ABC/far.DEP"},
        {"\\ABC\\toolongname.TND", false, "ABC/toolongname.TND"},
        {"\\ABC\\\\double.TND", false, "ABC/double.TND"},
        {"\\ABC\\.TND", false, "ABC/.TND"},
        {"\\ABC\\a b.TND", false, "ABC/a b.TND"},
    };
    StrategyBase::setMode(kModeQuiet);
    for (const Row& row : rows) {
        GXTendency tendency;
        tendency.setFileName(scratch.dos() + row.stored);
        EXPECT_EQ(tendency.save(), row.written) << row.stored;
        EXPECT_EQ(scratch.has(row.file), row.written) << row.stored;
    }
    GXTendency none;
    EXPECT_FALSE(none.save()) << "no stored name";
    StrategyBase::setMode(kModeLoaded);
}

}  // namespace
}  // namespace gxtest
