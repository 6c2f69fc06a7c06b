#pragma once

#include "engine/Scene.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

/// Keeps the `Label` on its object showing a key's text in the current language. Data writes it as `text: Key`.
/// Without a key it leaves the label alone.
class LocalizedTextSimple final : public Component {
public:
    static void Describe(Schema<LocalizedTextSimple>& schema);

    void ForceSetLocalization(const TextKey& key);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    TextKey _localizationKey;
};

} // namespace tarnhold
