#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw {

// Something the UI renderer draws. Graphics are also what pointer presses land on.
class Graphic : public Component {
 public:
  Graphic() = default;
  // The tint is not copied: it belongs to the control that laid it, which lays it on the copy.
  Graphic(const Graphic& other);
  ~Graphic() override;

  Color color = Color::white();
  // Off for decorations that must not swallow presses meant for the control beneath them.
  bool raycastTarget = true;

  // What is drawn: `color` under the tint a control lays over its graphic (the dimmed look of a
  // control that cannot be used). `color` itself stays what data and game code set.
  Color drawColor() const;
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

 private:
  Color tint_ = Color::white();
};

}  // namespace bw
