#pragma once

#include <functional>
#include <string>

#include "engine/scene/DataJson.h"

namespace bw {

class GameObject;
class ReadContext;

// Adds to `obj` the components a "components" object of data names ({"BoxCollider": {...},
// "AudioSource#2": {...}}: type name -> fields, "#n" for a further one of a type) and sets their
// fields in each type's own order, so a slider's range is set before its value whatever order the
// data (or an override merged into it) gives. Faults are reported at the context's place with the
// field named `prefix` + "Type.field". `aim` is told each key ("Type" or "Type.field") before it
// is read, so the caller can point the context at the file that wrote it.
void AddComponentsFromData(GameObject& obj, const Json& components, ReadContext& ctx, const std::string& prefix = "",
                           const std::function<void(const std::string& key)>& aim = {});

}  // namespace bw
