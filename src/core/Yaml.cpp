/*
 * Turns YAML text into a tree of `Value`s. The library parses the text into nodes, `Convert` walks
 * them recursively and stamps file and line on what it makes, and `ConvertScalar` picks the kind
 * of a single value. Read and parse errors leave as `DataError`.
 */
#include "core/Yaml.h"

#include "core/Files.h"
#include "core/Strings.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <mutex>
#include <set>

namespace tarnhold {
namespace {

/// Values point at their file's name for as long as the program runs.
const std::string* Intern(const std::string& fileName) {
    static std::mutex mutex;
    // A set never moves its elements, so the pointers stay good as names are added. It is never
    // destroyed, so values that outlive other statics can still use them.
    static auto& names = *new std::set<std::string>;
    const std::scoped_lock lock(mutex);
    return &*names.insert(fileName).first;
}

Value ConvertScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // The library tags quoted scalars "!", so a quoted "12" stays a text while a bare 12 becomes
    // an integer.
    const bool isQuoted = node.Tag() == "!";
    if (isQuoted) return text;
    if (text == "true" || text == "false") return text == "true";
    if (const auto integer = ParseInt64(text)) return *integer;
    if (const auto real = ParseDouble(text); real && std::isfinite(*real)) return *real;
    return text;
}

Value Convert(const YAML::Node& node, const std::string* file) {
    Value value;
    // An empty node, as after `key:` with nothing behind it, matches no branch and stays null.
    if (node.IsScalar()) {
        value = ConvertScalar(node);
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) value.Add(Convert(item, file));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& member : node) {
            const std::string& key = member.first.Scalar();
            const SourcePlace place{file, member.first.Mark().line + 1};
            // Must come before `value[key]`, which would hand back the first member to be
            // overwritten.
            if (value.Find(key)) throw DataError(place, "'" + key + "' is written twice");
            value[key] = Convert(member.second, file);
            value[key].Place = place;
        }
    }
    value.Place = {file, node.Mark().line + 1};
    return value;
}

} // namespace

Value LoadYaml(const std::filesystem::path& file) {
    try {
        return ParseYaml(ReadFile(file), file.string());
    } catch (const std::system_error& error) {
        throw DataError(file, error.code().message());
    }
}

Value ParseYaml(const std::string& text, const std::string& fileName) {
    const std::string* file = Intern(fileName);
    try {
        return Convert(YAML::Load(text), file);
    } catch (const YAML::Exception& error) {
        throw DataError({file, error.mark.line + 1}, error.msg);
    }
}

} // namespace tarnhold
