#include "runtime/host/preference_store.h"
#include "support/file_size_limit.h"

#include "support/device_test.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace posy {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Value = PreferenceStore::Value;

class PreferenceStoreTest : public ::testing::Test {
protected:
    static constexpr int kEntries = 200;

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// Gives many pages' worth of entries a text that tells the generation.
    static void Fill(PreferenceStore& store, std::int64_t generation) {
        store.Set("generation", generation);
        for (int i = 0; i < kEntries; ++i)
            store.Set(std::to_string(i), TextOf(generation));
    }
    static Value TextOf(std::int64_t generation) { return fmt::format("{:500}", generation); }

    /// The generation in the file, which must hold that one whole.
    std::int64_t SavedGeneration() const {
        const PreferenceStore store(file);
        EXPECT_FALSE(store.SetAsideFile());
        const auto generation = std::get<std::int64_t>(store.Entries().at("generation"));
        EXPECT_EQ(std::ranges::count(store.Entries(), TextOf(generation), &NameMap<Value>::value_type::second),
                  kEntries);
        return generation;
    }

    /// Saves one generation after another, and tells each to `pipe` once it is saved.
    [[noreturn]] void SaveForEver(std::int64_t generation, int pipe) const {
        PreferenceStore store(file);
        do
            Fill(store, ++generation);
        while (store.Save() && write(pipe, &generation, sizeof generation) > 0);
        _exit(1);
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("posy-store-{}", getpid());
    const std::filesystem::path file = folder / "save.db";
    LogCapture log;
};

TEST_F(PreferenceStoreTest, OnlyWhatWasSavedComesBackWithItsType) {
    const NameMap<Value> entries{{"big", std::int64_t{1} << 60},
                                 {"whole", 2.0},
                                 {"digits", "007"},
                                 {"empty", ""},
                                 {"'); DROP TABLE entries;--", std::string("花\0'", 5)}};
    {
        PreferenceStore store(file);
        for (const auto& [key, value] : entries)
            store.Set(key, value);
        store.Set("removed", "x");
        store.Set("bad", "x");
        ASSERT_TRUE(store.Save());
        store.Remove("removed");
        store.Reject("bad", "not a number");
        ASSERT_TRUE(store.Save());
        store.Set("unsaved", "x");
    }
    const PreferenceStore store(file);
    EXPECT_EQ(store.Entries(), entries);
    EXPECT_THAT(store.RejectedKeys(), ElementsAre("bad"));
}

TEST_F(PreferenceStoreTest, AProcessKilledAmidSavesLeavesTheOldOrTheNewState) {
    std::int64_t saved = 0;
    for (unsigned round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            SaveForEver(saved, ends[1]);
        close(ends[1]);
        EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
        usleep(round * 300);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) {
        }
        close(ends[0]);
        const std::int64_t found = SavedGeneration();
        EXPECT_THAT(found, ::testing::AnyOf(saved, saved + 1));
        saved = found;
    }
}

TEST_F(PreferenceStoreTest, AFailingWriteIsReportedAndLosesNothing) {
    const auto failToSave = [this](PreferenceStore& store, std::int64_t generation) {
        Fill(store, generation);
        const FileSizeLimit fullDisk(20'000);
        EXPECT_FALSE(store.Save());
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Could not save")));
    };
    {
        PreferenceStore store(file);
        failToSave(store, 1);
        EXPECT_TRUE(store.Save());
        failToSave(store, 2);
    }
    EXPECT_EQ(SavedGeneration(), 1);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    std::vector<std::filesystem::path> setAside;
    for (const int offset : {0, 4096}) { // The header, then the first page of the entries.
        {
            PreferenceStore store(file);
            Fill(store, 1);
            store.Save();
        }
        std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << std::string(200, '?');
        const auto size = std::filesystem::file_size(file);
        PreferenceStore store(file);
        EXPECT_TRUE(store.Entries().empty());
        setAside.push_back(store.SetAsideFile().value());
        EXPECT_EQ(std::filesystem::file_size(setAside.back()), size);
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(setAside.back().string())));
    }
    EXPECT_NE(setAside[0], setAside[1]);
}

TEST_F(PreferenceStoreTest, ASecondOpenerAndAMissingFolderAreRefused) {
    const auto refused = [](const char* why) { return ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr(why)); };
    for (const char* run : {"creating the file", "reopening it"}) {
        PreferenceStore first(file);
        EXPECT_THAT([&] { PreferenceStore{file}; }, refused("already running")) << run;
        Fill(first, 1);
        EXPECT_TRUE(first.Save());
        EXPECT_THAT([&] { PreferenceStore{file}; }, refused("already running")) << run;
    }
    EXPECT_THAT([&] { PreferenceStore{folder / "none" / "save.db"}; }, refused("Cannot open"));
}

} // namespace
} // namespace posy
