/*
 * Converts between `Value` trees and C++ fields. The functions for single types are reached
 * through the `Codec` templates, `FromValue` and `ToValue`; the enumeration and subtype helpers
 * hold the work that those templates share between types. The reader's mode decides how much is
 * accepted: strict for designer data, lenient for JSON, where numbers in quotes and other loose
 * spellings pass. Input that does not fit ends in `Fail`, which does not return.
 */
#include "core/Codec.h"

#include "core/Files.h"
#include "core/Strings.h"
#include "core/Yaml.h"

namespace tarnhold {
namespace {

/// Other writers of JSON put numbers in quotes at times.
Value Unquoted(const Value& value, const Reader& reader) {
    // Integers are tried first, so "12" stays whole while "1.5" becomes a double. Text such as
    // "nan" is left as text.
    if (reader.IsStrict() || !value.IsText()) return value;
    if (const auto integer = ParseInt64(value.AsText())) return *integer;
    if (const auto real = ParseDouble(value.AsText()); real && std::isfinite(*real)) return *real;
    return value;
}

template <class Vector>
void ReadVector(Vector& target, const Value& value, Reader& reader) {
    using Number = Vector::value_type;
    constexpr auto Size = static_cast<size_t>(Vector::length());
    // One number fills each component: 2 read into a `Vec2` gives (2, 2). Otherwise the array
    // codec insists on exactly as many numbers as the vector has components.
    if (value.IsNumber()) {
        target = Vector(FromValue<Number>(value, reader));
        return;
    }
    const auto numbers = FromValue<std::array<Number, Size>>(value, reader);
    for (int i = 0; i < Vector::length(); ++i) target[i] = numbers[static_cast<size_t>(i)];
}

const char* TypeKey(const Reader& reader) {
    return reader.IsStrict() ? "type" : "$type";
}

} // namespace

void Codec<bool>::Read(bool& target, const Value& value, Reader& reader) {
    // In lenient mode 0 is false, any other integer is true, and "True" counts as true. What no
    // branch takes goes to `AsBool`, which is the only way in strict mode.
    if (!reader.IsStrict() && value.IsInteger())
        target = value.AsInt64() != 0;
    else if (!reader.IsStrict() && value.IsText() && EqualsIgnoringCase(value.AsText(), "true"))
        target = true;
    else if (!reader.IsStrict() && value.IsText() && EqualsIgnoringCase(value.AsText(), "false"))
        target = false;
    else
        target = value.AsBool();
}
Value Codec<bool>::Write(const bool& source) {
    return source;
}

void Codec<int>::Read(int& target, const Value& value, Reader& reader) {
    target = Unquoted(value, reader).AsInt();
}
Value Codec<int>::Write(const int& source) {
    return source;
}

void Codec<uint32_t>::Read(uint32_t& target, const Value& value, Reader& reader) {
    const int64_t number = Unquoted(value, reader).AsInt64();
    // Reading 64 bits first lets -1 or 4294967296 be refused here, where a plain cast would wrap
    // them to 4294967295 and 0.
    if (!std::in_range<uint32_t>(number)) value.Fail(fmt::format("{} is out of range", number));
    target = static_cast<uint32_t>(number);
}
Value Codec<uint32_t>::Write(const uint32_t& source) {
    return source;
}

void Codec<int64_t>::Read(int64_t& target, const Value& value, Reader& reader) {
    target = Unquoted(value, reader).AsInt64();
}
Value Codec<int64_t>::Write(const int64_t& source) {
    return source;
}

void Codec<float>::Read(float& target, const Value& value, Reader& reader) {
    target = Unquoted(value, reader).AsFloat();
}
Value Codec<float>::Write(const float& source) {
    return source;
}

void Codec<double>::Read(double& target, const Value& value, Reader& reader) {
    target = Unquoted(value, reader).AsDouble();
}
Value Codec<double>::Write(const double& source) {
    return source;
}

void Codec<std::string>::Read(std::string& target, const Value& value, Reader&) {
    // Numbers and booleans are turned into text in both modes, so an unquoted 42 reads as "42".
    if (value.IsNull())
        target.clear();
    else
        target = value.IsNumber() || value.IsBool() ? value.ToString() : value.AsText();
}
Value Codec<std::string>::Write(const std::string& source) {
    return source;
}

void Codec<Vec2>::Read(Vec2& target, const Value& value, Reader& reader) {
    ReadVector(target, value, reader);
}
Value Codec<Vec2>::Write(const Vec2& source) {
    return Value::List({source.x, source.y});
}

void Codec<Vec2i>::Read(Vec2i& target, const Value& value, Reader& reader) {
    ReadVector(target, value, reader);
}
Value Codec<Vec2i>::Write(const Vec2i& source) {
    return Value::List({source.x, source.y});
}

void Codec<Vec3>::Read(Vec3& target, const Value& value, Reader& reader) {
    ReadVector(target, value, reader);
}
Value Codec<Vec3>::Write(const Vec3& source) {
    return Value::List({source.x, source.y, source.z});
}

void Codec<Rect>::Read(Rect& target, const Value& value, Reader& reader) {
    const auto [minX, minY, maxX, maxY] = FromValue<std::array<float, 4>>(value, reader);
    target = {{minX, minY}, {maxX, maxY}};
}
Value Codec<Rect>::Write(const Rect& source) {
    return Value::List({source.Min.x, source.Min.y, source.Max.x, source.Max.y});
}

void Codec<Color>::Read(Color& target, const Value& value, Reader& reader) {
    if (value.IsList()) {
        const auto [r, g, b, a] = FromValue<std::array<float, 4>>(value, reader);
        target = {r, g, b, a};
        return;
    }
    auto color = Color::Parse(value.AsText());
    if (!color) {
        // Loaded once, when the first text that `Color::Parse` refuses comes along; if loading
        // throws, the next such read tries again. The entry found must itself be a '#' colour,
        // since a name in the palette is not followed to another name.
        static const Value palette = LoadYaml(Paths::Data() / "palette.yaml");
        if (const Value* named = palette.Find(value.AsText())) color = Color::Parse(named->AsText());
    }
    if (!color) value.Fail(fmt::format("'{}' is no colour", value.AsText()));
    target = *color;
}
// A palette name is not remembered: the colour is written as its hex digits.
Value Codec<Color>::Write(const Color& source) {
    return source.ToString();
}

void Codec<DateTime>::Read(DateTime& target, const Value& value, Reader&) {
    const auto time = DateTime::Parse(value.AsText());
    if (!time) value.Fail("expected a date and time");
    target = *time;
}
Value Codec<DateTime>::Write(const DateTime& source) {
    return source.ToString();
}

void Codec<TimeSpan>::Read(TimeSpan& target, const Value& value, Reader&) {
    const auto span = TimeSpan::Parse(value.AsText());
    if (!span) value.Fail("expected a time span, [days.]hh:mm:ss");
    target = *span;
}
Value Codec<TimeSpan>::Write(const TimeSpan& source) {
    return source.ToString();
}

void Codec<Value>::Read(Value& target, const Value& value, Reader&) {
    target = value;
}
Value Codec<Value>::Write(const Value& source) {
    return source;
}

// An exact name wins over one that differs in case. Failing both, text may still be a number in
// quotes in lenient mode. Strict reading refuses a number that no member has, but lenient reading
// keeps it, so an enumeration read from JSON can hold a value outside its members.
int ReadEnum(const EnumTable& table, const Value& value, Reader& reader) {
    if (value.IsText()) {
        if (const auto* member = table.Find(value.AsText())) return member->Number;
        for (const auto& member : table.Members())
            if (EqualsIgnoringCase(member.Name, value.AsText())) return member.Number;
    }
    const Value number = Unquoted(value, reader);
    if (!number.IsNumber() || (reader.IsStrict() && !table.Find(number.AsInt())))
        value.Fail(fmt::format("'{:.64}' is no {}", value.ToString(), table.Name()));
    return number.AsInt();
}

const TypeInfo::Subtype* FindSubtype(const TypeInfo& base, const Value& value, Reader& reader) {
    const Value* written = value.Find(TypeKey(reader));
    if (!written) return nullptr;

    // Stored names may be qualified: "Namespace.Name, Library".
    std::string_view name = written->AsText();
    // The comma goes first because a library name may hold dots too: "Game.Items.Sword, Game.Core"
    // is cut to "Game.Items.Sword" and then to "Sword". A name without dots stays whole, as
    // `rfind` then gives `npos` and adding 1 wraps to 0.
    name = name.substr(0, name.find(','));
    name = name.substr(name.rfind('.') + 1);
    if (name == base.Name) return nullptr;
    for (const auto& subtype : base.Subtypes)
        if (subtype.Type().Name == name) return &subtype;
    written->Fail(fmt::format("'{:.64}' is no kind of {}", name, base.Name));
}

// `instance` must point to the complete object, not to a base part of it, which is why the shared
// pointer codec passes a `dynamic_cast<void*>`.
void ReadSubtype(const TypeInfo::Subtype& subtype, void* instance, const Value& value, Reader& reader) {
    // A copy, so that the type key can be taken out before the subtype reads its own members.
    Value members = value;
    members.Erase(TypeKey(reader));
    subtype.Type().Read(instance, members, reader);
}

Value WriteSubtype(const TypeInfo& base, const std::type_info& actual, const void* instance) {
    // The base itself is written without "$type", which `FindSubtype` takes to mean the base on
    // the way back.
    if (actual == *base.Id) return base.Write(instance);
    for (const auto& subtype : base.Subtypes) {
        // Only the exact type matches: an unlisted class derived from a listed one ends in the
        // throw below.
        if (*subtype.Type().Id != actual) continue;
        Value members = Value::Map({{"$type", subtype.Type().Name}});
        members.Merge(subtype.Type().Write(instance));
        return members;
    }
    throw DataError(fmt::format("{} is not listed as a kind of {}", TypeName(actual), base.Name));
}

} // namespace tarnhold
