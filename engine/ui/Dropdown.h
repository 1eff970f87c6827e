#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace bw {

class DropdownList;
class Text;

// A choice among text options; the caption shows the chosen one. A press opens the list of
// options over the rest of its canvas (see DropdownList), where a press on an entry picks it.
class Dropdown : public ComponentOf<Dropdown, Selectable>, public PointerHandler {
 public:
  ~Dropdown() override;

  std::vector<std::string> options;
  Ref<Text> captionText;
  // Fires only when the chosen index actually changes.
  Event<int> onValueChanged;

  // The open list's look. Entries take the caption's font; a font size of 0 takes its size too.
  float itemHeight = 44.f;
  int itemFontSize = 0;
  Color listColor{0.04f, 0.06f, 0.04f, 0.96f};
  Color itemColor{0.13f, 0.18f, 0.12f, 1.f};
  Color itemSelectedColor{0.22f, 0.31f, 0.18f, 1.f};  // the chosen option's entry
  Color itemHighlightColor{0.36f, 0.48f, 0.26f, 1.f};  // the entry keys and the pad would pick
  Color itemTextColor = Color::white();

  int value() const { return value_; }
  // Clamped to the options (0 when there are none); the caption is refreshed either way, so it
  // also catches up with edited options.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Writes the chosen option into the caption; blank when the index has no option.
  void RefreshShownValue();

  // Opens the list; nothing happens unless the dropdown can be used and has options.
  void Show();
  void Hide();
  bool IsExpanded() const;
  // The open list, or null.
  DropdownList* list() const;

  void OnPointerClick(const PointerEventData& data) override;
  // Hidden, switched off or destroyed, the dropdown takes its list with it.
  void OnDisable() override;

 private:
  void Set(int index, bool notify);

  int value_ = 0;
  Ref<DropdownList> list_;
};

}  // namespace bw
