#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {

/// Keeps the store screen's tiles and sections up to date while it is open. It serves all that are below it.
class StoreUIController final : public Component {
public:
    static void Describe(Schema<StoreUIController>& schema);

    /// The event sections, the banner and, once their prices are known, the real-money tiles.
    void RefreshUI();
    void RefreshHardCurrencyProducts();
    void UpdateEventCategories();

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    std::vector<T*> All() const {
        return Object().GetAllInChildren<T>(SceneObject::Search::All);
    }

    /// Holds the bundle tiles, and is shown while any of them is.
    Handle<SceneObject> _bundleSection;
    Handle<SceneObject> _removeAdsBanner;
    /// After a real-money purchase.
    Action _onPurchased;
};

} // namespace tarnhold
