#include "engine/ui/text/TextBlock.h"

using namespace tarnhold;

/// Any bytes can be shaped and fitted.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    TextBlock text({bytes, size}, TextStyle{});
    text.Fit({300, 80}, Alignment::Center);
    text.CaretAt(text.Content().Characters.size());
    if (!IsFinite(text.Size())) std::abort();
    return 0;
}
