#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/kingdom/store/records/StoreData.h"
#include "game/kingdom/store/records/StoreProduct.h"

namespace tarnhold {

class Label;

/// Shows a bundle's name, description, contents and remaining time, and hides itself when that time is over.
class BundleView : public Component {
public:
    static void Describe(Schema<BundleView>& schema);

    void Initialize(const StoreProduct& product);
    void Show(bool state) { Object().SetActive(state); }
    bool IsHidden() const { return !Object().IsActiveSelf(); }
    /// The timer of the product, remembered once found; null when the store has none.
    std::optional<TimedBundleInfo> GetTimedBundleInfoOrDefault();

private:
    void OnUpdate() override;
    void CreateBundleProduct(int quantity, Sprite sprite);

    Handle<Label> _nameText;
    Handle<Label> _descriptionText;
    Handle<Label> _remainingTimeText;
    Handle<SceneObject> _contentParent;
    Template _contentTemplate;

    std::optional<StoreProduct> _product;
    std::optional<TimedBundleInfo> _timedBundleInfo;
};

} // namespace tarnhold
