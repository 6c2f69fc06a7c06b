#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class Label;
struct StoreProduct;

/// The tile of a real-money product. It has a `PurchaseButton` beside it.
class ProductUIController final : public Component {
public:
    static void Describe(Schema<ProductUIController>& schema);

    void Initialize(const std::string& name, int quantity);

private:
    Handle<Label> _nameText;
    Handle<Label> _quantityText;
};

} // namespace tarnhold
