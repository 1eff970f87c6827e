#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw {

// Calls f on each of an object's components that is still there when its turn comes. The list is
// taken first, since f may add or remove components, into `scratch`: the caller keeps it between
// passes, so a pass every frame allocates nothing. A pass started from within f on the same
// scratch gets a fresh buffer rather than the one in use.
template <class F>
void ForEachComponentOf(const GameObject& obj, std::vector<Ref<Component>>& scratch, F&& f) {
  std::vector<Ref<Component>> refs = std::move(scratch);
  refs.clear();
  for (const auto& c : obj.components()) refs.emplace_back(c.get());
  for (const Ref<Component>& ref : refs)
    if (Component* c = ref.get()) f(*c);
  refs.clear();  // nothing of this pass stays pointed at
  scratch = std::move(refs);
}

}  // namespace bw
