/*
 * Keeps the chosen index within the options, mirrors it in the caption and opens or closes the
 * list. Both setters go through Set, which a pick in the list reaches after Hide. Show, Hide and
 * IsExpanded rely on list() to tell whether a list is open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/DropdownList.h"
#include "engine/ui/Text.h"

namespace bw {

Dropdown::~Dropdown() = default;

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  // With no options this stays 0, keeping the clamp's bounds in order; with three, index 7 becomes
  // 2.
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int next = std::clamp(index, 0, last);
  const bool changed = next != value_;
  value_ = next;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.get();
  if (!caption) return;
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->text = valid ? options[static_cast<size_t>(value_)] : std::string();
}

// A copy of an open dropdown still names the original's list; only the list's owner counts.
DropdownList* Dropdown::list() const {
  DropdownList* open = list_.get();
  return open && open->owner() == this && open->gameObject().activeInHierarchy() ? open : nullptr;
}

bool Dropdown::IsExpanded() const { return list() != nullptr; }

void Dropdown::Show() {
  if (!IsInteractable() || IsExpanded() || options.empty()) return;
  list_ = DropdownList::Open(*this);
}

void Dropdown::Hide() {
  // Null for a copy still naming the original's list, so the copy drops that reference without
  // closing it.
  DropdownList* open = list();
  list_ = nullptr;
  if (open) open->Close();
}

void Dropdown::OnPointerClick(const PointerEventData& /*data*/) { Show(); }

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

}  // namespace bw
