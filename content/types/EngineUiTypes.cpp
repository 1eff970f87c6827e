/*
 * Registers the user interface: layout, things drawn, and controls. What several types share sits
 * on the Graphic and Selectable entries, and the concrete types add their own keys through
 * Inherits. The order of entries carries meaning, because a value may depend on others set before
 * it, as a position does on anchors and a dropdown's caption on its options. Starting values of
 * controls are set without notifying, while the methods registered beside them are the notifying
 * calls that data can name.
 */
#include "content/types/EngineCodecs.h"
#include "content/types/EngineTypeParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace bw::content {

namespace {

// The "anchor" shorthand sets both corners to one point. With "anchor" [0.5, 0] and "anchorMax"
// [1, 0], both corners start at (0.5, 0) and then the maximum moves to (1, 0), leaving a stretch
// across the right half. It is write-only because its getter can give just one of the two corners,
// while anchorMin and anchorMax describe them fully.
void RegisterLayout(TypeRegistry& types) {
  // Fields apply in this order: the anchors, pivot and size decide where anchoredPosition puts
  // the object, and "anchor" comes first so anchorMin or anchorMax can still refine it.
  types.Component<RectTransform>("RectTransform")
      .Property(
          "anchor", [](RectTransform& rt, Vector2 a) { rt.anchorMin = rt.anchorMax = a; },
          [](const RectTransform& rt) { return rt.anchorMin; })
      .WriteOnly()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Property("anchoredPosition", &RectTransform::SetAnchoredPosition, &RectTransform::anchoredPosition);

  // Canvas and CanvasScaler each have a referenceResolution of their own; these are separate
  // members, so setting one here does not set the other.
  types.Component<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("referenceResolution", &Canvas::referenceResolution);

  types.Component<CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

// Types that inherit the Graphic entry get color and raycastTarget from it, so a key meant for
// everything drawn belongs there and not on each type.
void RegisterGraphics(TypeRegistry& types) {
  // Never added by itself; its fields are shared by everything drawn.
  types.Component<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);

  // SetFillAmount is both the setter behind "fillAmount" and a method, so data can set a starting
  // fill and also have something like a slider drive it later.
  types.Component<Image>("Image")
      .Inherits("Graphic")
      .Field("sprite", &Image::sprite)
      .Enum("type", &Image::type, {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}})
      .Enum("fillMethod", &Image::fillMethod,
            {{"Horizontal", Image::FillMethod::Horizontal},
             {"Vertical", Image::FillMethod::Vertical},
             {"Radial360", Image::FillMethod::Radial360}})
      .Field("fillOrigin", &Image::fillOrigin)
      .Property("fillAmount", &Image::SetFillAmount, &Image::fillAmount)
      .Method("SetFillAmount", &Image::SetFillAmount);

  // The uvRect is written as [x, y, width, height], through the rectangle codec of EngineCodecs.h.
  types.Component<RawImage>("RawImage")
      .Inherits("Graphic")
      .Field("texture", &RawImage::texture)
      .Field("uvRect", &RawImage::uvRect);

  // The alignment words put the vertical part first, then the horizontal: "UpperRight" is the top
  // row, right side. Overflow is chosen for each direction separately, and the word "Overflow"
  // maps to a different enum in each.
  types.Component<Text>("Text")
      .Inherits("Graphic")
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("bold", &Text::bold)
      .Enum("alignment", &Text::alignment,
            {{"UpperLeft", TextAnchor::UpperLeft},
             {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight},
             {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter},
             {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft},
             {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}})
      .Enum("horizontalOverflow", &Text::horizontalOverflow,
            {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
      .Enum("verticalOverflow", &Text::verticalOverflow,
            {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}})
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit);

  // Draws nothing: a Graphic only so that presses land on it.
  types.Component<PointerArea>("PointerArea")
      .Inherits("Graphic")
      .Field("onPointerDown", &PointerArea::onPointerDown)
      .Field("onPointerUp", &PointerArea::onPointerUp);

  // Not a Graphic entry: it has no "color" key, and its tint is given as effectColor.
  types.Component<Outline>("Outline")
      .Field("effectColor", &Outline::effectColor)
      .Field("effectDistance", &Outline::effectDistance)
      .Field("useGraphicAlpha", &Outline::useGraphicAlpha);
}

// The open list is built by code from the options; data only tunes its look and opens or closes
// it from other controls.
void AddDropdownList(TypeBuilder<Dropdown>& dropdown) {
  // Works on the caller's builder by reference, so these keys join the same Dropdown entry, after
  // the ones already added there.
  dropdown.Field("itemHeight", &Dropdown::itemHeight)
      .Field("itemFontSize", &Dropdown::itemFontSize)
      .Field("listColor", &Dropdown::listColor)
      .Field("itemColor", &Dropdown::itemColor)
      .Field("itemSelectedColor", &Dropdown::itemSelectedColor)
      .Field("itemHighlightColor", &Dropdown::itemHighlightColor)
      .Field("itemTextColor", &Dropdown::itemTextColor)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide);
}

// Registers the controls a player operates. For each one that holds a value, the data key uses the
// quiet setter and the method uses the notifying one, so loading a scene does not set off
// onValueChanged handlers. Swapping the two would make handlers run while the scene is still being
// put together.
void RegisterControls(TypeRegistry& types) {
  // Never added by itself: what every control shares.
  types.Component<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("disabledColor", &Selectable::disabledColor);

  // Press is named as a method so that data can have another control press this button.
  types.Component<Button>("Button")
      .Inherits("Selectable")
      .Field("onClick", &Button::onClick)
      .Field("onPointerDown", &Button::onPointerDown)
      .Method("Press", &Button::Press);

  // The range and rounding come before the value, which they constrain. A value set by data
  // is where the slider starts, not a change anyone is told of.
  types.Component<Slider>("Slider")
      .Inherits("Selectable")
      .Enum("direction", &Slider::direction,
            {{"LeftToRight", Slider::Direction::LeftToRight},
             {"RightToLeft", Slider::Direction::RightToLeft},
             {"BottomToTop", Slider::Direction::BottomToTop},
             {"TopToBottom", Slider::Direction::TopToBottom}})
      .Property("minValue", &Slider::SetMinValue, &Slider::minValue)
      .Property("maxValue", &Slider::SetMaxValue, &Slider::maxValue)
      .Property("wholeNumbers", &Slider::SetWholeNumbers, &Slider::wholeNumbers)
      .Property("value", &Slider::SetValueWithoutNotify, &Slider::value)
      .Field("handleRect", &Slider::handleRect)
      .Field("fillRect", &Slider::fillRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue)
      .Method("SetNormalizedValue", &Slider::SetNormalizedValue);

  // Has no list of members here; each Toggle names its group instead.
  types.Component<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

  // The state is listed before the group, so a toggle already has its starting value when it
  // joins. The group getter is a lambda that returns what group() gives.
  types.Component<Toggle>("Toggle")
      .Inherits("Selectable")
      .Property("isOn", &Toggle::SetIsOnWithoutNotify, &Toggle::isOn)
      .Property("group", &Toggle::SetGroup, [](const Toggle& t) { return t.group(); })
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);

  // The builder is kept in a variable, unlike the chained entries above, because AddDropdownList
  // goes on with it below.
  auto dropdown = types.Component<Dropdown>("Dropdown");
  // The options come before the value, since the value picks one of them, and the caption comes
  // last because it shows that choice.
  dropdown.Inherits("Selectable")
      .Field("options", &Dropdown::options)
      .Property("value", &Dropdown::SetValueWithoutNotify, &Dropdown::value)
      // Resolved after the value is set, so the caption shows the chosen option from the start.
      .Property(
          "captionText",
          [](Dropdown& d, Ref<Text> caption) {
            // The reference has to be stored before the refresh, which would otherwise have no new
            // caption to write to. With three options and value 2 already set, the label shows the
            // chosen option at once instead of the text it was built with.
            d.captionText = caption;
            d.RefreshShownValue();
          },
          [](const Dropdown& d) { return d.captionText; })
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Method("SetValue", &Dropdown::SetValue);
  AddDropdownList(dropdown);
}

}  // namespace

// The entry point for this group. Each helper fills its own part of the table, and the shared
// Graphic and Selectable entries are registered ahead of the types that inherit from them.
void RegisterEngineUiTypes(TypeRegistry& types) {
  RegisterLayout(types);
  RegisterGraphics(types);
  RegisterControls(types);
}

}  // namespace bw::content
