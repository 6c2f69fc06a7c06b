#pragma once

#include "core/Color.h"
#include "core/DateTime.h"
#include "core/Enum.h"
#include "core/Handle.h"
#include "core/Math.h"
#include "core/OrderedMap.h"
#include "core/TypeInfo.h"

#include <array>
#include <optional>

namespace tarnhold {

template <class T>
class Schema;

/// How a `T` is read from a `Value` and, if it is ever saved, written to one. Specialise it for a new field type:
///     static void Read(T& target, const Value& value, Reader& reader);
///     static Value Write(const T& source);
template <class T>
struct Codec;

template <class T>
concept Writable = requires(const T& source) { Codec<T>::Write(source); };

template <class T>
concept Described = requires(Schema<T>& schema) { T::Describe(schema); };

/// What `T::Describe` says.
template <class T>
const TypeInfo& TypeOf();

template <class T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

template <class T>
T FromValue(const Value& value, Reader& reader) {
    T target{};
    Codec<T>::Read(target, value, reader);
    return target;
}

template <class T>
T FromValue(const Value& value, Reader::Mode mode = Reader::Mode::Lenient) {
    Reader reader(mode);
    return FromValue<T>(value, reader);
}

/// Declares the codec of a type whose two functions are defined in a source file.
#define DECLARE_CODEC(Type)                                                                                            \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void Read(Type& target, const Value& value, Reader& reader);                                            \
        static Value Write(const Type& source);                                                                        \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(uint32_t);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
/// Null reads as the empty text; use `std::optional<std::string>` where null must be kept.
DECLARE_CODEC(std::string);
/// [x, y], or one number for both.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec2i);
DECLARE_CODEC(Vec3);
/// [minX, minY, maxX, maxY].
DECLARE_CODEC(Rect);
DECLARE_CODEC(Color);
DECLARE_CODEC(DateTime);
DECLARE_CODEC(TimeSpan);
DECLARE_CODEC(Value);

int ReadEnum(const EnumTable& table, const Value& value, Reader& reader);

template <NamedEnum E>
struct Codec<E> {
    static void Read(E& target, const Value& value, Reader& reader) {
        target = static_cast<E>(ReadEnum(TableOf<E>(), value, reader));
    }
    static Value Write(E source) { return static_cast<int>(source); }
};

/// A record. Null leaves it as it is.
template <Described T>
struct Codec<T> {
    static void Read(T& target, const Value& value, Reader& reader) { TypeOf<T>().Read(&target, value, reader); }
    static Value Write(const T& source) { return TypeOf<T>().Write(&source); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, Reader& reader) {
        if (value.IsNull()) return target.reset();
        target = FromValue<T>(value, reader);
    }
    static Value Write(const std::optional<T>& source)
        requires Writable<T>
    {
        return source ? ToValue(*source) : Value();
    }
};

/// Null reads as the empty list. Designer data may write a single item without its brackets.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& value, Reader& reader) {
        target.clear();
        if (value.IsNull()) return;
        if (reader.IsStrict() && !value.IsList()) return target.push_back(FromValue<T>(value, reader));
        for (const Value& item : value.Items()) target.push_back(FromValue<T>(item, reader));
    }
    static Value Write(const std::vector<T>& source)
        requires Writable<T>
    {
        Value list = Value::List();
        for (const T& item : source) list.Add(ToValue(item));
        return list;
    }
};

template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& target, const Value& value, Reader& reader) {
        if (value.Items().size() != Count) value.Fail("expected a list of " + std::to_string(Count));
        for (size_t i = 0; i < Count; ++i) Codec<T>::Read(target[i], value.Items()[i], reader);
    }
    static Value Write(const std::array<T, Count>& source)
        requires Writable<T>
    {
        return ToValue(std::vector<T>(source.begin(), source.end()));
    }
};

/// Keys are texts, numbers or the names of enumeration members.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& target, const Value& value, Reader& reader) {
        target.clear();
        if (value.IsNull()) return;
        for (const auto& [name, content] : value.Members()) {
            Value key = name;
            key.Place = content.Place;
            Reader keyReader(std::integral<Key> || !reader.IsStrict() ? Reader::Mode::Lenient : Reader::Mode::Strict);
            target[FromValue<Key>(key, keyReader)] = FromValue<T>(content, reader);
        }
    }
    static Value Write(const OrderedMap<Key, T>& source)
        requires Writable<T>
    {
        Value map = Value::Map();
        for (const auto& [key, content] : source) map[fmt::format("{}", key)] = ToValue(content);
        return map;
    }
};

/// The subtype of `base` that `value` names by "$type" (JSON) or `type` (designer data); null for `base` itself.
const TypeInfo::Subtype* FindSubtype(const TypeInfo& base, const Value& value, Reader& reader);
void ReadSubtype(const TypeInfo::Subtype& subtype, void* instance, const Value& value, Reader& reader);
Value WriteSubtype(const TypeInfo& base, const std::type_info& actual, const void* instance);

/// A record shared by identity, or null. A base class lists the types that may stand in for it with `Subtypes`.
template <Described T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& target, const Value& value, Reader& reader) {
        if (value.IsNull()) return target.reset();
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* subtype = FindSubtype(TypeOf<T>(), value, reader)) {
                target = std::static_pointer_cast<T>(subtype->Make());
                return ReadSubtype(*subtype, dynamic_cast<void*>(target.get()), value, reader);
            }
        }
        if constexpr (std::is_abstract_v<T>) {
            value.Fail("a type name is needed");
        } else {
            target = std::make_shared<T>();
            TypeOf<T>().Read(target.get(), value, reader);
        }
    }
    static Value Write(const std::shared_ptr<T>& source) {
        if (!source) return {};
        if constexpr (std::is_polymorphic_v<T>) {
            const T& record = *source;
            return WriteSubtype(TypeOf<T>(), typeid(record), dynamic_cast<const void*>(&record));
        }
        return TypeOf<T>().Write(source.get());
    }
};

/// A scene object, or a component on it, by the object's name.
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& target, const Value& value, Reader& reader) {
        const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        target = value.IsNull() ? nullptr : dynamic_cast<T*>(&reader.Resolve(value, accepts, typeid(T)));
    }
};

} // namespace tarnhold
