#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class Label;

/// The checkout of the sandbox store, which says that no money is taken.
class SandboxPurchaseDialog final : public Component {
public:
    static void Describe(Schema<SandboxPurchaseDialog>& schema);

    void Open(const std::string& title, const std::string& priceText);
    void Answer(bool confirmed);

private:
    Handle<Label> _product;
    Handle<Label> _price;
};

} // namespace tarnhold
