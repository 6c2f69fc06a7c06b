/*
 * Reads commands from a stack of open files, always from the topmost. An `include` pushes a file,
 * and its end pops it, so reading resumes after the `include` line. SplitWords cuts each line into
 * words, and errors in reading a line gain its file and number.
 */
#include "dev/play/Script.h"

#include "core/Strings.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <iostream>

namespace tarnhold {
namespace {

// Any other letter stands for itself, which covers escaped quotes and backslashes.
char Unescaped(char letter) {
    if (letter == 'n') return '\n';
    return letter == 'b' ? '\b' : letter;
}

// A # starts a comment only where a word would begin: `tap "a b" # x` gives two words, while `a#b`
// stays whole. An empty pair of quotes gives an empty word.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty() && !text.starts_with('#'); text = Trim(text)) {
        std::string& word = words.emplace_back();
        const bool isQuoted = text.starts_with('"');
        size_t i = isQuoted ? 1 : 0;
        for (; i < text.size() && text[i] != (isQuoted ? '"' : ' '); ++i) {
            const bool isEscape = isQuoted && text[i] == '\\' && i + 1 < text.size();
            if (isEscape) ++i;
            word += isEscape ? Unescaped(text[i]) : text[i];
        }
        if (isQuoted && i == text.size()) throw std::runtime_error("a closing quote is missing");
        // Also skips the closing quote or space. The last unquoted word has neither, hence the
        // limit: for "tap" it removes 3, not 4.
        text.remove_prefix(std::min(i + 1, text.size()));
    }
    return words;
}

} // namespace

const std::string& ScriptLine::Word(size_t index) const {
    if (index >= Words.size()) throw std::runtime_error("an argument is missing");
    return Words[index];
}

// The fallback serves only a missing word; a malformed or infinite number still throws.
double ScriptLine::NumberAt(size_t index, std::optional<double> fallback) const {
    if (fallback && index >= Words.size()) return *fallback;
    if (const auto number = ParseDouble(Word(index)); number && std::isfinite(*number)) return *number;
    throw std::runtime_error(fmt::format("'{}' is no number", Word(index)));
}

std::filesystem::path ScriptLine::PathAt(size_t index) const {
    return std::filesystem::path(File).parent_path() / Word(index);
}

std::string ScriptLine::Describe() const {
    return fmt::format("{}:{}: {}", File, Number, Join(Words, " "));
}

void Script::Open(const std::filesystem::path& file) {
    constexpr size_t DeepestInclude = 16;
    std::unique_ptr<std::istream> stream;
    if (file == "-")
        stream = std::make_unique<std::istream>(std::cin.rdbuf());
    else
        stream = std::make_unique<std::ifstream>(file);
    // The first script opens with no sources, so 16 nested includes are allowed and a 17th throws.
    if (_sources.size() > DeepestInclude) throw std::runtime_error(file.string() + " includes itself");
    if (!*stream) throw std::runtime_error("Cannot read " + file.string());
    _sources.push_back({file, std::move(stream)});
}

std::optional<ScriptLine> Script::Next() {
    while (!_sources.empty()) {
        Source& source = _sources.back();
        std::string text;
        if (!std::getline(*source.Stream, text)) {
            _sources.pop_back();
            continue;
        }
        // Holds its own copy of the file name, because Open may grow `_sources` and leave `source`
        // dangling. Blank and comment lines are counted too.
        ScriptLine line{source.File, ++source.Line, {}};
        try {
            line.Words = SplitWords(text);
            if (line.Words.empty()) continue;
            if (line.Command() != "include") return line;
            Open(line.PathAt(1));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", line.File, line.Number, error.what()));
        }
    }
    return std::nullopt;
}

} // namespace tarnhold
