#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace bw {

class Text;

// A choice among text options; the caption shows the chosen one.
class Dropdown : public ComponentOf<Dropdown, Selectable> {
 public:
  ~Dropdown() override;

  std::vector<std::string> options;
  Ref<Text> captionText;
  // Fires only when the chosen index actually changes.
  Event<int> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options (0 when there are none); the caption is refreshed either way, so it
  // also catches up with edited options.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Writes the chosen option into the caption; blank when the index has no option.
  void RefreshShownValue();

 private:
  void Set(int index, bool notify);

  int value_ = 0;
};

}  // namespace bw
