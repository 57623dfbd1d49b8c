/*
 * Splits one line of a playtest script into words, which the caller then reads from left to right.
 * The constructor does all the splitting, and the readers move through the words and throw
 * `PlayFailure` on one that is missing or does not fit. An empty line or a mere comment gives no
 * words.
 */
#include "playtest/command_line.h"

#include "playtest/object_paths.h"
#include "runtime/core/strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace posy {
namespace {

bool EndsWord(char c) {
    // The cast matters for bytes above 127, as in UTF-8 text: `isspace` is undefined for negative
    // values.
    return c == '#' || std::isspace(static_cast<unsigned char>(c));
}

} // namespace

CommandLine::CommandLine(std::string_view line) : m_line(line) {
    for (std::size_t i = 0; i < line.size() && line[i] != '#';) {
        if (EndsWord(line[i])) {
            ++i;
            continue;
        }
        // A word counts as quoted if it begins with a quote. Quotes further in still hold spaces
        // together: a"b c" is the one unquoted word ab c.
        Token& word = m_words.emplace_back(Token{"", line[i] == '"', 0});
        bool inQuotes = false;
        for (; i < line.size() && (inQuotes || !EndsWord(line[i])); ++i) {
            // Inside quotes, a backslash before a quote is dropped and the quote kept. Any other
            // backslash stays as it is.
            if (inQuotes && line.substr(i).starts_with("\\\""))
                word.text += line[++i];
            else if (line[i] == '"')
                inQuotes = !inQuotes;
            else
                word.text += line[i];
        }
        if (inQuotes)
            throw PlayFailure("a quote is not closed");
        word.end = i;
    }
}

bool CommandLine::NextIsNumber() const {
    // A number in quotes counts as text here, though `Number` would still accept it.
    return !AtEnd() && !m_words[m_next].quoted && ParseNumber(m_words[m_next].text);
}

std::string CommandLine::Word() {
    if (AtEnd())
        throw PlayFailure("a word is missing");
    return m_words[m_next++].text;
}

double CommandLine::Number() {
    const std::string word = Word();
    if (const std::optional<double> number = ParseNumber(word))
        return *number;
    throw PlayFailure(fmt::format("\"{}\" is not a number", word));
}

template <class Whole> Whole CommandLine::WholeNumber() {
    const std::string word = Word();
    const char* const end = word.data() + word.size();
    Whole number = 0;
    // The whole word has to be used up, so 12x fails, as does a number too large for the type.
    if (const auto result = std::from_chars(word.data(), end, number); result.ec != std::errc() || result.ptr != end)
        throw PlayFailure(fmt::format("\"{}\" is not a whole number", word));
    return number;
}

int CommandLine::Int() {
    return WholeNumber<int>();
}

std::int64_t CommandLine::LongInt() {
    return WholeNumber<std::int64_t>();
}

bool CommandLine::Either(std::string_view yes, std::string_view no) {
    const std::string word = Word();
    if (word != yes && word != no)
        throw PlayFailure(fmt::format("expected {} or {}, not \"{}\"", yes, no, word));
    return word == yes;
}

std::string CommandLine::CutAtEquals() {
    const auto equals =
        std::ranges::find_if(m_words, [](const Token& word) { return !word.quoted && word.text == "="; });
    if (equals == m_words.end())
        throw PlayFailure("\"=\" is missing");
    // Cuts from the raw line, so quotes and spacing survive, while a comment at the end falls
    // away. From a = "b c" # x it returns "b c" with its quotes and the space before them.
    std::string rest = m_line.substr(equals->end, m_words.back().end - equals->end);
    // The equals sign goes too, so `RequireEnd` then looks at the words before it alone.
    m_words.erase(equals, m_words.end());
    return rest;
}

void CommandLine::RequireEnd() const {
    if (!AtEnd())
        throw PlayFailure(fmt::format("\"{}\" is one word too many", m_words[m_next].text));
}

} // namespace posy
