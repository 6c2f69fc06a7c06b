#pragma once

#include "core/Question.h"
#include "engine/Scene.h"
#include "game/framework/resources/ResourceType.h"

namespace tarnhold {

class Image;
class Label;
struct ResourceSettings;

/// A counter of one resource: its value, its maximum if it has one, and optionally its name.
class GenericResourceDisplay final : public Component {
public:
    static void Describe(Schema<GenericResourceDisplay>& schema);

    void Refresh();
    /// Shows the loading text until the next refresh that has a value.
    void SetToLoading();

    /// The kingdom's free workers and all of them. The kingdom answers.
    static inline constinit Question<std::pair<int, int>> CountWorkers;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Show(int value, std::optional<int> maximum = {});

    ResourceType _resourceType = ResourceType::None;
    Handle<Label> _text;
    Handle<Image> _icon;
    /// Follows the name.
    std::string _prefix;
    /// Comes before a maximum.
    std::string _divider = "/";
    bool _numbersAndIconOnly = true;
    bool _refreshOnUpdate = true;

    const ResourceSettings* _settings = nullptr;
    /// What the text was last written from; no value while it shows something else.
    std::optional<int> _value;
    std::optional<int> _maximum;
    std::string _name;
};

} // namespace tarnhold
