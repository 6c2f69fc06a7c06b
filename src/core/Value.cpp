/*
 * Implements a value whose kind says which of its payload fields counts. The typed accessors check
 * the kind and throw a `DataError` with the value's own place, while `Find` and `Get` answer for
 * any kind without throwing. Maps are plain vectors searched from the front, which keeps insertion
 * order. `operator[]` and `Add` turn a null into a map or a list, so documents can be built up
 * from an empty value.
 */
#include "core/Value.h"

#include "core/Json.h"
#include "core/Strings.h"

#include <cmath>
#include <limits>

namespace tarnhold {

DataError::DataError(SourcePlace place, const std::string& message)
    : runtime_error(place.File ? fmt::format("{}:{}: {}", *place.File, place.Line, message) : message),
      _isInDataFile(place.File != nullptr) {}

DataError::DataError(const std::filesystem::path& file, const std::string& message)
    : runtime_error(fmt::format("{}: {}", file.string(), message)), _isInDataFile(true) {}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
// Flags and integers share `_integer`; lists and maps pass 0 for it.
Value::Value(Kind kind, int64_t integer) : _kind(kind), _integer(integer) {}
// Widening 0.1f directly would give 0.10000000149. Going through the text "0.1" gives the double
// nearest to 0.1 instead; the direct widening is left for text that does not parse.
Value::Value(float number) : Value(ParseDouble(fmt::format("{}", number)).value_or(number)) {}
Value::Value(double number) : _kind(Kind::Real), _real(number) {}
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // Copied first, since `other` may be a part of this.
    return *this = Value(other);
}

Value Value::List(std::vector<Value> items) {
    Value list(Kind::List, 0);
    list._items = std::move(items);
    return list;
}

Value Value::Map() {
    return {Kind::Map, 0};
}

Value Value::Map(std::initializer_list<ValueMember> members) {
    Value map = Map();
    map._members = members;
    return map;
}

void Value::Fail(const std::string& message) const {
    throw DataError(Place, message);
}

void Value::Expect(Kind kind, const char* description) const {
    // The value itself stays out of the message: it may be a secret, or very long.
    constexpr std::array names{"nothing", "a flag", "a number", "a fraction", "a text", "a list", "a map"};
    // `names` is indexed by the kind's number, so its entries must stay in the order of `Kind`:
    // `Real` is 3 and gives "a fraction".
    if (_kind != kind) Fail(fmt::format("expected {}, found {}", description, names[static_cast<size_t>(_kind)]));
}

bool Value::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return _integer != 0;
}

int64_t Value::AsInt64() const {
    constexpr double LargestExact = 9e15;
    // 3.0 passes as 3, while 2.5 goes on to `Expect` and fails there, as do infinity and NaN. The
    // limit lies just below 2^53, up to which a double holds whole numbers exactly, and it keeps
    // the cast in range.
    if (_kind == Kind::Real && std::abs(_real) < LargestExact && _real == std::trunc(_real))
        return static_cast<int64_t>(_real);
    Expect(Kind::Integer, "a whole number");
    return _integer;
}

int Value::AsInt() const {
    const int64_t number = AsInt64();
    // 3000000000 fits the 64 bits but not a 32-bit int, so it fails here instead of wrapping
    // round.
    if (!std::in_range<int>(number)) Fail(fmt::format("{} is out of range", number));
    return static_cast<int>(number);
}

double Value::AsDouble() const {
    if (_kind == Kind::Real) return _real;
    Expect(Kind::Integer, "a number");
    return static_cast<double>(_integer);
}

float Value::AsFloat() const {
    const double number = AsDouble();
    const auto narrowed = static_cast<float>(number);
    // 1e39 is finite as a double but not as a float, so it fails. A number that was infinite or
    // NaN to begin with goes through.
    if (std::isfinite(number) && !std::isfinite(narrowed)) Fail(fmt::format("{} is out of range", number));
    return narrowed;
}

const std::string& Value::AsText() const {
    Expect(Kind::Text, "a text");
    return _text;
}

const std::vector<Value>& Value::Items() const {
    Expect(Kind::List, "a list");
    return _items;
}

std::vector<Value>& Value::Items() {
    Expect(Kind::List, "a list");
    return _items;
}

const std::vector<ValueMember>& Value::Members() const {
    Expect(Kind::Map, "a map");
    return _members;
}

std::vector<ValueMember>& Value::Members() {
    Expect(Kind::Map, "a map");
    return _members;
}

std::string Value::ToString() const {
    return IsText() ? _text : WriteJson(*this);
}

const Value* Value::Find(std::string_view key) const {
    // No check of the kind is needed: a value that is no map has no members, so nothing is found.
    const auto member = std::ranges::find(_members, key, &ValueMember::Key);
    return member == _members.end() ? nullptr : &member->Content;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::Get(std::string_view key) const {
    // One shared null stands for all missing members. It has no place, so a failed `AsInt` on it
    // names no file or line; `At` reports a missing key at the map instead.
    static const Value nothing;
    const Value* member = Find(key);
    return member ? *member : nothing;
}

const Value& Value::At(std::string_view key) const {
    const Value* member = Find(key);
    if (!member) Fail(fmt::format("'{}' is missing", key));
    return *member;
}

Value& Value::operator[](std::string_view key) {
    if (IsNull()) _kind = Kind::Map;
    // For a number or a text `Find` gives null and `Members()` then throws. The reference returned
    // is good only until another member is added or erased, since the vector may move its
    // contents.
    if (Value* member = Find(key)) return *member;
    return Members().emplace_back(ValueMember{std::string(key), {}}).Content;
}

// Does nothing when the key is missing or this is no map.
void Value::Erase(std::string_view key) {
    const auto member = std::ranges::find(_members, key, &ValueMember::Key);
    if (member != _members.end()) _members.erase(member);
}

void Value::Add(Value item) {
    if (IsNull()) _kind = Kind::List;
    Items().push_back(std::move(item));
}

void Value::Merge(const Value& over) {
    if (!IsMap() || !over.IsMap()) {
        *this = over;
        return;
    }
    // A key that is new here is first added as null, which the merge then replaces. Laying {b: {d:
    // 3}, e: 4} on {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}, e: 4}. Lists are replaced
    // whole, and a null in `over` replaces too.
    for (const auto& [key, content] : over._members) (*this)[key].Merge(content);
    // A map made by code has no file, and then the old place stays.
    if (over.Place.File) Place = over.Place;
}

bool Value::operator==(const Value& other) const {
    // The integer 1 equals the real 1.0.
    if (IsNumber() && other.IsNumber() && _kind != other._kind) return AsDouble() == other.AsDouble();
    // Members are matched by key, so their order does not count. With equal sizes one direction is
    // enough, as long as no key occurs twice. `Place` is left out of the comparison.
    const auto isInOther = [&](const ValueMember& member) {
        const Value* match = other.Find(member.Key);
        return match && *match == member.Content;
    };
    return _kind == other._kind && _integer == other._integer && _real == other._real && _text == other._text &&
           _items == other._items && _members.size() == other._members.size() &&
           std::ranges::all_of(_members, isInOther);
}

} // namespace tarnhold
