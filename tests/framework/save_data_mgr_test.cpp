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

// A save written in one time zone and opened in another: each date stands for the moment at which it was written,
// and is saved again as the clock here shows it. A day that was under way there is the one under way here; one that
// was over is the one here in which it ended. Within one zone, a date written before a change of summer time is read
// by the zone's own rules, though the save was written after that change and opened after the next.
TEST_F(SaveDataMgrTest, DatesFromAnotherTimeZoneAreReadAsTheyWereWritten) {
    const struct {
        const char* there;
        const char* savedAt;
        const char* entry; ///< A moment and a day.
        const char* here;
        double secondsAway;
        double sinceMoment;
        const char* entryHere;
    } visits[] = {
        {"Asia/Shanghai", "2031-03-10-08-00-00", "2031-03-10-08-00-00_2031-03-10", "America/Los_Angeles", 1800, 1800,
         "2031-03-09-17-00-00_2031-03-09"},
        {"America/Los_Angeles", "2031-03-09-17-30-00", "2031-03-09-17-30-00_2031-03-09", "Asia/Shanghai", 60, 60,
         "2031-03-10-08-30-00_2031-03-10"},
        {"Asia/Shanghai", "2031-03-10-08-00-00", "2031-03-10-08-00-00_2031-03-08", "America/Los_Angeles", 1800, 1800,
         "2031-03-09-17-00-00_2031-03-08"},
        {"America/Los_Angeles", "2031-03-09-17-30-00", "2031-03-09-17-30-00_2031-03-07", "Asia/Shanghai", 60, 60,
         "2031-03-10-08-30-00_2031-03-08"},
        {"Europe/Berlin", "2031-03-10-23-30-00", "2031-03-10-23-30-00_2031-03-10", "America/Los_Angeles", 60, 60,
         "2031-03-10-15-30-00_2031-03-10"},
        {"Europe/Berlin", "2031-03-30-03-05-00", "2031-03-30-01-50-00_2031-03-30", "Europe/Berlin", 900, 1800,
         "2031-03-30-01-50-00_2031-03-30"},
        {"Europe/Berlin", "2031-10-26-03-00-00", "2031-10-26-01-50-00_2031-10-26", "Europe/Berlin", 13680000, 13687800,
         "2031-10-26-01-50-00_2031-10-26"},
        {"Australia/Sydney", "2031-04-06-03-00-00", "2031-04-06-02-50-00_2031-04-06", "Australia/Sydney", 600, 4800,
         "2031-04-06-02-50-00_2031-04-06"},
        {"Australia/Lord_Howe", "2031-04-06-02-30-00", "2031-04-06-01-50-00_2031-04-06", "Australia/Lord_Howe", 600,
         4800, "2031-04-06-01-50-00_2031-04-06"},
    };
    for (const auto& visit : visits) {
        device.Kill();
        device.Store().Remove(SaveDataDefine::DS_TimeZoneData);
        device.timeZone.Set(visit.there);
        SetClock(visit.savedAt);
        device.Boot();
        SaveDataMgr::Inst().SetStringSaveData("Dates", visit.entry);
        SaveDataMgr::Inst().SaveDataToDisk();
        device.Kill();

        device.timeZone.Set(visit.here);
        device.clock.Advance(visit.secondsAway);
        device.Boot();
        std::optional<DateTime> moment;
        SaveDataMgr::Inst().Read("Dates", "0_0", [&](SavedString& saved) {
            moment = saved.Moment();
            saved.Day();
        });
        EXPECT_EQ(DateTime::Now().SecondsSince(moment.value()), visit.sinceMoment) << visit.there << " " << visit.entry;
        EXPECT_EQ(Entry("Dates"), visit.entryHere) << visit.there << " " << visit.entry;
    }
}

} // namespace
} // namespace posy
