#include "framework/data/save_data_mgr.h"

#include "support/device_test.h"
#include "support/file_size_limit.h"

namespace posy {
namespace {

using SaveDataMgrTest = DeviceTest;

TEST_F(SaveDataMgrTest, AFailedWriteIsTriedAgainThoughNothingElseChanged) {
    const std::string diary(100'000, 'x');
    SaveDataMgr::Inst().SetStringSaveData("Diary", diary);
    {
        const FileSizeLimit fullDisk(20'000);
        SaveDataMgr::Inst().SaveDataToDisk();
    }
    EXPECT_THAT(log.Take(), ::testing::ElementsAre(::testing::HasSubstr("Could not save")));
    SaveDataMgr::Inst().SaveDataToDisk();
    device.Kill();
    EXPECT_EQ(Entry("Diary").size(), diary.size());
}

} // namespace
} // namespace posy
