#include "server/RequestBody.h"

#include "core/Json.h"
#include "core/Strings.h"

namespace tarnhold::server {
namespace {

/// Maps look their keys up one by one, so the cost of reading grows with the square of their number.
constexpr int MostSeparators = 2000;
constexpr size_t LongestNameInCharacters = 40;
constexpr size_t LongestCharacterInBytes = 4;

int CountSeparators(std::string_view json) {
    int count = 0;
    bool inText = false;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            inText = !inText;
        else if (json[i] == ',' && !inText)
            ++count;
    }
    return count;
}

[[noreturn]] void Refuse(std::string_view key, const char* problem) {
    throw DataError(fmt::format("{} {}", key, problem));
}

} // namespace

Value ParseBody(std::string_view text) {
    if (CountSeparators(text) > MostSeparators) throw DataError("The body has too many members");
    // The parser's own message would quote the body, which may hold a credential.
    std::optional<Value> body = TryParseJson(text);
    if (!body || !body->IsMap()) throw DataError("The body is no JSON object, or is nested too deeply");
    return std::move(*body);
}

const std::string& RequiredText(const Value& map, std::string_view key, size_t maxBytes) {
    if (OptionalText(map, key, maxBytes).empty()) Refuse(key, "is missing");
    return map.At(key).AsText();
}

std::string OptionalText(const Value& map, std::string_view key, size_t maxBytes) {
    const Value& value = map.Get(key);
    if (value.IsNull()) return "";
    if (!value.IsText()) Refuse(key, "must be a text");
    if (value.AsText().size() > maxBytes) Refuse(key, "is too long");
    return value.AsText();
}

bool OptionalFlag(const Value& map, std::string_view key) {
    const Value& value = map.Get(key);
    if (!value.IsNull() && !value.IsBool()) Refuse(key, "must be true or false");
    return value.IsBool() && value.AsBool();
}

int OptionalInt(const Value& map, std::string_view key) {
    const Value& value = map.Get(key);
    if (!value.IsNull() && !value.IsInteger()) Refuse(key, "must be a whole number");
    return value.IsNull() ? 0 : value.AsInt();
}

const Value& OptionalMap(const Value& map, std::string_view key) {
    const Value& value = map.Get(key);
    if (!value.IsNull() && !value.IsMap()) Refuse(key, "must be an object");
    return value;
}

std::string DisplayText(const Value& map, std::string_view key) {
    std::string text = OptionalText(map, key, LongestNameInCharacters * LongestCharacterInBytes);
    std::u32string characters = DecodeUtf8(text);
    if (characters.size() > LongestNameInCharacters) Refuse(key, "is too long");
    if (std::ranges::any_of(characters, [](char32_t c) { return c < U' '; })) Refuse(key, "holds a control character");
    // Earlier clients let a player type the other controls, the line separators and the bidirectional overrides, so a
    // name that holds them is still taken, but kept without them.
    if (std::erase_if(characters, IsLayoutControl) == 0) return text;
    return EncodeUtf8(characters);
}

} // namespace tarnhold::server
