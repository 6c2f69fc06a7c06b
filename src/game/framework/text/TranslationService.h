#pragma once

#include "core/Format.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/text/ILocalization.h"
#include "game/framework/text/SystemLanguage.h"
#include "game/framework/text/TextKey.h"
#include "game/framework/text/TranslationSet.h"

namespace tarnhold {

class Label;

/// One language on offer.
struct TranslationAssetMapping {
    static void Describe(Schema<TranslationAssetMapping>& schema);

    SystemLanguage LanguageType = SystemLanguage::English;
    /// The file in data/translations/, without its extension.
    std::string Asset;
    bool RightToLeft = false;
};

/// Looks texts up in the player's language, falling back to English. Most callers only need `Translate`, below.
class TranslationService final : public ImmortalSingletonBase<TranslationService> {
public:
    static void Describe(Schema<TranslationService>& schema);

    /// A key that English lacks too is logged as an error and gives "Missing localization".
    std::string Get(const TextKey& key) const;
    std::string Get(const ILocalization& value) const { return value.Localize(Get(value.Key())); }
    void Set(Label& label, const TextKey& key) const;
    /// Whether the key's text comes from a language that is written right to left.
    bool IsRightToLeft(const TextKey& key) const;

    /// The player's choice, which goes into the player record. Throws for a language that is not on offer.
    void ChangeLanguage(SystemLanguage language);
    /// Changes to the language, or to English when it is not on offer.
    void TryChangeLanguageOrDefault(SystemLanguage language);

    SystemLanguage CurrentLanguage() const { return _currentLanguage; }
    const TranslationAssetMapping& CurrentTranslation() const { return MappingOf(_currentLanguage); }
    /// In display order.
    const std::vector<TranslationAssetMapping>& AvailableTranslations() const { return _translationMappings; }

    Event<> OnLanguageChanged;

    static constexpr const char* MISSING_LOCALIZATION_TEXT = "Missing localization";

private:
    void OnCreate() override;
    const TranslationAssetMapping& MappingOf(SystemLanguage language) const;
    void LoadLanguage(SystemLanguage language);

    std::vector<TranslationAssetMapping> _translationMappings;
    TranslationSet _activeLocalizations;
    /// English, which has every text; the fallback of the others.
    const TranslationSet* _defaultLocalizations = &TranslationSet::English();
    SystemLanguage _currentLanguage = SystemLanguage::English;
};

/// The key's text in the current language. With arguments, they fill its placeholders {0}, {1}, ...
template <class... Arguments>
std::string Translate(const TextKey& key, const Arguments&... arguments) {
    std::string text = TranslationService::Instance->Get(key);
    if constexpr (sizeof...(Arguments) > 0) text = Format(text, arguments...);
    return text;
}

} // namespace tarnhold
