#include "runtime/host/store/entry_pages.h"

#include "runtime/host/store/file_pages.h"

#include <bit>
#include <optional>
#include <set>

namespace posy {
namespace {

using Value = EntryValue;

constexpr std::size_t kFileHeader = 100;

/// The columns of one record, in the file's own encoding of them.
std::vector<Value> Columns(const FileBytes& record) {
    std::size_t body = 0;
    std::vector<Value> columns;
    for (const std::uint64_t type : SerialTypes(record, body)) {
        if (type == 0) {
            columns.emplace_back(std::string());
        } else if (type <= 6) {
            const int size = type <= 4 ? static_cast<int>(type) : type == 5 ? 6 : 8;
            const std::uint64_t raw = record.BigEndian(body, size);
            const int unused = 64 - size * 8;
            columns.emplace_back(unused ? static_cast<std::int64_t>(raw << unused) >> unused
                                        : static_cast<std::int64_t>(raw));
            body += size;
        } else if (type == 7) {
            columns.emplace_back(std::bit_cast<double>(record.BigEndian(body, 8)));
            body += 8;
        } else if (type == 8 || type == 9) {
            columns.emplace_back(std::int64_t{type == 9});
        } else if (type >= 12) {
            const std::size_t size = (type - 12) / 2;
            columns.emplace_back(std::string(record.Slice(body, size)));
            body += size;
        } else {
            throw UnreadableBytes{};
        }
    }
    return columns;
}

/// Whether a record has the shape of an entry: a text key and a value that is a number or a text. The schema's
/// records have five columns, the rejected entries' three, and the generation's begins with a blob.
bool IsEntryShaped(const FileBytes& record) {
    std::size_t body = 0;
    const std::vector<std::uint64_t> types = SerialTypes(record, body);
    return types.size() == 2 && types[0] >= 13 && types[0] % 2 == 1 && types[1] != 0 && types[1] != 10 &&
           types[1] != 11;
}

/// What the file's first 100 bytes say, where they can still be read.
struct Header {
    std::uint64_t pageSize = 0;
    std::uint64_t reserved = 0;
    std::uint64_t firstFreePage = 0;
    bool utf8 = true;
};

std::optional<Header> ReadHeader(const FileBytes& file) {
    if (file.Size() < kFileHeader || file.Slice(0, 16) != std::string_view("SQLite format 3\0", 16))
        return std::nullopt;
    const std::uint64_t size = file.BigEndian(16, 2);
    const Header header{size == 1 ? 65536 : size, file.At(20), file.BigEndian(32, 4), file.BigEndian(56, 4) == 1};
    if (!std::has_single_bit(header.pageSize) || header.pageSize < 512 || header.reserved >= header.pageSize - 480)
        return std::nullopt;
    return header;
}

/// What the schema says of the tables in the file.
struct Schema {
    std::optional<std::uint64_t> entriesRoot;
    bool whole = false;   // Each of its pages and records could be read.
    bool onlyOurs = true; // It names no table but the entries, the generation and the rejected entries.
};

Schema ReadSchema(FilePages& pages) {
    Schema schema;
    std::set<std::uint64_t> reached;
    schema.whole = pages.Walk(
        1,
        [&](const FileBytes& record) {
            // The schema's rows are type, name, table name, root page and statement.
            const std::vector<Value> row = Columns(record);
            if (row.size() == 5 && row[0] == Value("table") && row[1] == Value("entries")) {
                if (const auto* page = std::get_if<std::int64_t>(&row[3]))
                    schema.entriesRoot = *page;
            } else if (row.size() != 5 || (row[1] != Value("rejected") && row[1] != Value("generation"))) {
                schema.onlyOurs = false;
            }
        },
        reached);
    return schema;
}

/// Reads every page but those in `skip` as a possible page of the table of entries, and keeps the records of an
/// entry's shape. The file keeps no age for a page; what tells an old copy is the list of free pages, whose pages keep
/// what they last held, and they are skipped, so that in a sound file no two pages read hold one key. Where two still
/// do (a free page that its list no longer names), the one further into the file is taken as the later, only because
/// a file that grows puts its newest pages at its end.
NameMap<Value> ReadEveryPage(FilePages& pages, const std::set<std::uint64_t>& skip) {
    NameMap<Value> entries;
    for (std::uint64_t number = 2; number <= pages.Count(); ++number)
        if (!skip.contains(number))
            pages.ReadIndexPage(number, [&](const FileBytes& record) {
                if (!IsEntryShaped(record))
                    return;
                std::vector<Value> row = Columns(record);
                entries.insert_or_assign(std::get<std::string>(std::move(row[0])), std::move(row[1]));
            });
    return entries;
}

/// The table of entries is walked from its root. Where the way there or from there cannot be followed whole, every
/// other page is also read, unless the schema shows a file of another making.
NameMap<Value> ReadFromTheRoot(FilePages& pages, const Header& header) {
    const Schema schema = ReadSchema(pages);
    NameMap<Value> entries;
    std::set<std::uint64_t> reached;
    const auto keep = [&](const FileBytes& record) {
        std::vector<Value> row = Columns(record);
        if (row.size() >= 2 && std::holds_alternative<std::string>(row[0]))
            entries.emplace(std::get<std::string>(row[0]), row[1]);
    };
    const bool whole = schema.entriesRoot && pages.Walk(*schema.entriesRoot, keep, reached);
    if (schema.whole && (whole || !schema.onlyOurs))
        return entries;
    std::set<std::uint64_t> skip = pages.FreePages(header.firstFreePage);
    skip.merge(reached);
    entries.merge(ReadEveryPage(pages, skip)); // What was reached from the root is live, and stays.
    return entries;
}

/// A file whose first page is lost no longer tells the size of its pages, nor where its free pages are listed. Each
/// size that the format allows is tried, and the one under which most entries can be read is taken.
NameMap<Value> ReadWithoutHeader(std::string_view file) {
    NameMap<Value> best;
    for (std::uint64_t size = 512; size <= 65536; size *= 2) {
        FilePages pages(file, size, 0); // We never reserve bytes at the end of a page.
        NameMap<Value> found = ReadEveryPage(pages, pages.FreePagesByShape());
        if (found.size() > best.size())
            best = std::move(found);
    }
    return best;
}

} // namespace

/// Where the way from the root is lost (a bad first page, or a bad page above the leaves), the entries are still on
/// their pages, and are read from there.
NameMap<Value> ReadSoundEntries(std::string_view file) {
    const std::optional<Header> header = ReadHeader(FileBytes(file));
    if (!header)
        return ReadWithoutHeader(file);
    if (!header->utf8)
        return {}; // A text encoding that we never write: a file of another making.
    FilePages pages(file, header->pageSize, header->reserved);
    return ReadFromTheRoot(pages, *header);
}

} // namespace posy
