#include "runtime/host/store/file_pages.h"

#include <algorithm>
#include <utility>

namespace posy {
namespace {

// The page types of the file format.
constexpr std::uint8_t kInteriorIndex = 0x02, kInteriorTable = 0x05, kLeafIndex = 0x0a, kLeafTable = 0x0d;
constexpr std::size_t kFileHeader = 100;
constexpr int kDeepest = 20;

} // namespace

std::uint64_t FileBytes::BigEndian(std::size_t offset, int size) const {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | At(offset + i);
    return value;
}

std::uint64_t FileBytes::Varint(std::size_t& offset) const {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
        const std::uint8_t byte = At(offset++);
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            return value;
    }
    return value << 8 | At(offset++);
}

std::vector<std::uint64_t> SerialTypes(const FileBytes& record, std::size_t& body) {
    std::size_t offset = 0;
    body = record.Varint(offset);
    std::vector<std::uint64_t> types;
    while (offset < body)
        types.push_back(record.Varint(offset));
    return types;
}

FilePages::FilePages(std::string_view file, std::uint64_t pageSize, std::uint64_t reserved)
    : m_file(file), m_pageSize(pageSize), m_usable(pageSize - reserved) {}

bool FilePages::Walk(std::uint64_t root, const EachRecord& each, std::set<std::uint64_t>& reached) {
    return Walk(root, each, reached, 0);
}

bool FilePages::Walk(std::uint64_t number, const EachRecord& each, std::set<std::uint64_t>& reached, int depth) {
    if (depth > kDeepest || !reached.insert(number).second)
        return false;
    std::vector<std::uint64_t> children;
    bool whole = ReadPage(number, each, children);
    for (const std::uint64_t child : children)
        whole = Walk(child, each, reached, depth + 1) && whole;
    return whole;
}

void FilePages::ReadIndexPage(std::uint64_t number, const EachRecord& each) {
    try {
        const std::uint8_t type = Page(number).At(0);
        if (type != kLeafIndex && type != kInteriorIndex)
            return;
    } catch (const UnreadableBytes&) {
        return;
    }
    std::vector<std::uint64_t> children;
    ReadPage(number, each, children);
}

/// Reads the records of one page and the children that it names, and tells whether it could read them all. Where it
/// cannot, the children that it named so far are still read.
bool FilePages::ReadPage(std::uint64_t number, const EachRecord& each, std::vector<std::uint64_t>& children) {
    try {
        const FileBytes page = Page(number);
        const std::size_t header = number == 1 ? kFileHeader : 0;
        const std::uint8_t type = page.At(header);
        const bool interior = type == kInteriorIndex || type == kInteriorTable;
        if (!interior && type != kLeafIndex && type != kLeafTable)
            return false;
        const std::size_t cells = page.BigEndian(header + 3, 2);
        const std::size_t pointers = header + (interior ? 12 : 8);
        bool whole = true;
        std::uint64_t held = 0;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            std::size_t offset = page.BigEndian(pointers + 2 * cell, 2);
            if (interior)
                children.push_back(page.BigEndian(std::exchange(offset, offset + 4), 4));
            if (type != kInteriorTable)
                whole = ReadCell(page, offset, type == kLeafTable, held, each) && whole;
        }
        if (interior)
            children.push_back(page.BigEndian(header + 8, 4));
        return whole;
    } catch (const UnreadableBytes&) {
        return false;
    }
}

bool FilePages::ReadCell(const FileBytes& page, std::size_t offset, bool table, std::uint64_t& held,
                         const EachRecord& each) {
    try {
        const std::uint64_t size = page.Varint(offset);
        if (table)
            page.Varint(offset); // The row id.
        const std::string payload = Payload(page, offset, size, table, held);
        each(FileBytes(payload));
        return true;
    } catch (const UnreadableBytes&) { // Only this cell is lost.
        return false;
    }
}

/// A cell's payload, with the part that spilled to overflow pages. However many cells a page names, together they
/// hold no more than the page, and no overflow page serves two cells, so that a reading's work is bounded by the file's
/// size whatever the cells claim.
std::string FilePages::Payload(const FileBytes& page, std::size_t offset, std::uint64_t size, bool table,
                               std::uint64_t& held) {
    const std::uint64_t most = table ? m_usable - 35 : (m_usable - 12) * 64 / 255 - 23;
    const std::uint64_t least = (m_usable - 12) * 32 / 255 - 23;
    std::uint64_t local = size;
    if (size > most) {
        local = least + (size - least) % (m_usable - 4);
        if (local > most)
            local = least;
    }
    held += local;
    if (held > m_usable)
        throw UnreadableBytes{};
    std::string payload(page.Slice(offset, local));
    std::uint64_t next = local < size ? page.BigEndian(offset + local, 4) : 0;
    while (payload.size() < size) {
        const FileBytes overflow = Page(next);
        if (!m_overflowRead.insert(next).second)
            throw UnreadableBytes{};
        const std::uint64_t part = std::min<std::uint64_t>(size - payload.size(), m_usable - 4);
        payload += overflow.Slice(4, part);
        next = overflow.BigEndian(0, 4);
    }
    return payload;
}

std::set<std::uint64_t> FilePages::FreePages(std::uint64_t trunk) const {
    std::set<std::uint64_t> free;
    while (trunk != 0 && !free.contains(trunk)) {
        const auto listed = TrunkLeaves(trunk);
        if (!listed)
            break;
        free.insert(trunk);
        free.insert(listed->begin(), listed->end());
        trunk = Page(trunk).BigEndian(0, 4);
    }
    return free;
}

/// Those are the pages that have the shape of a page of the list, and the pages they list. A page of a b-tree never
/// has that shape, as its first byte would name a page far past the file's end.
std::set<std::uint64_t> FilePages::FreePagesByShape() const {
    std::set<std::uint64_t> free;
    for (std::uint64_t number = 2; number <= Count(); ++number)
        if (const auto listed = TrunkLeaves(number); listed && !listed->empty() && !listed->contains(number)) {
            free.insert(number);
            free.insert(listed->begin(), listed->end());
        }
    return free;
}

/// The pages that page `number` lists, when it has the shape of a page of the list of free pages: the next such page,
/// a count, and as many distinct pages of the file.
std::optional<std::set<std::uint64_t>> FilePages::TrunkLeaves(std::uint64_t number) const {
    try {
        const FileBytes page = Page(number);
        const std::uint64_t count = page.BigEndian(4, 4);
        if (page.BigEndian(0, 4) > Count() || count > m_usable / 4 - 2)
            return std::nullopt;
        std::set<std::uint64_t> leaves;
        for (std::uint64_t leaf = 0; leaf < count; ++leaf)
            if (const std::uint64_t listed = page.BigEndian(8 + 4 * leaf, 4);
                listed < 2 || listed > Count() || !leaves.insert(listed).second)
                return std::nullopt;
        return leaves;
    } catch (const UnreadableBytes&) {
        return std::nullopt;
    }
}

FileBytes FilePages::Page(std::uint64_t number) const {
    if (number == 0 || number > Count())
        throw UnreadableBytes{};
    return FileBytes(m_file.Slice((number - 1) * m_pageSize, m_usable));
}

} // namespace posy
