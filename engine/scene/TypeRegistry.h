#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/scene/FieldCodec.h"

namespace bw {

class GenerateContext;
class Params;

// One field a scene author sets on a component: its name, its kind for printouts, how to read
// it from data and how to write it back.
struct FieldInfo {
  std::string name;
  std::string kind;
  std::function<void(Component&, const Json&, ReadContext&)> read;
  std::function<Json(const Component&, WriteContext&)> write;
};

// What a method that data may call (from a control's event) takes.
enum class ArgKind { None, Bool, Int, Float, String };

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MessageArg&)> call;
};

// A component type as data knows it: its name, how to add one, its fields and callable methods,
// and checks that look at a built component as a whole.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component&(GameObject&)> add;
  std::function<bool(const Component&)> is;  // the component is of this type (or derives from it)
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<std::function<void(const Component&, ReadContext&)>> checks;
  // Only for drawing: left out of worlds that are not drawn.
  bool visual = false;

  const FieldInfo* Field(std::string_view field) const;
  const MethodInfo* Method(std::string_view method) const;
};

// Makes children or components under an object at build time: a forest, a terrain, the
// scenery along a road.
struct GeneratorInfo {
  std::string name;
  std::function<void(GenerateContext&)> run;
  bool visual = false;
};

template <class C>
class TypeBuilder;

// Every component type, generator and resource maker that data can name, registered once. The
// loader, the data check and the printouts all read this one table.
class TypeRegistry {
 public:
  template <class C>
  TypeBuilder<C> Component(std::string name);
  // A type registered earlier, for more checks (or fields, methods): rules that a layer above
  // adds to a lower layer's component. Throws when the type is not registered.
  template <class C>
  TypeBuilder<C> Extend();

  void Generator(std::string name, std::function<void(GenerateContext&)> run, bool visual = false);
  // A maker of resources of type T from parameters, named in data as {"generate": name, ...}.
  template <class T>
  void ResourceGenerator(std::string name, std::function<std::shared_ptr<T>(Params&)> make);
  // A loader of resources of type T from a file's bytes, for names ending in `suffix`: called as
  // load(bytes, ctx) or, when it wants the file's logical name, load(name, bytes, ctx).
  template <class T, class Load>
  void ResourceLoader(std::string suffix, Load load);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const std::type_info& type) const;
  // The most derived registered type of a component, or null.
  const TypeInfo* TypeOf(const bw::Component& c) const;
  const GeneratorInfo* FindGenerator(std::string_view name) const;

  template <class T>
  std::shared_ptr<T> MakeResource(const Json& desc, ReadContext& ctx) const;
  // Generated resources of type T are made once for every world that uses this registry, not
  // once a world: for types nothing changes once made (a copy is taken to edit one), so a level
  // built again in a new world (tests, benchmarks, a restarted run) costs no regeneration.
  template <class T>
  void ShareGenerated() {
    sharedTypes_.insert(typeid(T));
  }

  // Fields, methods and checks of `base` are inherited by `derived` (registered both).
  void Inherit(std::string_view derived, std::string_view base);

 private:
  template <class C>
  friend class TypeBuilder;
  using AnyMaker = std::function<std::shared_ptr<void>(Params&)>;
  using AnyLoader = std::function<std::shared_ptr<void>(const std::string& name, const std::string& bytes, ReadContext&)>;

  std::shared_ptr<void> MakeAny(std::type_index type, const Json& desc, ReadContext& ctx) const;

  std::deque<TypeInfo> types_;  // stable addresses: the name and type maps point into it
  std::map<std::string, TypeInfo*, std::less<>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
  std::map<std::string, GeneratorInfo, std::less<>> generators_;
  std::map<std::type_index, std::map<std::string, AnyMaker, std::less<>>> makers_;
  std::map<std::type_index, std::vector<std::pair<std::string, AnyLoader>>> loaders_;
  std::set<std::type_index> sharedTypes_;
  // What the generators of shared types made, by type and description.
  struct Made {
    std::mutex mutex;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> byKey;
  };
  std::unique_ptr<Made> made_ = std::make_unique<Made>();
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {};

// Names for the values of an enum field.
template <class E>
using EnumNames = std::initializer_list<std::pair<const char*, E>>;

template <class C>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  // A public data member.
  template <class M>
  TypeBuilder& Field(std::string name, M C::*member) {
    info_.fields.push_back({std::move(name), FieldCodec<M>::Kind(),
                            [member](bw::Component& c, const Json& j, ReadContext& ctx) {
                              FieldCodec<M>::Read(j, static_cast<C&>(c).*member, ctx);
                            },
                            [member](const bw::Component& c, WriteContext& w) -> Json {
                              return FieldCodec<M>::Write(static_cast<const C&>(c).*member, w);
                            }});
    return *this;
  }

  // A value behind a setter and a getter (member functions or callables taking the component).
  // A reference is handed to the setter once it is resolved, after every object exists.
  template <class Set, class Get>
  TypeBuilder& Property(std::string name, Set set, Get get) {
    using V = std::decay_t<std::invoke_result_t<Get, const C&>>;
    static_assert(!IsRefList<V>::value, "a list of references needs a public member (Field)");
    info_.fields.push_back({std::move(name), FieldCodec<V>::Kind(),
                            [set, get](bw::Component& c, const Json& j, ReadContext& ctx) {
                              C& self = static_cast<C&>(c);
                              if constexpr (IsRef<V>::value) {
                                // The value is filled in later, so it cannot live here.
                                auto value = std::make_shared<V>();
                                if (!FieldCodec<V>::Read(j, *value, ctx)) return;
                                ctx.Defer([set, value, owner = Ref<C>(self)](ReadContext&) {
                                  if (C* target = owner.get()) std::invoke(set, *target, *value);
                                });
                              } else {
                                V value = std::invoke(get, static_cast<const C&>(self));
                                if (FieldCodec<V>::Read(j, value, ctx)) std::invoke(set, self, value);
                              }
                            },
                            [get](const bw::Component& c, WriteContext& w) -> Json {
                              return FieldCodec<V>::Write(std::invoke(get, static_cast<const C&>(c)), w);
                            }});
    return *this;
  }

  // A data member of an enum type, written in data by the names given.
  template <class E>
  TypeBuilder& Enum(std::string name, E C::*member, EnumNames<E> names) {
    std::vector<std::pair<std::string, E>> table;
    for (const auto& [n, v] : names) table.emplace_back(n, v);
    return EnumProperty<E>(
        std::move(name), [member](C& c, E v) { c.*member = v; }, [member](const C& c) { return c.*member; },
        std::move(table));
  }
  template <class E, class Set, class Get>
  TypeBuilder& EnumProperty(std::string name, Set set, Get get, EnumNames<E> names) {
    std::vector<std::pair<std::string, E>> table;
    for (const auto& [n, v] : names) table.emplace_back(n, v);
    return EnumProperty<E>(std::move(name), std::move(set), std::move(get), std::move(table));
  }

  // A method that controls' events in data may call.
  TypeBuilder& Method(std::string name, void (C::*method)()) {
    info_.methods.push_back({std::move(name), ArgKind::None,
                             [method](bw::Component& c, const MessageArg&) { (static_cast<C&>(c).*method)(); }});
    return *this;
  }
  template <class A>
  TypeBuilder& Method(std::string name, void (C::*method)(A)) {
    using Plain = std::decay_t<A>;
    ArgKind kind = ArgKind::String;
    if constexpr (std::is_same_v<Plain, bool>) kind = ArgKind::Bool;
    else if constexpr (std::is_same_v<Plain, int>) kind = ArgKind::Int;
    else if constexpr (std::is_same_v<Plain, float>) kind = ArgKind::Float;
    else static_assert(std::is_same_v<Plain, std::string>, "methods take bool, int, float or text");
    info_.methods.push_back({std::move(name), kind, [method](bw::Component& c, const MessageArg& arg) {
                               C& self = static_cast<C&>(c);
                               if constexpr (std::is_same_v<Plain, bool>) (self.*method)(MessageInt(arg) != 0);
                               else if constexpr (std::is_same_v<Plain, int>) (self.*method)(MessageInt(arg));
                               else if constexpr (std::is_same_v<Plain, float>) (self.*method)(MessageFloat(arg));
                               else (self.*method)(MessageString(arg));
                             }});
    return *this;
  }

  // Looks at the built component as a whole once the scene is made (a stage list against its
  // prices, say) and reports what does not fit.
  TypeBuilder& Check(std::function<void(const C&, ReadContext&)> check) {
    info_.checks.push_back([check = std::move(check)](const bw::Component& c, ReadContext& ctx) {
      check(static_cast<const C&>(c), ctx);
    });
    return *this;
  }

  // The field just added only sets others ("anchor" sets anchorMin and anchorMax) or cannot be
  // read back (a collider's mesh): printouts leave it out.
  TypeBuilder& WriteOnly() {
    if (!info_.fields.empty()) info_.fields.back().write = nullptr;
    return *this;
  }

  TypeBuilder& Visual() {
    info_.visual = true;
    return *this;
  }

  // Takes the fields, methods and checks of an already registered base type.
  TypeBuilder& Inherits(std::string_view base) {
    registry_.Inherit(info_.name, base);
    return *this;
  }

 private:
  template <class E, class Set, class Get>
  TypeBuilder& EnumProperty(std::string name, Set set, Get get, std::vector<std::pair<std::string, E>> table) {
    std::string kind = "one of";
    for (const auto& [n, v] : table) kind += " " + n;
    info_.fields.push_back(
        {std::move(name), kind,
         [set, get, table, kind](bw::Component& c, const Json& j, ReadContext& ctx) {
           if (j.is_string())
             for (const auto& [n, v] : table)
               if (n == j.get<std::string>()) {
                 std::invoke(set, static_cast<C&>(c), v);
                 return;
               }
           ctx.Error("expected " + kind + ", got " + Brief(j));
         },
         [get, table](const bw::Component& c, WriteContext&) -> Json {
           const E v = std::invoke(get, static_cast<const C&>(c));
           for (const auto& [n, e] : table)
             if (e == v) return n;
           return nullptr;
         }});
    return *this;
  }

  TypeRegistry& registry_;
  TypeInfo& info_;
};

template <class C>
TypeBuilder<C> TypeRegistry::Component(std::string name) {
  TypeInfo& info = types_.emplace_back();
  info.name = name;
  info.type = typeid(C);
  if constexpr (!std::is_abstract_v<C>)
    info.add = [](GameObject& obj) -> bw::Component& { return obj.AddComponent<C>(); };
  info.is = [](const bw::Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
  byName_[std::move(name)] = &info;
  byType_[typeid(C)] = &info;
  return TypeBuilder<C>(*this, info);
}

template <class C>
TypeBuilder<C> TypeRegistry::Extend() {
  auto it = byType_.find(typeid(C));
  if (it == byType_.end())
    throw std::logic_error(std::string("extending a type not registered: ") + typeid(C).name());
  return TypeBuilder<C>(*this, *it->second);
}

template <class T>
void TypeRegistry::ResourceGenerator(std::string name, std::function<std::shared_ptr<T>(Params&)> make) {
  makers_[typeid(T)][std::move(name)] = [make = std::move(make)](Params& p) -> std::shared_ptr<void> {
    return make(p);
  };
}

template <class T, class Load>
void TypeRegistry::ResourceLoader(std::string suffix, Load load) {
  loaders_[typeid(T)].emplace_back(
      std::move(suffix),
      [load = std::move(load)](const std::string& name, const std::string& bytes,
                               ReadContext& ctx) -> std::shared_ptr<void> {
        std::shared_ptr<T> made;
        if constexpr (std::is_invocable_v<Load&, const std::string&, const std::string&, ReadContext&>)
          made = load(name, bytes, ctx);
        else
          made = load(bytes, ctx);
        return made;
      });
}

template <class T>
std::shared_ptr<T> TypeRegistry::MakeResource(const Json& desc, ReadContext& ctx) const {
  return std::static_pointer_cast<T>(MakeAny(typeid(T), desc, ctx));
}

// Resource fields: shared textures, meshes, materials, clips.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static const char* Kind() { return "resource"; }
  static bool Read(const Json& j, std::shared_ptr<T>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    auto made = ctx.types().MakeResource<T>(j, ctx);
    if (!made) return false;
    out = std::move(made);
    return true;
  }
  static Json Write(const std::shared_ptr<T>& r, WriteContext&) {
    if (!r) return nullptr;
    if constexpr (requires { r->name(); }) return std::string(r->name());
    else if constexpr (requires { r->name; }) return std::string(r->name);
    else return "resource";
  }
};

// A call that a control's event makes when it fires, as data names it.
struct DataCall {
  Ref<bw::Component> target;       // set for component methods
  Ref<GameObject> targetObject;    // set for the object's own methods (SetActive)
  // A copy of the method's caller: the scene may outlive the type table it was read with.
  std::function<void(Component&, const MessageArg&)> method;
  MessageArg arg;
  bool fixedArg = false;           // the data gives the argument; else the event's value is passed
};

// Binds an event's listener list: [{"target": "Canvas:GameEngine", "call": "MenuToggle"},
// {"target": "Canvas/Menu", "call": "SetActive", "arg": false}]. Calls go to the target for as
// long as it exists.
void ReadCalls(const Json& j, ReadContext& ctx, std::function<void(std::shared_ptr<DataCall>)> bind);
void InvokeCall(const DataCall& call, const MessageArg& eventValue);

template <class... Args>
struct FieldCodec<Event<Args...>> {
  static const char* Kind() { return "calls"; }
  static bool Read(const Json& j, Event<Args...>& out, ReadContext& ctx) {
    Event<Args...>* event = &out;
    ReadCalls(j, ctx, [event](std::shared_ptr<DataCall> call) {
      // Each listener owns its call: a control copied by Instantiate then calls the copies of
      // targets inside the copied hierarchy, as the call's refs re-point while they are copied.
      event->AddListener([call = *call](Args... args) {
        MessageArg value;
        if constexpr (sizeof...(Args) == 1) value = MessageArg(args...);
        InvokeCall(call, value);
      });
    });
    return true;
  }
  static Json Write(const Event<Args...>& e, WriteContext&) { return e.listenerCount(); }
};

}  // namespace bw
