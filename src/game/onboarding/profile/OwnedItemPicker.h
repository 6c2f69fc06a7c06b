#pragma once

#include "engine/render/Sprite.h"
#include "game/framework/text/TextKey.h"
#include "game/framework/ui/BaseSelectPanelController.h"

namespace tarnhold {

/// An arrow selector over a list of things that the player owns, which may grow while it shows.
class OwnedItemPicker : public BaseSelectPanelController {
public:
    static void Describe(Schema<OwnedItemPicker>& schema);

    void UpdateUI() final;

protected:
    /// Where the current choice is in the owned list; the list's length when it is not owned.
    virtual int FindCurrent() const = 0;
    /// Only called with an index inside the list.
    virtual void ShowSelected() = 0;

    void Show(Sprite picture, const TextKey& name);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    int _lastCount = 0;
};

} // namespace tarnhold
