/*
 * Implements the type table and the reading side of scene data: looking up types, making
 * resources, binding event calls and resolving references. While data is read, ReadContext holds
 * the current place and scope, and references to other objects are queued with Defer until
 * RunDeferred, when their targets can be found. MakeAny and the codecs report faults through the
 * same context, so an error names the place being read. InvokeCall later runs what ReadCalls
 * bound.
 */
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/Params.h"

namespace bw {

// --- types -------------------------------------------------------------------------------

const FieldInfo* TypeInfo::Field(std::string_view field) const {
  // The pointer goes into `fields`, so it must not be kept across a change to that vector; Inherit
  // replaces it as a whole.
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::Method(std::string_view method) const {
  for (const auto& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

void TypeRegistry::Generator(std::string name, std::function<void(GenerateContext&)> run, bool visual) {
  // The name is copied into the info first because the next line moves it into the key.
  // Registering a name again replaces the earlier generator.
  GeneratorInfo info{name, std::move(run), visual};
  generators_[std::move(name)] = std::move(info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Looks up the dynamic type exactly: a component whose own class is not registered gives null,
// even if its base class is.
const TypeInfo* TypeRegistry::TypeOf(const bw::Component& c) const { return Find(typeid(c)); }

const GeneratorInfo* TypeRegistry::FindGenerator(std::string_view name) const {
  auto it = generators_.find(name);
  return it == generators_.end() ? nullptr : &it->second;
}

// Copies what the base holds at this moment, so the base must be complete first: for C from B from
// A, inherit B from A before C from B. If either name is unknown, nothing happens.
void TypeRegistry::Inherit(std::string_view derived, std::string_view base) {
  auto d = byName_.find(derived);
  auto b = byName_.find(base);
  if (d == byName_.end() || b == byName_.end()) return;
  TypeInfo& to = *d->second;
  const TypeInfo& from = *b->second;
  // The base's fields come first, as an inspector lists them; the derived type's own ones win.
  std::vector<FieldInfo> fields;
  // Collected in a separate vector so that to.Field still sees just the derived type's own fields
  // while the base's are filtered.
  for (const auto& f : from.fields)
    if (!to.Field(f.name)) fields.push_back(f);
  fields.insert(fields.end(), to.fields.begin(), to.fields.end());
  to.fields = std::move(fields);
  for (const auto& m : from.methods)
    if (!to.Method(m.name)) to.methods.push_back(m);
  // Base checks go in front, so they come before the derived type's own.
  to.checks.insert(to.checks.begin(), from.checks.begin(), from.checks.end());
  to.visual = to.visual || from.visual;
}

// --- resources ---------------------------------------------------------------------------

std::shared_ptr<void> TypeRegistry::MakeAny(std::type_index type, const Json& desc, ReadContext& ctx) const {
  // A string names a file to load, an object describes something to make. Both ways look in the
  // world's cache first and report a failure before returning null.
  Resources& resources = ctx.resources();
  if (desc.is_string()) {
    const std::string name = desc.get<std::string>();
    // The "file:" and "gen:" prefixes keep file names and descriptions apart within one cache.
    const std::string key = "file:" + name;
    if (auto it = loaders_.find(type); it != loaders_.end()) {
      for (const auto& [suffix, load] : it->second) {
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // name shorter than the suffix. The first suffix that matches decides; if its loader
        // fails, no other is tried.
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
          continue;
        if (auto kept = resources.CachedAny(type, key)) return kept;
        std::string error;
        auto bytes = resources.Read(name, &error);
        if (!bytes) {
          ctx.Error(error);
          return nullptr;
        }
        const size_t errorsBefore = ctx.report().errors().size();
        auto made = load(name, *bytes, ctx);
        if (!made) {
          // One line per fault: a loader that said what is wrong has said it.
          if (ctx.report().errors().size() == errorsBefore) ctx.Error("cannot read resource \"" + name + "\"");
          return nullptr;
        }
        // Only a success is kept, so asking again for a file that failed reads it and reports it
        // again.
        resources.KeepAny(type, key, made);
        return made;
      }
    }
    ctx.Error("no loader for resource \"" + name + "\"");
    return nullptr;
  }
  if (!desc.is_object()) {
    ctx.Error("expected a resource name or {\"generate\": ...}, got " + Brief(desc));
    return nullptr;
  }
  // Without "generate" the object is the type's own description (a material's shader and
  // colours), read by its unnamed maker.
  std::string generator;
  if (desc.contains("generate")) {
    if (!desc.at("generate").is_string()) {
      ctx.Error("\"generate\" must name a generator, got " + Brief(desc.at("generate")));
      return nullptr;
    }
    generator = desc.at("generate").get<std::string>();
  }
  // An absent "generate" leaves the name empty, and the empty name is the key under which a type's
  // unnamed maker is looked up.
  auto makers = makers_.find(type);
  const AnyMaker* maker = nullptr;
  if (makers != makers_.end())
    if (auto it = makers->second.find(generator); it != makers->second.end()) maker = &it->second;
  if (!maker) {
    ctx.Error(generator.empty() ? "expected a resource name or {\"generate\": ...}, got " + Brief(desc)
                                : "no generator \"" + generator + "\" for this resource");
    return nullptr;
  }
  // Keyed by the description with its keys sorted: {"generate": "Pine", "height": 12} and
  // {"height": 12, "generate": "Pine"} are one mesh, which batching depends on.
  const std::string key = "gen:" + nlohmann::json(desc).dump();
  if (auto kept = resources.CachedAny(type, key)) return kept;
  // Shared types have a second table, guarded by a mutex, beyond this world's cache. A hit is also
  // put into this world's cache, so the next request here returns before taking the lock.
  const bool shared = sharedTypes_.count(type) != 0;
  if (shared) {
    std::lock_guard<std::mutex> lock(made_->mutex);
    if (auto it = made_->byKey.find({type, key}); it != made_->byKey.end()) {
      resources.KeepAny(type, key, it->second);
      return it->second;
    }
  }
  // A generator's parameters are reported under its name ("Pine.height"); an unnamed maker's
  // under the field that asked for the resource ("MeshRenderer.materials[0].color").
  const std::string owner = !generator.empty()         ? generator
                            : !ctx.place.field.empty() ? ctx.place.field
                                                       : std::string("resource");
  // Counted before the maker and Finish run, so a fault reported by either keeps the result out of
  // the shared table. The world that made it still caches and uses it.
  const size_t errorsBefore = ctx.report().errors().size();
  Params params(desc, ctx, owner);
  // Runs without the lock, so a slow maker does not hold up other users of the table.
  auto made = (*maker)(params);
  params.Finish();
  if (made) {
    resources.KeepAny(type, key, made);
    // Only what was made without a fault: a later world reading the same data hears about it.
    if (shared && ctx.report().errors().size() == errorsBefore) {
      std::lock_guard<std::mutex> lock(made_->mutex);
      // emplace leaves an existing entry alone: if the same resource was made twice at the same
      // time, the first one entered stays in the table.
      made_->byKey.emplace(std::make_pair(type, key), made);
    }
  } else if (ctx.report().errors().size() == errorsBefore)
    ctx.Error(generator.empty() ? std::string("the resource could not be made")
                                : "generator \"" + generator + "\" made nothing");
  return made;
}

// --- events ------------------------------------------------------------------------------

namespace {

// Float also takes an integer such as 3, but Int refuses 3.0. None refuses every value; ReadCalls
// does not ask when no argument was written.
bool ArgFits(ArgKind kind, const Json& j) {
  switch (kind) {
    case ArgKind::None: return false;
    case ArgKind::Bool: return j.is_boolean();
    case ArgKind::Int: return j.is_number_integer();
    case ArgKind::Float: return j.is_number();
    case ArgKind::String: return j.is_string();
  }
  return false;
}

// Goes by the JSON value and not by the method's ArgKind, so 3 written for a Float method is
// passed on as an int. The integer test must come before is_number, which is true for integers
// too.
MessageArg ToArg(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  return {};
}

}  // namespace

// `bind` runs once for each call that resolves, and not before the deferred step unless the
// context is immediate. A faulty entry is reported and skipped, and the others still bind.
void ReadCalls(const Json& j, ReadContext& ctx, std::function<void(std::shared_ptr<DataCall>)> bind) {
  if (!j.is_array()) {
    ctx.Error("expected a list of calls, got " + Brief(j));
    return;
  }
  const std::string field = ctx.place.field;
  for (size_t i = 0; i < j.size(); ++i) {
    // Defer copies the place, so an error found later still names the entry, such as "onClick[1]".
    // The plain field name is put back after the loop.
    ctx.place.field = field + "[" + std::to_string(i) + "]";
    const Json& c = j[i];
    if (!c.is_object() || !c.contains("target") || !c["target"].is_string() || !c.contains("call") ||
        !c["call"].is_string()) {
      ctx.Error("expected {\"target\": path, \"call\": method}, got " + Brief(c));
      continue;
    }
    // An unknown key is reported, but the call is still bound.
    for (const auto& [key, value] : c.items())
      if (key != "target" && key != "call" && key != "arg") ctx.Error("unknown key \"" + key + "\" in a call");
    auto call = std::make_shared<DataCall>();
    const std::string method = c["call"].get<std::string>();
    // A missing "arg" and a written null both end as null here, which means that the event's own
    // value is passed on.
    const Json arg = c.contains("arg") ? c["arg"] : Json();
    // The target may be an object that has not been made yet, so the lookup waits. The values are
    // captured by copy because the JSON may be gone by then.
    ctx.Defer([call, bind, method, arg, path = c["target"].get<std::string>()](ReadContext& r) {
      if (path.find(':') == std::string::npos) {
        // The object's own methods, as an inspector offers them.
        GameObject* obj = r.FindObject(path);
        if (!obj) return;
        if (method != "SetActive") {
          r.Error("objects have no method \"" + method + "\" (only SetActive)");
          return;
        }
        if (!arg.is_boolean()) {
          r.Error("SetActive takes true or false");
          return;
        }
        call->targetObject = obj;
        call->arg = arg.get<bool>();
        call->fixedArg = true;
        bind(call);
        return;
      }
      // A colon in the path means a component and its registered methods; without one the target
      // is the object itself.
      auto* target = r.Find<Component>(path);
      if (!target) return;
      const TypeInfo* type = r.types().TypeOf(*target);
      const MethodInfo* m = type ? type->Method(method) : nullptr;
      if (!m) {
        r.Error((type ? type->name : std::string("that component")) + " has no method \"" + method + "\"");
        return;
      }
      if (!arg.is_null() && !ArgFits(m->arg, arg)) {
        r.Error(m->arg == ArgKind::None ? method + " takes no argument" : "wrong argument for " + method + ": " + Brief(arg));
        return;
      }
      call->target = target;
      call->method = m->call;
      call->fixedArg = !arg.is_null();
      if (call->fixedArg) call->arg = ToArg(arg);
      bind(call);
    });
  }
  ctx.place.field = field;
}

// A set `method` marks a component call, otherwise the object is switched on or off. A target
// whose get() gives null is passed over without an error.
void InvokeCall(const DataCall& call, const MessageArg& eventValue) {
  const MessageArg& arg = call.fixedArg ? call.arg : eventValue;
  if (call.method) {
    if (Component* c = call.target.get()) call.method(*c, arg);
  } else if (GameObject* obj = call.targetObject.get()) {
    obj->SetActive(MessageInt(arg) != 0);
  }
}

// --- values ------------------------------------------------------------------------------

bool FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // Checking each character first keeps std::stoi from throwing on text that is not hex, and the
    // cast keeps isxdigit defined for negative chars.
    const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                     std::all_of(s.begin() + 1, s.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    if (!hex) {
      ctx.Error("expected a colour as \"#rrggbb\" or numbers, got " + Brief(j));
      return false;
    }
    // Two hex digits become 0 to 1: "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with
    // alpha 1 because no fourth pair is written.
    auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.f; };
    out = Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f);
    return true;
  }
  // Alpha starts at 1, so a colour stays opaque when no fourth number is filled in.
  float v[4] = {0, 0, 0, 1};
  if (!ReadNumbers<4>(j, v, ctx, 3)) return false;
  out = Color(v[0], v[1], v[2], v[3]);
  return true;
}

// Climbs to the top and puts each parent's name in front, giving "Truck/Cab/Seat" with no leading
// slash.
std::string WriteContext::PathOf(const GameObject& obj) {
  std::string path = obj.name;
  for (Transform* p = obj.transform().parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
  return path;
}

// Adds the type after a colon, as in "Truck/Cab:Light", or "?" if the component's type is not
// registered.
std::string WriteContext::PathOf(const Component& c) const {
  const TypeInfo* type = types_.TypeOf(c);
  return PathOf(c.gameObject()) + ":" + (type ? type->name : std::string("?"));
}

// --- reading context ---------------------------------------------------------------------

ReadContext::ReadContext(World& world, const TypeRegistry& types, DataReport& report, bool visuals)
    : world_(world), types_(types), report_(report), visuals_(visuals) {}

Resources& ReadContext::resources() const { return Resources::Of(world_); }

// The place and scope are copied now and put back around the fix, so relative paths and error
// lines work as if it ran here. The closure holds `this`, so the context must stay at its address
// until RunDeferred has run.
void ReadContext::Defer(std::function<void(ReadContext&)> fix) {
  if (immediate_) {
    fix(*this);
    return;
  }
  deferred_.push_back([this, fix = std::move(fix), place = place, scope = scope] {
    const DataPlace savedPlace = this->place;
    const RefScope savedScope = this->scope;
    this->place = place;
    this->scope = scope;
    fix(*this);
    this->place = savedPlace;
    this->scope = savedScope;
  });
}

void ReadContext::RunDeferred() {
  // The list is taken out first because a fix may call Defer itself. Appending to the vector being
  // walked would invalidate the loop; such new fixes wait for the next RunDeferred.
  auto pending = std::move(deferred_);
  deferred_.clear();
  for (auto& fix : pending) fix();
}

// "./" and "../" start at the object being read, "~" at the scope's root, "/" at the scene's root
// objects. A plain path starts at the scope's root, or at the scene if there is none. The result
// can be null, so callers must check it.
GameObject* ReadContext::FindObject(std::string_view path) {
  // `path` is trimmed on the way, so the text as written is kept for the error line.
  const std::string written(path);
  auto below = [](GameObject* from, std::string_view rest) -> GameObject* {
    if (!from) return nullptr;
    if (rest.empty()) return from;
    Transform* t = from->transform().Find(rest);
    return t ? &t->gameObject() : nullptr;
  };
  GameObject* found = nullptr;
  if (path == "." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0) {
    GameObject* from = scope.self.get();
    if (path == ".") path = {};
    else if (path.rfind("./", 0) == 0) path.remove_prefix(2);
    // Each "../" climbs one parent: "../../Cab" goes up two and then looks for Cab. Climbing past
    // the top leaves `from` null, which `below` turns into not found.
    while (from && path.rfind("../", 0) == 0) {
      Transform* parent = from->transform().parent();
      from = parent ? &parent->gameObject() : nullptr;
      path.remove_prefix(3);
    }
    found = below(from, path);
  } else if (path == "~" || path.rfind("~/", 0) == 0) {
    // Both "~" and "~/" have nothing after the prefix and mean the root itself.
    found = below(scope.root.get(), path.size() > 2 ? path.substr(2) : std::string_view());
  } else {
    GameObject* root = scope.root.get();
    if (!path.empty() && path.front() == '/') {
      root = nullptr;
      path.remove_prefix(1);
    }
    if (root) {
      found = below(root, path);
    } else if (scope.scene && !path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view first = path.substr(0, slash);
      // Root objects may share a name, so the search goes on until one of them holds the rest. For
      // "/Truck/Cab" `first` is Truck and the rest is Cab.
      for (GameObject* top : scope.scene->rootObjects()) {
        if (top->name != first) continue;
        found = below(top, slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1));
        if (found) break;
      }
    }
  }
  // When the scene is not known, a path from "/" cannot be judged, so it gives null without an
  // error.
  if (!found && !(sceneUnknown_ && !written.empty() && written.front() == '/'))
    Error("no object at \"" + written + "\"");
  return found;
}

// An unknown type name is an error here, but a component the object lacks gives a plain null, and
// the caller decides what that means. The first match in component order wins, derived types
// included.
Component* ReadContext::FindNamedComponent(GameObject& obj, std::string_view typeName) {
  const TypeInfo* type = types_.Find(typeName);
  if (!type) {
    Error("unknown component type \"" + std::string(typeName) + "\"");
    return nullptr;
  }
  for (const auto& c : obj.components())
    if (type->is(*c)) return c.get();
  return nullptr;
}

bool ReadContext::IsVisualType(const std::type_info& type) const {
  const TypeInfo* info = types_.Find(type);
  return info && info->visual;
}

// Used for wording messages, so an unregistered type still gets a readable phrase in place of a
// name.
std::string ReadContext::TypeName(const std::type_info& type) const {
  if (const TypeInfo* info = types_.Find(type)) return info->name;
  if (type == typeid(Component)) return "component";
  return "component of the wanted type";
}

}  // namespace bw
