#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"

namespace bw {

// While Instantiate copies a hierarchy, references between members of the copied hierarchy must
// point at the copies. Before copying, every original gets a fresh lifeline for its future copy;
// objects and refs copied while the context is active pick those up.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void Reserve(const Object& original);
  // The lifeline prepared for the copy of the object that owns `original`, or null.
  std::shared_ptr<Lifeline> Mapped(const std::shared_ptr<Lifeline>& original) const;

  static CloneContext* Current();

 private:
  std::unordered_map<const Lifeline*, std::shared_ptr<Lifeline>> map_;
  CloneContext* previous_;
};

}  // namespace bw
