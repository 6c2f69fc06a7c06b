#pragma once

#include "engine/Scene.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

/// Like `LocalizedTextSimple`, for a text with numbered placeholders; their values outlast a change of language.
class LocalizedText final : public Component {
public:
    static void Describe(Schema<LocalizedText>& schema);

    /// One more than the highest placeholder number; doubled braces are no placeholders.
    static size_t CountParameters(std::string_view text);

    const TextKey& Key() const { return _localizationKey; }

    /// Takes exactly as many values as the text has parameters; anything else is logged as an error.
    template <class... Arguments>
    void SetParameters(const Arguments&... arguments) {
        SetParameterList({FormatArgument(arguments)...});
    }
    /// Shows a text of its own until the language changes.
    void SetText(std::string text);
    std::string GetLocalizedString();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() { SetText(GetLocalizedString()); }
    void SetParameterList(std::vector<Value> values);
    size_t ParameterCount();

    TextKey _localizationKey;
    std::optional<size_t> _parameterCount;
    std::vector<Value> _parameters;
};

} // namespace tarnhold
