#include "support/store_fixture.h"

#include "runtime/host/store/entry_pages.h"

#include <chrono>
#include <numeric>
#include <random>

namespace posy {
namespace {

using namespace store_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The pages of the table of entries of one kind ("leaf", "internal" or "overflow"), as SQLite itself sees them: where
/// each is in the file, and how many entries it holds.
std::vector<std::pair<std::streamoff, int>> PagesOfTheEntries(const std::filesystem::path& file, const char* kind) {
    std::vector<std::pair<std::streamoff, int>> pages;
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT pageno, ncell FROM dbstat WHERE name = 'entries' AND pagetype = ? ORDER BY pageno", -1,
                       &select, nullptr);
    sqlite3_bind_text(select, 1, kind, -1, SQLITE_STATIC);
    while (sqlite3_step(select) == SQLITE_ROW)
        pages.emplace_back(std::streamoff{sqlite3_column_int(select, 0) - 1} * 4096, sqlite3_column_int(select, 1));
    sqlite3_finalize(select);
    sqlite3_close(database);
    return pages;
}

std::size_t EntriesOnPages(const std::filesystem::path& file, const char* kind) {
    const auto pages = PagesOfTheEntries(file, kind);
    return std::accumulate(pages.begin(), pages.end(), std::size_t{0},
                           [](std::size_t sum, const auto& page) { return sum + page.second; });
}

int FreePageCount(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA freelist_count", -1, &select, nullptr);
    sqlite3_step(select);
    const int count = sqlite3_column_int(select, 0);
    sqlite3_finalize(select);
    sqlite3_close(database);
    return count;
}

/// A save of about 800 entries, some of them texts, one longer than a page.
NameMap<Value> ManyEntries() {
    NameMap<Value> saved;
    for (int i = 0; i < 790; ++i)
        saved.emplace(fmt::format("DS_ItemHaveCount{}", 10000 + i),
                      i % 3 ? Value(std::int64_t{i}) : Value(fmt::format("{}_{}_2031-03-10 12:00:00", i, i * 7)));
    saved.emplace("DS_PlayerName", std::string(9000, 'A')); // Longer than a page.
    return saved;
}

/// Without its first page a file no longer says how big its pages are nor which are free, and without the page above
/// the leaves nothing leads to them; the entries are still on their pages.
TEST_F(PreferenceStoreTest, ABadPageCostsOnlyTheEntriesOnIt) {
    const NameMap<Value> saved = ManyEntries();
    const auto leaf = [](std::size_t index) {
        return [index](const std::filesystem::path& file) { return PagesOfTheEntries(file, "leaf").at(index); };
    };
    const auto interior = [](const std::filesystem::path& file) { return PagesOfTheEntries(file, "internal").at(0); };
    const auto first = [](const std::filesystem::path&) { return std::pair<std::streamoff, int>{0, 0}; };
    const auto firstButItsHeader = [](const std::filesystem::path&) { return std::pair<std::streamoff, int>{100, 0}; };
    using BadPage = std::function<std::pair<std::streamoff, int>(const std::filesystem::path&)>;
    const struct {
        const char* name;
        std::vector<BadPage> spoiled;
    } cases[] = {
        {"one leaf", {leaf(3)}},
        {"two leaves", {leaf(2), leaf(6)}},
        {"the first page", {first}},
        {"the first page but its header", {firstButItsHeader}},
        {"the page above the leaves", {interior}},
        {"the first page and a leaf", {first, leaf(4)}},
        {"the page above the leaves and a leaf", {interior, leaf(0)}},
    };
    for (const auto& each : cases) {
        {
            PreferenceStore store(file);
            for (const auto& [key, value] : saved)
                store.Set(key, value);
            ASSERT_TRUE(store.Save());
        }
        ASSERT_GT(PagesOfTheEntries(file, "leaf").size(), 7u);
        ASSERT_EQ(PagesOfTheEntries(file, "internal").size(), 1u);
        ASSERT_EQ(EntriesOnPages(file, "leaf") + EntriesOnPages(file, "internal"), saved.size());
        std::vector<std::pair<std::streamoff, int>> bad; // All told before any is spoiled.
        for (const BadPage& page : each.spoiled)
            bad.push_back(page(file));
        std::size_t lost = 0;
        for (const auto& [offset, entries] : bad) {
            Spoil(file, offset, 4096 - offset % 4096); // To the end of its page.
            lost += entries;
        }
        const PreferenceStore store(file);
        for (const auto& [key, value] : store.Entries())
            EXPECT_EQ(saved.at(key), value) << each.name << ": " << key;
        EXPECT_EQ(store.Entries().size(), saved.size() - lost) << each.name;
        EXPECT_EQ(store.EntriesKeptFromSetAsideFile(), saved.size() - lost) << each.name;
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(fmt::format("{} entries could be read", saved.size() - lost))))
            << each.name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

/// A file of our tables from an SQLite that leaves a page as it was when it comes free, where this one clears it: the
/// free pages keep older values, and entries since removed.
TEST_F(PreferenceStoreTest, AFreePageGivesNoOldCopyOfAnEntryBack) {
    const auto removed = [](const std::string& key) {
        return key >= "DS_ItemHaveCount10300" && key < "DS_ItemHaveCount10600"; // Whole leaves' worth.
    };
    std::string inserts;
    NameMap<Value> now;
    for (const auto& [key, value] : ManyEntries()) {
        const auto* number = std::get_if<std::int64_t>(&value);
        inserts += fmt::format("INSERT INTO entries VALUES ('{}', {});", key,
                               number ? std::to_string(*number) : "'" + std::get<std::string>(value) + "'");
        if (!removed(key))
            now.emplace(key, number ? Value(*number + 1) : value);
    }
    const std::filesystem::path made = folder / "made.db";
    RunSql(made, std::string("PRAGMA secure_delete = OFF;") + kOurs + "BEGIN;" + inserts + "COMMIT;");
    RunSql(made, "PRAGMA secure_delete = OFF;"
                 "DELETE FROM entries WHERE key >= 'DS_ItemHaveCount10300' AND key < 'DS_ItemHaveCount10600';"
                 "UPDATE entries SET value = value + 1 WHERE typeof(value) = 'integer'");
    ASSERT_GT(FreePageCount(made), 0);
    ASSERT_THAT(Contents(made), HasSubstr("DS_ItemHaveCount10450"));
    const auto interior = PagesOfTheEntries(made, "internal");
    ASSERT_EQ(interior.size(), 1u);
    for (const auto& [name, spoiled] : {std::pair{"the first page", std::pair<std::streamoff, int>{0, 0}},
                                        std::pair{"the page above the leaves", interior[0]}}) {
        std::filesystem::copy_file(made, file, std::filesystem::copy_options::overwrite_existing);
        Spoil(file, spoiled.first, 4096);
        const PreferenceStore store(file);
        for (const auto& [key, value] : store.Entries())
            EXPECT_EQ(now.at(key), value) << name << ": " << key;
        EXPECT_EQ(store.Entries().size(), now.size() - spoiled.second) << name;
    }
}

/// Bytes of any kind end the reading soon. Where whole pages are garbage, even garbage that starts as a page of a
/// table would, the entries on the other pages are still read.
TEST_F(PreferenceStoreTest, DamagedPagesAreReadInBoundedWorkWhateverTheyHold) {
    const NameMap<Value> saved = ManyEntries();
    {
        PreferenceStore store(file);
        for (const auto& [key, value] : saved)
            store.Set(key, value);
        ASSERT_TRUE(store.Save());
    }
    const std::string intact = Contents(file);
    std::map<std::size_t, int> entriesOnPage; // By page index, from nought; the first page holds none.
    for (const char* kind : {"leaf", "internal", "overflow"})
        for (const auto& [offset, entries] : PagesOfTheEntries(file, kind))
            entriesOnPage[offset / 4096] = kind == std::string("overflow") ? 1 : entries;
    const std::size_t pages = intact.size() / 4096;
    std::mt19937 random(7);
    const auto any = [&](std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
    };
    const auto readSoon = [&](const std::string& bytes, const std::string& what) {
        const auto start = std::chrono::steady_clock::now();
        const auto entries = ReadSoundEntries(bytes);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << what;
        return entries;
    };
    for (int round = 0; round < 150; ++round) {
        std::string bytes = intact;
        std::set<std::size_t> spoiled;
        for (std::size_t count = 1 + any(3); spoiled.size() < count;)
            spoiled.insert(any(pages));
        for (const std::size_t page : spoiled) {
            std::generate_n(bytes.begin() + page * 4096, 4096, [&] { return static_cast<char>(any(256)); });
            bytes[page * 4096] = "\x0a\x02\x0d\x05?"[any(5)]; // A page of the entries, of a table, or of neither.
        }
        std::size_t kept = 0;
        for (const auto& [key, value] : readSoon(bytes, fmt::format("garbage pages, round {}", round)))
            kept += saved.contains(key) && saved.at(key) == value;
        std::size_t lost = 0;
        for (const std::size_t page : spoiled)
            lost += entriesOnPage.contains(page) ? entriesOnPage.at(page) : 0;
        EXPECT_GE(kept, saved.size() - lost) << "round " << round;
        bytes = intact;
        for (std::size_t flips = 1 + any(30); flips > 0; --flips)
            bytes[any(bytes.size())] ^= static_cast<char>(1 + any(255));
        readSoon(bytes.substr(0, any(2) ? bytes.size() : any(bytes.size())), fmt::format("flips, round {}", round));
    }
    // A leaf whose many cells are one that claims 16 MB, spilled over a page that names itself as the next.
    std::string ring = intact;
    const auto [leaf, onLeaf] = PagesOfTheEntries(file, "leaf").at(0);
    const std::size_t rejected = OffsetOfTable(file, "rejected");
    constexpr std::size_t kCell = 3000, kCells = 1000, kClaimed = 489 + 4092 * 4096; // All but 489 bytes spill.
    ring.replace(leaf, 8, std::string("\x0a\x00\x00\x03\xe8\x00\x00\x00", 8));
    for (std::size_t cell = 0; cell < kCells; ++cell)
        ring.replace(leaf + 8 + 2 * cell, 2, std::string{char(kCell >> 8), char(kCell & 0xff)});
    ring.replace(leaf + kCell, 4,
                 std::string{char(0x80 | (kClaimed >> 21)), char(0x80 | (kClaimed >> 14 & 0x7f)),
                             char(0x80 | (kClaimed >> 7 & 0x7f)), char(kClaimed & 0x7f)});
    const std::uint32_t next = rejected / 4096 + 1;
    ring.replace(leaf + kCell + 4 + 489, 4, std::string{0, 0, char(next >> 8), char(next & 0xff)});
    ring.replace(rejected, 4, std::string{0, 0, char(next >> 8), char(next & 0xff)});
    EXPECT_EQ(readSoon(ring, "a ring of overflow pages").size(), saved.size() - onLeaf);
}

} // namespace
} // namespace posy
