#pragma once

#include "core/Codec.h"

namespace tarnhold {

namespace detail {

template <class T>
void ReadErased(void* field, const Value& value, Reader& reader) {
    Codec<T>::Read(*static_cast<T*>(field), value, reader);
}

template <class T>
constexpr auto ErasedWriter() -> Value (*)(const void*) {
    if constexpr (Writable<T>) return [](const void* field) { return ToValue(*static_cast<const T*>(field)); };
    return nullptr;
}

template <class T, auto Method, class Result, class Class>
OperationInfo MakeOperation(const char* name, Result (Class::*)()) {
    return {name, [](void* instance, const Value&, Reader&) { (static_cast<T*>(instance)->*Method)(); }, nullptr};
}

template <class T, auto Method, class Result, class Class>
OperationInfo MakeOperation(const char* name, Result (Class::*)() const) {
    return MakeOperation<T, Method>(name, static_cast<Result (Class::*)()>(nullptr));
}

template <class T>
concept Readable = requires(T& target, const Value& value, Reader& reader) { Codec<T>::Read(target, value, reader); };

template <class T, auto Method, class Result, class Class, class Parameter>
OperationInfo MakeOperation(const char* name, Result (Class::*)(Parameter)) {
    using Argument = std::remove_cvref_t<Parameter>;
    if constexpr (Readable<Argument>) {
        return {name,
                [](void* instance, const Value& argument, Reader& reader) {
                    (static_cast<T*>(instance)->*Method)(FromValue<Argument>(argument, reader));
                },
                [](const Value& argument, Reader& reader) { FromValue<Argument>(argument, reader); }};
    } else {
        static_assert(std::is_reference_v<Parameter>, "what an event passes on is taken by reference");
        return {name, nullptr, nullptr, &typeid(Argument), [](void* instance, const void* passed) {
                    (static_cast<T*>(instance)->*Method)(*static_cast<const Argument*>(passed));
                }};
    }
}

template <class T, auto Method, class Result, class Class, class Parameter>
OperationInfo MakeOperation(const char* name, Result (Class::*)(Parameter) const) {
    return MakeOperation<T, Method>(name, static_cast<Result (Class::*)(Parameter)>(nullptr));
}

} // namespace detail

/// How a component, asset or record lists its fields and bindable operations, once, for YAML and JSON alike.
/// The class declares `static void Describe(Schema<Lantern>& schema);` in public, and its source file says:
///     DESCRIBE(Lantern) {
///         schema.Base<Light>();
///         FIELDS(Brightness, _flame);
///         OPERATIONS(Snuff);
///     }
template <class T>
class Schema final {
public:
    using Self = T;

    explicit Schema(TypeInfo& info) : _info(info) {}

    /// Takes over the fields, operations and update order of a described base class.
    template <class B>
    void Base() {
        _info.Base = &TypeOf<B>();
        _info.ToBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        _info.UpdateOrder = _info.Base->UpdateOrder;
        _info.Needs = _info.Base->Needs;
    }

    /// One field, for when its name in data differs from the member's.
    template <auto Member>
    void Field(const char* name) {
        using Type = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        const auto locate = [](void* instance) { return static_cast<void*>(&(static_cast<T*>(instance)->*Member)); };
        _info.Fields.push_back({name, locate, &detail::ReadErased<Type>, detail::ErasedWriter<Type>()});
    }

    /// One operation: a method without parameters or with one, which data writes or an event passes on.
    template <auto Method>
    void Operation(const char* name) {
        _info.Operations.push_back(detail::MakeOperation<T, Method>(name, Method));
    }

    /// The only types that may stand in for this record behind a `std::shared_ptr`.
    template <class... Derived>
    void Subtypes() {
        (_info.Subtypes.push_back(
             {&TypeOf<Derived>, []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new Derived); }}),
         ...);
    }

    /// Components with a lower order start and update first; the default is 0, and equals go by age.
    void UpdateOrder(int order) { _info.UpdateOrder = order; }

    /// Data that gives an object this component gives it a `Needed` too.
    template <class Needed>
    void Needs() {
        _info.Needs.push_back(&TypeOf<Needed>);
    }

    /// Lets data write this component's fields on the object itself, with a lower-case first letter.
    void LendFields() { _info.LendsFields = true; }

private:
    TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf() {
    static_assert(Described<T>, "the class must declare: static void Describe(Schema<Class>& schema);");
    static const TypeInfo info = [] {
        TypeInfo type;
        type.Name = TypeName(typeid(T));
        type.Id = &typeid(T);
        if constexpr (std::derived_from<T, Tracked> && std::default_initializable<T>)
            type.Create = []() -> Tracked* { return new T; };
        if constexpr (requires { T::template OverriddenCallbacks<T>(); }) {
            type.IsComponent = true;
            type.Callbacks = T::template OverriddenCallbacks<T>();
        }
        Schema<T> schema(type);
        T::Describe(schema);
        return type;
    }();
    return info;
}

} // namespace tarnhold

#define DESCRIBE(Type)                                                                                                 \
    static const ::tarnhold::TypeRegistration TARNHOLD_JOIN(Registration, __COUNTER__){#Type,                          \
                                                                                       &::tarnhold::TypeOf<Type>};     \
    void Type::Describe([[maybe_unused]] ::tarnhold::Schema<Type>& schema)

/// Up to 64 members at a time. In data each goes by its own name.
#define FIELDS(...) TARNHOLD_EXPAND(TARNHOLD_LIST(Field, __VA_ARGS__)) static_assert(true)
#define OPERATIONS(...) TARNHOLD_EXPAND(TARNHOLD_LIST(Operation, __VA_ARGS__)) static_assert(true)

#define TARNHOLD_JOIN(a, b) TARNHOLD_JOIN_TOKENS(a, b)
#define TARNHOLD_JOIN_TOKENS(a, b) a##b
#define TARNHOLD_PARENTHESES ()
#define TARNHOLD_EXPAND(...) TARNHOLD_EXPAND16(TARNHOLD_EXPAND16(TARNHOLD_EXPAND16(TARNHOLD_EXPAND16(__VA_ARGS__))))
#define TARNHOLD_EXPAND16(...) TARNHOLD_EXPAND4(TARNHOLD_EXPAND4(TARNHOLD_EXPAND4(TARNHOLD_EXPAND4(__VA_ARGS__))))
#define TARNHOLD_EXPAND4(...) TARNHOLD_EXPAND1(TARNHOLD_EXPAND1(TARNHOLD_EXPAND1(TARNHOLD_EXPAND1(__VA_ARGS__))))
#define TARNHOLD_EXPAND1(...) __VA_ARGS__
#define TARNHOLD_LIST_AGAIN() TARNHOLD_LIST
#define TARNHOLD_LIST(kind, member, ...)                                                                               \
    schema.template kind<&std::remove_reference_t<decltype(schema)>::Self::member>(#member);                           \
    __VA_OPT__(TARNHOLD_LIST_AGAIN TARNHOLD_PARENTHESES(kind, __VA_ARGS__))
