#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhold {

/// Where in a data file something was written. `File` is null for values made by code or read from JSON text.
struct SourcePlace {
    const std::string* File = nullptr;
    int Line = 0;
};

/// Data that cannot be used. The message starts with file and line when they are known.
class DataError final : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : runtime_error(message) {}
    DataError(SourcePlace place, const std::string& message);
    /// For a file that cannot be read at all.
    DataError(const std::filesystem::path& file, const std::string& message);

    /// Whether it points into one of the files that the game reads its content from, rather than at text that came
    /// from elsewhere, such as a save or an answer. Only the first is a fault that playing on cannot mend.
    bool IsInDataFile() const { return _isInDataFile; }

private:
    bool _isInDataFile = false;
};

struct ValueMember;

/// A JSON or YAML document, or a piece of one. Maps keep insertion order.
///     Value body = Value::Map({{"Level", 3}, {"Tags", Value::List({"a", "b"})}});
///     body["Gold"] = 10;
///     int gold = body.Get("Gold").AsInt();
class Value final {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, List, Map };

    Value();
    Value(std::nullptr_t);
    Value(std::same_as<bool> auto flag) : Value(Kind::Bool, flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T number) : Value(Kind::Integer, static_cast<int64_t>(number)) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value List(std::vector<Value> items = {});
    static Value Map();
    static Value Map(std::initializer_list<ValueMember> members);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    /// Each of these throws `DataError` when the value is of another kind or out of range.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<ValueMember>& Members() const;
    std::vector<ValueMember>& Members();

    /// A text as it stands; anything else as compact JSON.
    std::string ToString() const;

    /// Null when this is no map or lacks the key.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// The member, or a null value when this is no map or lacks the key.
    const Value& Get(std::string_view key) const;
    /// The member; throws `DataError` when it is missing.
    const Value& At(std::string_view key) const;
    /// The member, added when missing. A null value becomes a map.
    Value& operator[](std::string_view key);
    void Erase(std::string_view key);
    /// Appends. A null value becomes a list.
    void Add(Value item);

    /// Lays `over` on this: maps are merged member by member, anything else replaces what was there.
    void Merge(const Value& over);

    bool operator==(const Value& other) const;

    /// Throws a `DataError` that points at this value.
    [[noreturn]] void Fail(const std::string& message) const;

    SourcePlace Place;

private:
    Value(Kind kind, int64_t integer);
    void Expect(Kind kind, const char* description) const;

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Value> _items;
    std::vector<ValueMember> _members;
};

struct ValueMember {
    std::string Key;
    Value Content;
};

} // namespace tarnhold
