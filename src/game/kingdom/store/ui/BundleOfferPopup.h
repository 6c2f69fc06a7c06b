#pragma once

#include "game/kingdom/store/ui/BundleView.h"

namespace tarnhold {

/// Offers a running bundle over the kingdom screen.
class BundleOfferPopup final : public BundleView {
public:
    static void Describe(Schema<BundleOfferPopup>& schema);

    void ToStore();
};

} // namespace tarnhold
