#include "support/no_free_descriptor.h"
#include "support/store_fixture.h"

#include <optional>

// With no descriptor free, the store cannot read the files that it checks. A check that could not be made is no
// change: the write waits, and says why, until the check can be made.

namespace posy {
namespace {

using namespace store_test;
using Found = FileIdentity::Found;
using ::testing::HasSubstr;

/// Just written, a file is known by its content, which may change within the tick of its time of change.
TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsNeitherChangedNorAsLeftUntilItCanBe) {
    const struct {
        const char* name;
        bool noteWithNone;
        bool checkWithNone;
        Found found;
    } cases[] = {
        {"checked with none free", false, true, Found::CannotTell},
        {"noted with none free", true, false, Found::AsLeft},
    };
    for (const auto kind : {FileIdentity::Kind::SaveFile, FileIdentity::Kind::WriteAheadLog})
        for (const auto& each : cases) {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(100'000, 'x');
            FileIdentity identity(kind);
            std::optional<NoFreeDescriptor> none;
            if (each.noteWithNone)
                none.emplace();
            identity.Note(file);
            none.reset();
            if (each.checkWithNone)
                none.emplace();
            const Found found = identity.AtPath(file);
            none.reset();
            EXPECT_EQ(found, each.found) << each.name
                                         << (kind == FileIdentity::Kind::SaveFile ? ", a save" : ", a log");
        }
}

/// The save and its log hold all that was written; nothing goes aside, the write says why it failed, and the next
/// one lands once a descriptor is free.
TEST_F(PreferenceStoreTest, AWriteWithNoDescriptorFreeWaitsAndSetsNothingAside) {
    {
        PreferenceStore store(file);
        Fill(store, 1);
        ASSERT_TRUE(store.Save());
        const auto before = Listing(folder);
        Fill(store, 2);
        std::optional<NoFreeDescriptor> none(std::in_place);
        const bool landed = store.Save();
        none.reset();
        EXPECT_FALSE(landed);
        ASSERT_TRUE(store.LastFailure());
        EXPECT_EQ(store.LastFailure()->cause, WriteFailure::Cause::TooManyFiles);
        EXPECT_THAT(store.LastFailure()->message, HasSubstr("Too many open files"));
        EXPECT_FALSE(store.SetAsideFile());
        EXPECT_EQ(Listing(folder), before);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.SetAsideFile());
        log.Take();
    }
    EXPECT_EQ(SavedGeneration(), 2);
    for (const auto& each : Listing(folder))
        EXPECT_THAT(each.string(), ::testing::Not(HasSubstr("damaged")));
}

} // namespace
} // namespace posy
