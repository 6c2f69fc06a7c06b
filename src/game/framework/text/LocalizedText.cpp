/*
 * Fills a translated text with stored values and shows it on the object's label. The placeholder
 * count decides whether values are needed and how many are accepted. Enabling and each language
 * change while enabled build the text anew from the key and the values.
 */
#include "game/framework/text/LocalizedText.h"

#include "core/Strings.h"
#include "engine/ui/Label.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(LocalizedText) {
    schema.Needs<Label>();
    FIELDS(_localizationKey);
}

// For "{0} of {1:N0}" the braces at 0 and 7 give the numbers 0 and 1, so the result is 2; "{2}"
// alone gives 3.
size_t LocalizedText::CountParameters(std::string_view text) {
    constexpr size_t None = std::string_view::npos;
    size_t count = 0;
    for (size_t open = text.find('{'); open != None; open = text.find('{', open + 1)) {
        if (open > 0 && text[open - 1] == '{') continue;
        const size_t digitsEnd = text.find_first_not_of("0123456789", open + 1);
        const auto number = ParseInt(text.substr(open + 1, digitsEnd - open - 1));
        // Anything may stand between number and closing brace, such as a format, but not a line
        // break. In a run of closing braces the last one counts.
        size_t close = text.find_first_of("}\n", digitsEnd);
        while (close != None && text.substr(close).starts_with("}}")) ++close;
        if (!number || close == None || text[close] != '}') continue;
        count = std::max(count, static_cast<size_t>(*number) + 1);
        open = close;
    }
    return count;
}

// Counted once, at first use, and kept through language changes.
size_t LocalizedText::ParameterCount() {
    if (!_parameterCount) _parameterCount = CountParameters(Translate(_localizationKey));
    return *_parameterCount;
}

std::string LocalizedText::GetLocalizedString() {
    if (ParameterCount() == 0) return Translate(_localizationKey);
    // Shown from enabling until the values arrive.
    if (_parameters.empty()) return "Parameters were not correctly set";
    return FormatList(Translate(_localizationKey), _parameters);
}

void LocalizedText::SetParameterList(std::vector<Value> values) {
    // A wrong number of values leaves the earlier values and the label as they are.
    if (values.size() != ParameterCount()) {
        return Log::Error("Attempting to set {} {} for localization with key {} which has {} parameter(s)",
                          values.size(), values.size() == 1 ? "parameter" : "parameter(s)", _localizationKey.Name(),
                          ParameterCount());
    }
    _parameters = std::move(values);
    Refresh();
}

void LocalizedText::SetText(std::string text) {
    Object().Require<Label>().Text = std::move(text);
}

void LocalizedText::OnEnable() {
    // The language may have changed while the object was disabled. This also replaces a text given
    // to `SetText`.
    Refresh();
    TranslationService::Instance->OnLanguageChanged.Subscribe(this, &LocalizedText::Refresh);
}

void LocalizedText::OnDisable() {
    if (TranslationService::Instance) TranslationService::Instance->OnLanguageChanged.Unsubscribe(this);
}

} // namespace tarnhold
