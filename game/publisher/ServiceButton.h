#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/HostMessageReceiver.h"
#include "engine/ui/PointerHandler.h"

namespace bw::game {

// A menu button whose page lives with the host (more games, the privacy policy). Each time it
// shows it asks the host whether to show it, passing its own object's name and reply method so
// the host can answer; "-1" hides it, any other answer leaves it as it is. A pointer going down
// on it asks the host to open its page.
class ServiceButton : public Component, public HostMessageReceiver, public PointerHandler {
 public:
  // The host's names for one such button.
  struct Names {
    const char* object;    // the name the control is authored with
    const char* setUp;     // host call asking whether to show it
    const char* reply;     // the method the host answers
    const char* page;      // host call opening its page
    const char* caption;   // the standard caption set at authoring
    const char* readyLine; // logged when it is authored
    const char* renamedLine;
    const char* captionLine;
  };

  std::string TestValue = "1";
  bool FirstEnable = false;  // kept for the authored data; nothing reads it

  virtual const Names& names() const = 0;

  // What placing the control does once, when it is authored: the standard name, and the
  // standard caption on its first child label.
  void SetUp();

  void OnEnable() override;
  void OnPointerDown(const PointerEventData& data) override;

  // The host's answer.
  void Answered(std::string_view value);
  // Asks the host to open the page.
  void OpenPage();

  bool AcceptsHostMessage(std::string_view method) const override { return method == names().reply; }
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;
};

}  // namespace bw::game
