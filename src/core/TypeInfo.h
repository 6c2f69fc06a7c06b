#pragma once

#include "core/Value.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace tarnhold {

class Tracked;
struct TypeInfo;

/// Says how values are read. Records from JSON are read leniently. Designer data is read strictly (an unknown key is
/// an error), by readers that can also resolve references to scene objects.
class Reader {
public:
    enum class Mode { Lenient, Strict };
    using Filter = bool (*)(Tracked&);

    explicit Reader(Mode mode = Mode::Lenient) : _mode(mode) {}
    virtual ~Reader() = default;

    bool IsStrict() const { return _mode == Mode::Strict; }
    /// The object called `name`, or its first component, that `accepts` takes. Throws `DataError`.
    virtual Tracked& Resolve(const Value& name, Filter accepts, const std::type_info& wanted);

private:
    Mode _mode;
};

struct FieldInfo {
    std::string Name;
    void* (*Locate)(void* instance);
    void (*Read)(void* field, const Value& value, Reader& reader);
    /// Null for a field that only designer data sets.
    Value (*Write)(const void* field);
};

/// A method that data can bind to a button or an animation event.
struct OperationInfo {
    std::string Name;
    void (*Invoke)(void* instance, const Value& argument, Reader& reader);
    /// Throws when the argument does not suit; null for an operation without one.
    void (*CheckArgument)(const Value& argument, Reader& reader);
    /// For a method whose parameter is something that data cannot write, such as a contact: its type, and the call
    /// with what an event passes on. `Invoke` and `CheckArgument` are null then.
    const std::type_info* Passed = nullptr;
    void (*InvokePassing)(void* instance, const void* passed) = nullptr;
};

/// What a class has said of itself in its `Describe`.
struct TypeInfo {
    using Getter = const TypeInfo& (*)();

    struct Subtype {
        Getter Type;
        /// A new instance, pointing at its base class part.
        std::shared_ptr<void> (*Make)();
    };

    std::string Name;
    const std::type_info* Id = nullptr;
    const TypeInfo* Base = nullptr;
    void* (*ToBase)(void* instance) = nullptr;
    std::vector<FieldInfo> Fields;
    std::vector<OperationInfo> Operations;
    std::vector<Subtype> Subtypes;

    /// Components and assets only; null for abstract ones.
    Tracked* (*Create)() = nullptr;
    bool IsComponent = false;
    /// The `Callback` bits that a component overrides.
    uint32_t Callbacks = 0;
    int UpdateOrder = 0;
    bool LendsFields = false;
    std::vector<Getter> Needs;

    /// The field that a bare value stands for: the class's first, or else its base's.
    const FieldInfo* MainField() const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// `instance` points at an object of exactly this type.
    void Read(void* instance, const Value& members, Reader& reader) const;
    Value Write(const void* instance) const;
    /// Returns false when there is no such operation. An operation that takes what an event passes on gets `passed`,
    /// which must then point at one of its `Passed` type.
    bool Invoke(void* instance, std::string_view operation, const Value& argument, Reader& reader,
                const void* passed = nullptr) const;

    /// Null when no class of that name is described.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

/// Makes a class known by name. `DESCRIBE` declares one for each class.
struct TypeRegistration {
    TypeRegistration(const char* name, TypeInfo::Getter type);
};

} // namespace tarnhold
