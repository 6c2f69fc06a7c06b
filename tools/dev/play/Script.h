#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarnhold {

/// One command of a play script, split into words. A word in double quotes may hold spaces and \" \\ \n.
struct ScriptLine {
    std::string File;
    int Number = 0;
    std::vector<std::string> Words;

    const std::string& Command() const { return Words.front(); }
    /// These throw when the word is missing or is no number. Word 0 is the command.
    const std::string& Word(size_t index) const;
    double NumberAt(size_t index, std::optional<double> fallback = {}) const;
    /// A path in the script, which is relative to the script's folder.
    std::filesystem::path PathAt(size_t index) const;
    /// "file:line: the command".
    std::string Describe() const;
};

/// Hands out a script's commands one at a time, following `include`, and reading no further than it must.
class Script final {
public:
    /// "-" is standard input.
    explicit Script(const std::filesystem::path& file) { Open(file); }

    std::optional<ScriptLine> Next();

private:
    struct Source {
        std::string File;
        std::unique_ptr<std::istream> Stream;
        int Line = 0;
    };

    void Open(const std::filesystem::path& file);

    std::vector<Source> _sources;
};

} // namespace tarnhold
