/*
 * Translates one key into the object's label, on enabling and again whenever the language changes
 * while it is enabled. Setting another key shows it at once and stores it for later changes.
 */
#include "game/framework/text/LocalizedTextSimple.h"

#include "engine/ui/Label.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(LocalizedTextSimple) {
    schema.Needs<Label>();
    schema.LendFields();
    schema.Field<&LocalizedTextSimple::_localizationKey>("Text");
    OPERATIONS(ForceSetLocalization);
}

void LocalizedTextSimple::ForceSetLocalization(const TextKey& key) {
    // `Refresh` passes the stored key itself, which this assignment leaves unchanged.
    _localizationKey = key;
    Object().Require<Label>().Text = Translate(key);
}

void LocalizedTextSimple::OnEnable() {
    if (_localizationKey.IsNone() && !TranslationService::Instance) return; // Such a label needs no service.
    Refresh();
    // A label without a key subscribes too when the service exists, so a key set later follows the
    // language; until then `Refresh` does nothing.
    TranslationService::Instance->OnLanguageChanged.Subscribe(this, &LocalizedTextSimple::Refresh);
}

void LocalizedTextSimple::OnDisable() {
    if (TranslationService::Instance) TranslationService::Instance->OnLanguageChanged.Unsubscribe(this);
}

void LocalizedTextSimple::Refresh() {
    if (!_localizationKey.IsNone()) ForceSetLocalization(_localizationKey);
}

} // namespace tarnhold
