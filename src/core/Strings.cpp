/*
 * Offers text helpers that ignore the locale, strict number parsing and conversion between UTF-8
 * and code points. The case helpers work byte by byte and leave bytes outside ASCII alone, so
 * UTF-8 text survives them. Decoding and encoding share one table of the smallest code point for
 * each length.
 */
#include "core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace tarnhold {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early is a failure, so "12a", " 12" and an empty text give none, as does a number
    // out of range.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t SmallestOfLength[] = {0, 0x80, 0x800, 0x10000};

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n";
    const size_t first = text.find_first_not_of(Blank);
    // The result points into the caller's text and must not outlive it.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. The search
    // resumes after each match and never rescans what was put in: "aaa" with "aa" to "b" gives
    // "ba".
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits tell the length: none for ASCII, two to four for a longer sequence.
        // Exactly one marks a continuation byte, which cannot start a character.
        const auto ones = static_cast<size_t>(std::countl_one(lead));
        const size_t length = std::max<size_t>(ones, 1);
        bool isValid = ones != 1 && length <= 4 && length <= text.size();

        // Keeps the payload bits of the lead: for E2 82 AC that is 2, and the loop then makes 0x82
        // and 0x20AC.
        char32_t code = lead & (0x7fu >> ones);
        for (size_t i = 1; isValid && i < length; ++i) {
            isValid = (text[i] & 0xc0) == 0x80;
            code = code << 6 | (text[i] & 0x3f);
        }
        // Refuses overlong forms, values past U+10FFFF and the surrogates, which are the 2048
        // codes that share their upper bits with 0xD800.
        isValid = isValid && code >= SmallestOfLength[length - 1] && code <= 0x10ffff && code >> 11 != 0xd800 >> 11;
        result += isValid ? code : U'\ufffd';
        // After a fault only one byte is skipped, so a valid character right behind it is still
        // found; C0 80 gives two replacements.
        text.remove_prefix(isValid ? length : 1);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t Leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string result;
    for (const char32_t code : text) {
        // Counts the continuation bytes. The search ends at 0 at the latest, as no code is below
        // the first entry. U+20AC needs two and becomes E2 82 AC.
        int extra = 3;
        while (code < SmallestOfLength[extra]) --extra;
        result += static_cast<char>(Leads[extra] | code >> (6 * extra));
        while (extra-- > 0) result += static_cast<char>(0x80 | (code >> (6 * extra) & 0x3f));
    }
    return result;
}

bool IsLayoutControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character <= 0x9f) || character == 0x2028 || character == 0x2029 ||
           (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069);
}

} // namespace tarnhold
