#include "runtime/host/store/entry_pages.h"

#include <bit>
#include <cstring>
#include <optional>
#include <set>

namespace posy {
namespace {

using Value = EntryValue;

// The page types of the file format.
constexpr std::uint8_t kInteriorIndex = 0x02, kInteriorTable = 0x05, kLeafIndex = 0x0a, kLeafTable = 0x0d;
constexpr std::size_t kFileHeader = 100;
constexpr int kDeepest = 20;

/// A reading past the end of what it was given, which makes the cell or page that asked for it unreadable.
struct Unreadable {};

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}

    std::uint8_t At(std::size_t offset) const {
        if (offset >= m_bytes.size())
            throw Unreadable{};
        return static_cast<std::uint8_t>(m_bytes[offset]);
    }
    std::uint64_t BigEndian(std::size_t offset, int size) const {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | At(offset + i);
        return value;
    }
    /// Reads a variable-length integer at `offset`, and moves `offset` past it.
    std::uint64_t Varint(std::size_t& offset) const {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            const std::uint8_t byte = At(offset++);
            value = value << 7 | (byte & 0x7f);
            if (!(byte & 0x80))
                return value;
        }
        return value << 8 | At(offset++);
    }
    std::string_view Slice(std::size_t offset, std::size_t size) const {
        if (offset > m_bytes.size() || size > m_bytes.size() - offset)
            throw Unreadable{};
        return m_bytes.substr(offset, size);
    }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::string_view m_bytes;
};

/// The columns of one record, in the file's own encoding of them.
std::vector<Value> Columns(const Bytes& record) {
    std::size_t offset = 0;
    const std::uint64_t headerSize = record.Varint(offset);
    std::vector<std::uint64_t> types;
    while (offset < headerSize)
        types.push_back(record.Varint(offset));
    std::size_t body = headerSize;
    std::vector<Value> columns;
    for (const std::uint64_t type : types) {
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
            throw Unreadable{};
        }
    }
    return columns;
}

class Pages {
public:
    explicit Pages(std::string_view file) : m_file(file) {
        if (m_file.Size() < kFileHeader || m_file.Slice(0, 16) != std::string_view("SQLite format 3\0", 16) ||
            m_file.BigEndian(56, 4) != 1)
            return; // Not a file of ours, or in a text encoding that we never write.
        const std::uint64_t size = m_file.BigEndian(16, 2);
        m_pageSize = size == 1 ? 65536 : size;
        if (!std::has_single_bit(m_pageSize) || m_pageSize < 512 || m_file.At(20) >= m_pageSize - 480)
            m_pageSize = 0;
        else
            m_usable = m_pageSize - m_file.At(20);
    }

    /// Calls `each` with every record of the b-tree at `root` that can be read.
    template <typename Each> void Walk(std::uint64_t root, Each each) {
        std::set<std::uint64_t> visited;
        Walk(root, each, visited, 0);
    }

private:
    template <typename Each> void Walk(std::uint64_t number, Each& each, std::set<std::uint64_t>& visited, int depth) {
        if (depth > kDeepest || !visited.insert(number).second)
            return;
        std::vector<std::uint64_t> children;
        try {
            const Bytes page = Page(number);
            const std::size_t header = number == 1 ? kFileHeader : 0;
            const std::uint8_t type = page.At(header);
            const bool interior = type == kInteriorIndex || type == kInteriorTable;
            if (!interior && type != kLeafIndex && type != kLeafTable)
                return;
            const std::size_t cells = page.BigEndian(header + 3, 2);
            const std::size_t pointers = header + (interior ? 12 : 8);
            for (std::size_t cell = 0; cell < cells; ++cell) {
                std::size_t offset = page.BigEndian(pointers + 2 * cell, 2);
                if (interior)
                    children.push_back(page.BigEndian(std::exchange(offset, offset + 4), 4));
                if (type == kInteriorTable)
                    continue;
                ReadCell(page, offset, type == kLeafTable, each);
            }
            if (interior)
                children.push_back(page.BigEndian(header + 8, 4));
        } catch (const Unreadable&) { // The page is skipped, and the children that it named so far are still read.
        }
        for (const std::uint64_t child : children)
            Walk(child, each, visited, depth + 1);
    }

    template <typename Each> void ReadCell(const Bytes& page, std::size_t offset, bool table, Each& each) {
        try {
            const std::uint64_t size = page.Varint(offset);
            if (table)
                page.Varint(offset); // The row id.
            const std::string payload = Payload(page, offset, size, table);
            each(Columns(Bytes(payload)));
        } catch (const Unreadable&) { // Only this cell is lost.
        }
    }

    /// A cell's payload, with the part that spilled to overflow pages.
    std::string Payload(const Bytes& page, std::size_t offset, std::uint64_t size, bool table) const {
        const std::uint64_t most = table ? m_usable - 35 : (m_usable - 12) * 64 / 255 - 23;
        const std::uint64_t least = (m_usable - 12) * 32 / 255 - 23;
        std::uint64_t local = size;
        if (size > most) {
            local = least + (size - least) % (m_usable - 4);
            if (local > most)
                local = least;
        }
        std::string payload(page.Slice(offset, local));
        std::uint64_t next = local < size ? page.BigEndian(offset + local, 4) : 0;
        for (std::uint64_t pages = 0; payload.size() < size; ++pages) {
            if (pages * m_usable > size)
                throw Unreadable{};
            const Bytes overflow = Page(next);
            const std::uint64_t part = std::min<std::uint64_t>(size - payload.size(), m_usable - 4);
            payload += overflow.Slice(4, part);
            next = overflow.BigEndian(0, 4);
        }
        return payload;
    }

    Bytes Page(std::uint64_t number) const {
        if (m_pageSize == 0 || number == 0)
            throw Unreadable{};
        return Bytes(m_file.Slice((number - 1) * m_pageSize, m_usable));
    }

    Bytes m_file;
    std::uint64_t m_pageSize = 0;
    std::uint64_t m_usable = 0;
};

} // namespace

NameMap<Value> ReadSoundEntries(std::string_view file) {
    Pages pages(file);
    std::optional<std::uint64_t> root;
    pages.Walk(1, [&](const std::vector<Value>& row) {
        // The schema's rows are type, name, table name, root page and statement.
        if (row.size() == 5 && row[0] == Value("table") && row[1] == Value("entries"))
            if (const auto* page = std::get_if<std::int64_t>(&row[3]))
                root = *page;
    });
    NameMap<Value> entries;
    if (root)
        pages.Walk(*root, [&](const std::vector<Value>& row) {
            if (row.size() >= 2 && std::holds_alternative<std::string>(row[0]))
                entries.emplace(std::get<std::string>(row[0]), row[1]);
        });
    return entries;
}

} // namespace posy
