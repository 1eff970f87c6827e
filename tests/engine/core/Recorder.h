#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace bw::test {

// What the recorders saw, as "label Event" lines in call order.
struct Journal {
  std::vector<std::string> lines;
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  int Count(std::string_view line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
};

// Notes every lifecycle call in the journal, then runs the hook (if any) for that call, so a
// test can act from inside a callback.
class Recorder : public ComponentOf<Recorder> {
 public:
  using Hook = std::function<void(Recorder&, std::string_view event)>;

  Recorder(std::shared_ptr<Journal> journal, std::string label, Hook hook = {})
      : journal_(std::move(journal)), label_(std::move(label)), hook_(std::move(hook)) {}

  void SetHook(Hook hook) { hook_ = std::move(hook); }
  void Note(std::string_view event) { journal_->lines.push_back(label_ + " " + std::string(event)); }
  const std::string& label() const { return label_; }

  void Awake() override { Call("Awake"); }
  void OnEnable() override { Call("OnEnable"); }
  void Start() override { Call("Start"); }
  void FixedUpdate() override { Call("FixedUpdate"); }
  void Update() override { Call("Update"); }
  void LateUpdate() override { Call("LateUpdate"); }
  void OnAnimatorIK(int layer) override { Call("OnAnimatorIK " + std::to_string(layer)); }
  void OnDisable() override { Call("OnDisable"); }
  void OnDestroy() override { Call("OnDestroy"); }

  // Notes "routine" each frame, starting at once.
  Routine EveryFrame() {
    for (;;) {
      Note("routine");
      co_await NextFrame{};
    }
  }

 private:
  void Call(std::string_view event) {
    Note(event);
    if (hook_) hook_(*this, event);
  }

  std::shared_ptr<Journal> journal_;
  std::string label_;
  Hook hook_;
};

}  // namespace bw::test
