#include "engine/ui/Selectable.h"

namespace bw {

Selectable::~Selectable() = default;

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

}  // namespace bw
