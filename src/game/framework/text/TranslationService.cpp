/*
 * Loads one language's texts at a time and answers lookups from them, with English as the
 * fallback. The start takes the device's language; the player's choice also goes into the player
 * record. Both end by firing `OnLanguageChanged`, at which the text components fetch their texts
 * again.
 */
#include "game/framework/text/TranslationService.h"

#include "engine/ui/Label.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/player/PlayerData.h"
#include "platform/Device.h"

namespace tarnhold {

DESCRIBE(TranslationAssetMapping) {
    FIELDS(LanguageType, Asset, RightToLeft);
}

DESCRIBE(TranslationService) {
    FIELDS(_translationMappings);
}

void TranslationService::OnCreate() {
    if (!InitializeSingleton()) return;
    TryChangeLanguageOrDefault(LanguageOfCode(platform::Device::SystemLanguage()));
}

// A gap in the current language is merely noted, since English can fill it; a gap in English is an
// error, and the caller still gets a text to show.
std::string TranslationService::Get(const TextKey& key) const {
    if (const std::string* text = _activeLocalizations.Find(key.Name())) return *text;
    Log::Info("Couldn't find localization with id {} in language {}, defaulting to english", key.Name(),
              _currentLanguage);
    if (const std::string* text = _defaultLocalizations->Find(key.Name())) return *text;
    Log::Error("Couldn't find localization in english with id {}", key.Name());
    return MISSING_LOCALIZATION_TEXT;
}

void TranslationService::Set(Label& label, const TextKey& key) const {
    label.SetText(Get(key));
}

bool TranslationService::IsRightToLeft(const TextKey& key) const {
    // A key that falls back to English gives false, even while a right-to-left language is active.
    return _activeLocalizations.Find(key.Name()) && CurrentTranslation().RightToLeft;
}

void TranslationService::ChangeLanguage(SystemLanguage language) {
    // Loading comes first: for a language not on offer it throws before the record changes.
    // Listeners come last, so they already find the new texts.
    LoadLanguage(language);
    PlayerData::Current().SelectedLanguage = language;
    OnLanguageChanged();
}

// Leaves the player record alone. English itself must be on offer, or the fallback throws.
void TranslationService::TryChangeLanguageOrDefault(SystemLanguage language) {
    const bool isOffered = FindBy(_translationMappings, language, &TranslationAssetMapping::LanguageType) != nullptr;
    LoadLanguage(isOffered ? language : SystemLanguage::English);
    OnLanguageChanged();
}

void TranslationService::LoadLanguage(SystemLanguage language) {
    // The language is set after its texts have loaded, so a throw here leaves the previous one in
    // place.
    _activeLocalizations = TranslationSet::Load(MappingOf(language).Asset);
    _currentLanguage = language;
}

// Returns the list's own entry, not a copy; the language panel works out its index from that
// address.
const TranslationAssetMapping& TranslationService::MappingOf(SystemLanguage language) const {
    if (const auto* mapping = FindBy(_translationMappings, language, &TranslationAssetMapping::LanguageType))
        return *mapping;
    throw std::invalid_argument(fmt::format("There is no translation into {}", language));
}

} // namespace tarnhold
