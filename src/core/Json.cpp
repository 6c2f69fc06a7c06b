/*
 * Converts between JSON text and `Value`. Reading drives a builder with the parser's events:
 * containers wait on an explicit stack while open and are handed to their parent when they close.
 * Writing copies the value into a JSON tree recursively and dumps that, keeping the order of
 * members.
 */
#include "core/Json.h"

#include <nlohmann/json.hpp>

namespace tarnhold {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t DeepestNesting = 64;

/// Builds a `Value` straight from the parser's events, so that hostile nesting never reaches the stack.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value Result;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override {
        // 9223372036854775807 still fits and stays an integer; one more becomes a double and may
        // lose precision.
        return std::in_range<int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    /// Of two members with one key the later holds.
    bool key(std::string& key) override {
        Level& level = _open.back();
        auto& members = level.Content.Members();
        // In {"a":1,"b":2,"a":3} the second "a" finds position 0 again, so 3 replaces 1 and the
        // order stays a, b. `emplace` copies the key, which leaves it free to be moved into the
        // member.
        const auto [position, isNew] = level.Positions.emplace(key, members.size());
        if (isNew) members.push_back({std::move(key), {}});
        level.Current = position->second;
        return true;
    }

    // Throwing ends the parse at once, so a half-built result never reaches the caller.
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw DataError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    struct Level {
        Value Content;
        std::map<std::string, size_t> Positions;
        size_t Current = 0;
    };

    // Stores a finished value in the innermost open container, or as the result when none is open.
    // In an object it fills the member that `key` selected last, so `key` must have run first.
    bool Put(Value value) {
        if (_open.empty())
            Result = std::move(value);
        else if (Level& level = _open.back(); level.Content.IsList())
            level.Content.Add(std::move(value));
        else
            level.Content.Members()[level.Current].Content = std::move(value);
        return true;
    }

    bool Open(Value container) {
        // Checked before pushing: 64 open containers are accepted, and the next one throws.
        if (_open.size() == DeepestNesting) throw DataError("JSON is nested too deeply");
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // Taken out before the level is popped, so that `Put` then finds the parent, or no level
        // at all for the outermost container.
        Value container = std::move(_open.back().Content);
        _open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Level> _open;
};

Json Convert(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Bool: return value.AsBool();
    case Value::Kind::Integer: return value.AsInt64();
    case Value::Kind::Real: return value.AsDouble();
    case Value::Kind::Text: return value.AsText();
    case Value::Kind::List: {
        Json::array_t items;
        items.reserve(value.Items().size());
        for (const Value& item : value.Items()) items.push_back(Convert(item));
        return items;
    }
    case Value::Kind::Map: {
        Json::object_t members;
        members.reserve(value.Members().size());
        for (const auto& [key, content] : value.Members()) members.emplace_back(key, Convert(content));
        return members;
    }
    }
    return nullptr;
}

} // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    // The returned flag is not needed, because malformed text leaves as a `DataError` from the
    // builder.
    Json::sax_parse(text, &builder);
    return std::move(builder.Result);
}

std::optional<Value> TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string WriteJson(const Value& value, bool indented) {
    // An indent of -1 writes everything on one line. Invalid UTF-8 in a text is replaced by
    // U+FFFD, where the default handler would throw.
    return Convert(value).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tarnhold
