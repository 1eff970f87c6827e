/*
 * Builds the line piece by piece, adding a field for each component the object turns out to have.
 * The order is fixed, so scripts can compare whole lines; a Door at (1, 0, 2.5) with none of the
 * UI components gives "print Door active=1 at=1,0,2.5".
 */
#include "app/ObjectReport.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace bw::app {

namespace {
std::string Number(double v) {
  char buf[32];
  // %g keeps six significant digits and drops trailing zeros: 0.5 stays 0.5 and 1.0 becomes 1.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

std::string DescribeObject(World& world, std::string_view name) {
  std::string line = "print " + std::string(name);
  GameObject* obj = world.Find(name);
  // Tried second, so a hidden object is reported only when the first lookup finds nothing.
  if (!obj) obj = world.FindIncludingInactive(name);
  if (!obj) return line + " found=0";
  line += obj->activeInHierarchy() ? " active=1" : " active=0";
  if (auto* text = obj->GetComponent<Text>()) line += " text=\"" + text->text + "\"";
  if (auto* slider = obj->GetComponent<Slider>()) line += " value=" + Number(slider->value());
  if (auto* dropdown = obj->GetComponent<Dropdown>()) line += " value=" + Number(dropdown->value());
  if (auto* toggle = obj->GetComponent<Toggle>()) line += std::string(" isOn=") + (toggle->isOn() ? "1" : "0");
  // The fill amount is left out for other image types.
  if (auto* image = obj->GetComponent<Image>(); image && image->type == Image::Type::Filled)
    line += " fill=" + Number(image->fillAmount());
  // Things in the world (not on the screen) say where they are, so a scripted run can be followed.
  if (!obj->GetComponent<RectTransform>()) {
    const Vector3 p = obj->transform().position();
    line += " at=" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z);
  }
  return line;
}

}  // namespace bw::app
