#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// The words of one line of a script, taken from left to right. A word that is missing or wrong is a `PlayFailure`.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    bool AtEnd() const { return m_next == m_words.size(); }
    bool NextIsNumber() const;

    std::string Word();
    std::string WordOr(std::string fallback) { return AtEnd() ? std::move(fallback) : Word(); }
    double Number();
    int Int();
    std::int64_t LongInt();
    /// True for the first of two words, false for the second.
    bool Either(std::string_view yes, std::string_view no);
    /// Cuts the line at its "=" and returns what followed, as it was written.
    std::string CutAtEquals();
    void RequireEnd() const;

private:
    struct Token {
        std::string text;
        bool quoted;
        std::size_t end;
    };

    template <class Whole> Whole WholeNumber();

    std::string m_line;
    std::vector<Token> m_words;
    std::size_t m_next = 0;
};

} // namespace posy
