#pragma once

#include <memory>
#include <string>

namespace bw {

class Object;

// Shared by an object and every Ref to it; cleared when the object dies, so refs read as null.
struct Lifeline {
  Object* object = nullptr;
};

// Base of everything a Ref can point at: game objects and components.
class Object {
 public:
  Object();
  // A copy is a new object with its own identity; only Instantiate copies objects.
  Object(const Object& other);
  // Takes a lifeline prepared in advance (Instantiate reserves them before copying).
  explicit Object(std::shared_ptr<Lifeline> reserved);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
  // Unique for the lifetime of the process; handy in logs and maps.
  unsigned long long instanceId() const { return id_; }

 private:
  std::shared_ptr<Lifeline> lifeline_;
  unsigned long long id_;
};

}  // namespace bw
