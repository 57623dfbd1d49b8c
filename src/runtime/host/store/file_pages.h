#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// A reading past the end of what it was given, which makes the cell or page that asked for it unreadable.
struct UnreadableBytes {};

/// Bytes of a database file, read in the file format's encodings.
class FileBytes {
public:
    explicit FileBytes(std::string_view bytes) : m_bytes(bytes) {}

    std::uint8_t At(std::size_t offset) const {
        if (offset >= m_bytes.size())
            throw UnreadableBytes{};
        return static_cast<std::uint8_t>(m_bytes[offset]);
    }
    std::uint64_t BigEndian(std::size_t offset, int size) const;
    /// Reads a variable-length integer at `offset`, and moves `offset` past it.
    std::uint64_t Varint(std::size_t& offset) const;
    std::string_view Slice(std::size_t offset, std::size_t size) const {
        if (offset > m_bytes.size() || size > m_bytes.size() - offset)
            throw UnreadableBytes{};
        return m_bytes.substr(offset, size);
    }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::string_view m_bytes;
};

/// The serial types of a record's columns, and where their values begin.
std::vector<std::uint64_t> SerialTypes(const FileBytes& record, std::size_t& body);

/// The b-tree pages of a database file, each read from the file's bytes alone, so that a damaged page costs what is
/// on it and no more. Every reading is bounded by the file's size, whatever its bytes say.
class FilePages {
public:
    using EachRecord = std::function<void(const FileBytes& record)>;

    FilePages(std::string_view file, std::uint64_t pageSize, std::uint64_t reserved);

    std::uint64_t Count() const { return m_file.Size() / m_pageSize; }

    /// Calls `each` with every record of the b-tree at `root` that can be read, notes each page on the way in
    /// `reached`, and tells whether every page and cell on the way could be read.
    bool Walk(std::uint64_t root, const EachRecord& each, std::set<std::uint64_t>& reached);

    /// Calls `each` with the records of page `number` alone, when it is a page of a b-tree without row ids.
    void ReadIndexPage(std::uint64_t number, const EachRecord& each);

    /// The pages of the list of free pages that starts at `trunk`.
    std::set<std::uint64_t> FreePages(std::uint64_t trunk) const;

    /// The free pages that can be told without the file's header, which names the first page of their list.
    std::set<std::uint64_t> FreePagesByShape() const;

private:
    bool Walk(std::uint64_t number, const EachRecord& each, std::set<std::uint64_t>& reached, int depth);
    bool ReadPage(std::uint64_t number, const EachRecord& each, std::vector<std::uint64_t>& children);
    bool ReadCell(const FileBytes& page, std::size_t offset, bool table, std::uint64_t& held, const EachRecord& each);
    std::string Payload(const FileBytes& page, std::size_t offset, std::uint64_t size, bool table, std::uint64_t& held);
    std::optional<std::set<std::uint64_t>> TrunkLeaves(std::uint64_t number) const;
    FileBytes Page(std::uint64_t number) const;

    FileBytes m_file;
    std::uint64_t m_pageSize;
    std::uint64_t m_usable;
    std::set<std::uint64_t> m_overflowRead;
};

} // namespace posy
