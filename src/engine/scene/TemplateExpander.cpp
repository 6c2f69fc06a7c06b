/*
 * Flattens a description that builds on templates into one map and turns that into an ObjectPlan.
 * Apply lays the layers over each other in a fixed order: the base template, the styles, the
 * object's own keys, its children, then the overrides. It and ApplyTemplate call each other, and
 * arguments travel down with them until a template declares them. Only the finished map goes to
 * ToPlan, which reads it into poses, components and children.
 */
#include "engine/scene/TemplateExpander.h"

#include "core/Codec.h"
#include "core/Strings.h"

namespace tarnhold {
namespace {

// A later layer replaces these whole, while components merge field by field.
constexpr std::array PlainKeys{"position", "rotation", "scale", "active", "layer", "tag"};
constexpr std::array StructureKeys{"template", "style", "with", "params", "children", "override"};

bool IsOneOf(const std::string& key, const auto& keys) {
    return std::ranges::find(keys, key) != keys.end();
}

bool IsRemoval(const Value& value) {
    return value.IsText() && value.AsText() == "remove";
}

/// The one spelling of a field's name under which layers meet: "_onClick" and "OnClick" are both "onClick".
std::string FieldKey(std::string_view name) {
    if (name.starts_with('_')) name.remove_prefix(1);
    return name.empty() ? "" : ToLower(name.substr(0, 1)).append(name.substr(1));
}

/// The same, unless the type has two fields that it would not tell apart.
std::string FieldKey(const TypeInfo& type, const std::string& name) {
    const std::string key = FieldKey(name);
    int matches = 0;
    for (const TypeInfo* level = &type; level; level = level->Base)
        for (const FieldInfo& field : level->Fields) matches += FieldKey(field.Name) == key ? 1 : 0;
    // With two fields such as _speed and Speed the count is 2, so the name stays as written. A
    // name that matches no field stays too.
    return matches == 1 || key == "enabled" ? key : name;
}

const TypeInfo& ComponentType(const std::string& key, const Value& where) {
    // What follows a # only keeps keys apart: Body and Body#2 would be two components of the type
    // Body.
    const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#')));
    if (!type || !type->IsComponent || !type->Create) where.Fail(fmt::format("there is no component '{}'", key));
    return *type;
}

void ApplyComponent(Value& object, const std::string& key, const Value& source) {
    const TypeInfo& type = ComponentType(key, source);
    if (IsRemoval(source)) return object.Erase(key);

    // Needs are entered before the component itself, with an empty source that sets no fields. The
    // removal above leaves them in place.
    for (const auto needed : type.Needs)
        if (!object.Find(needed().Name)) ApplyComponent(object, needed().Name, {});
    Value& fields = object[key];
    if (fields.IsNull()) fields = Value::Map();
    fields.Place = source.Place;

    if (source.IsMap()) {
        for (const auto& [name, value] : source.Members()) fields[FieldKey(type, name)].Merge(value);
    } else if (!source.IsNull()) {
        if (!type.MainField()) source.Fail(type.Name + " has no fields");
        fields[FieldKey(type, type.MainField()->Name)] = source;
    }
}

/// Replaces the parameters in `value` and all below it. What names no parameter stays, for a template written in place.
void Substitute(Value& value, const Value& parameters) {
    if (value.IsList()) {
        for (Value& item : value.Items()) Substitute(item, parameters);
    } else if (value.IsMap()) {
        for (auto& member : value.Members()) Substitute(member.Content, parameters);
    } else if (value.IsText() && value.AsText().find('$') != std::string::npos) {
        std::string text = value.AsText();
        // A text that is just $ and a parameter's name takes over the parameter's value, so a
        // number stays a number. The form ${name} is filled in as text: with color set to red,
        // ${color}_door becomes red_door.
        if (const Value* whole = text.starts_with('$') ? parameters.Find(text.substr(1)) : nullptr) {
            value = *whole;
            return;
        }
        for (const auto& [name, argument] : parameters.Members())
            text = ReplaceAll(text, fmt::format("${{{}}}", name), argument.ToString());
        const SourcePlace place = value.Place;
        value = text;
        value.Place = place;
    }
}

/// The map that holds the nearest object called `path` below `object`; null when there is none.
Value* FindHolder(Value& object, std::string_view path) {
    // The result is the children map and not the object, so that the caller can erase the entry as
    // well as change it.
    const std::string_view first = path.substr(0, path.find('/'));
    std::vector<Value*> queue{&object};
    for (size_t i = 0; i < queue.size(); ++i) {
        Value* children = queue[i]->Find("children");
        if (!children) continue;
        for (auto& [name, child] : children->Members()) {
            if (name == path) return children;
            // A path without a slash has already matched above, so there is a rest to cut out
            // here. If this A holds no B, the search goes on to others.
            if (name == first)
                if (Value* holder = FindHolder(child, path.substr(first.size() + 1))) return holder;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

ObjectPlan ToPlan(std::string name, Value& object) {
    ObjectPlan plan{std::move(name)};
    Reader reader(Reader::Mode::Strict);
    for (auto& [key, value] : object.Members()) {
        if (key == "position")
            plan.LocalPose.Position = FromValue<Vec2>(value, reader);
        else if (key == "rotation")
            plan.LocalPose.Rotation = value.AsFloat();
        else if (key == "scale")
            plan.LocalPose.Scale = FromValue<Vec2>(value, reader);
        else if (key == "active")
            plan.Active = value.AsBool();
        else if (key == "layer")
            plan.Layer = value.AsText();
        else if (key == "tag")
            plan.Tag = FromValue<std::string>(value, reader);
        else if (key == "children") {
            for (auto& [childName, child] : value.Members()) plan.Children.push_back(ToPlan(childName, child));
        } else {
            const TypeInfo& type = ComponentType(key, value);
            const bool enabled = !value.Find("enabled") || value.At("enabled").AsBool();
            // The switch goes into the plan separately, so it is erased before the remaining
            // fields are moved out.
            value.Erase("enabled");
            plan.Components.push_back({&type, std::move(value), enabled});
        }
    }
    return plan;
}

} // namespace

TemplateExpander::TemplateExpander(const DataLibrary& templates) : _templates(templates) {
    // Fields of a type with LendsFields can be written straight on the object. If two types lend
    // the same key, the first keeps it.
    for (const TypeInfo* type : TypeInfo::All())
        if (type->LendsFields)
            for (const FieldInfo& field : type->Fields) _lentKeys.emplace(FieldKey(field.Name), type);
}

ObjectPlan TemplateExpander::Plan(std::string name, const Value& object) {
    // An earlier plan that threw leaves its names behind, because the pop in ApplyTemplate is
    // skipped.
    _expanding.clear();
    Value expanded = Value::Map();
    Apply(expanded, object);
    return ToPlan(std::move(name), expanded);
}

void TemplateExpander::Apply(Value& object, const Value& source, const Value& passedOn) {
    if (source.IsText()) return ApplyTemplate(object, source, passedOn);

    Value arguments = source.Get("with");
    // Arguments from outside win over the object's own.
    if (!passedOn.IsNull()) arguments.Merge(passedOn);
    if (const Value* base = source.Find("template")) {
        ApplyTemplate(object, *base, arguments);
    } else if (!arguments.IsNull() && !arguments.Members().empty()) {
        // No template is left to take them, so a misspelled argument ends up here, however many
        // templates it passed through.
        const auto& [name, argument] = arguments.Members().front();
        argument.Fail(fmt::format("there is no parameter '{}'", name));
    }
    if (source.IsNull()) return;

    // Styles get no arguments, so their parameters need defaults.
    for (const Value& style : FromValue<std::vector<Value>>(source.Get("style"), Reader::Mode::Strict))
        ApplyTemplate(object, style, {});

    for (const auto& [key, value] : source.Members()) {
        if (IsOneOf(key, StructureKeys)) continue;
        if (IsOneOf(key, PlainKeys))
            object[key] = value;
        else if (_lentKeys.contains(key))
            ApplyComponent(object, _lentKeys[key]->Name, Value::Map({{key, value}}));
        else
            ApplyComponent(object, key, value);
    }
    ApplyChildren(object, source.Get("children"));
    // Last, so that it reaches the children that the templates and this object have added.
    ApplyOverrides(object, source.Get("override"));
}

void TemplateExpander::ApplyTemplate(Value& object, const Value& name, const Value& arguments) {
    const Value* found = _templates.Find(name.AsText());
    if (!found) name.Fail(fmt::format("there is no template '{}'", name.AsText()));
    // _expanding is the stack of templates being applied right now, so one may be used twice side
    // by side but not within itself.
    if (IsOneOf(name.AsText(), _expanding)) name.Fail(fmt::format("'{}' contains itself", name.AsText()));
    _used.insert(name.AsText());

    // A copy, since Substitute writes into it and the library's value must stay usable with other
    // arguments.
    Value source = *found;
    Value passedOn = arguments;
    if (const Value* declared = found->Find("params")) {
        Value parameters = *declared;
        // A parameter declared null has no default and must be given. Declared ones are taken off
        // passedOn; the rest goes on to the base template.
        for (auto& [key, value] : parameters.Members()) {
            if (const Value* argument = arguments.Find(key))
                value = *argument;
            else if (value.IsNull())
                name.Fail(fmt::format("{} needs the argument '{}'", name.AsText(), key));
            passedOn.Erase(key);
        }
        Substitute(source, parameters);
    }

    _expanding.push_back(name.AsText());
    Apply(object, source, passedOn);
    _expanding.pop_back();
}

void TemplateExpander::ApplyChildren(Value& object, const Value& children) {
    if (children.IsNull()) return;
    Value& present = object["children"];
    if (present.IsNull()) present = Value::Map();
    for (const auto& [name, source] : children.Members()) {
        if (IsRemoval(source)) {
            present.Erase(name);
            continue;
        }
        // A child whose name is already present is layered over, not replaced.
        if (!present.Find(name)) present[name] = Value::Map();
        Apply(present[name], source);
    }
}

void TemplateExpander::ApplyOverrides(Value& object, const Value& overrides) {
    if (overrides.IsNull()) return;
    for (const auto& [path, source] : overrides.Members()) {
        // Unlike the children list, an override never creates an object.
        Value* holder = FindHolder(object, path);
        if (!holder) source.Fail(fmt::format("there is no object '{}' to override", path));
        const std::string name = path.substr(path.rfind('/') + 1);
        if (IsRemoval(source))
            holder->Erase(name);
        else
            Apply((*holder)[name], source);
    }
}

} // namespace tarnhold
