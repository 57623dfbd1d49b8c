#pragma once

#include "runtime/core/date_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// A saved entry whose dates were written by a clock of another time zone. Each date is read at that clock's offset
/// from UTC, and noted as the clock here shows it, so that the entry can be saved again in this zone.
class EntryFromElsewhere {
public:
    EntryFromElsewhere(std::string_view entry, int utcOffset) : m_entry(entry), m_utcOffset(utcOffset) {}

    /// `field` is a part of the entry.
    std::optional<DateTime> Moment(std::string_view field);
    /// Read as the day here that holds the moment of that day nearest to now. A day that is under way there is the
    /// day under way here, so a move between two zones never makes a daily counter count the same day again.
    std::optional<DateTime> Day(std::string_view field);

    /// The entry with every date read so far as the clock here shows it.
    std::string TextHere() const;

private:
    struct Rewrite {
        std::size_t at;
        std::size_t size;
        std::string text;
    };

    void Note(std::string_view field, std::string text);

    std::string_view m_entry;
    int m_utcOffset;
    std::vector<Rewrite> m_rewrites;
};

} // namespace posy
