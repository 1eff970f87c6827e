#include "engine/scene/SceneBuilder.h"

#include <map>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Params.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/TypeRegistry.h"

namespace bw {

namespace {

constexpr const char* kTemplatesRoot = "Templates";

// What the steps of one scene build share.
class Build : public std::enable_shared_from_this<Build> {
 public:
  Build(std::shared_ptr<const TypeRegistry> types, std::string file, SceneBuildOptions options, SceneSteps& steps)
      : types_(std::move(types)), file_(std::move(file)), options_(std::move(options)), steps_(steps) {}

  // First step: read the file, then queue the steps that make what it holds.
  void Start(Scene& scene, bool prefab) {
    World& world = scene.world();
    if (!options_.report) options_.report = std::make_shared<DataReport>(&world.log());
    const bool visuals = options_.visuals.value_or(world.FindService<Renderer>() != nullptr);
    ctx_ = std::make_unique<ReadContext>(world, *types_, *options_.report, visuals);
    ctx_->templateMaker = [this, &scene](const Json& spec, ReadContext&) { return Template(scene, spec); };
    doc_ = std::make_unique<SceneDocument>(Resources::Of(world));

    bool usable;
    if (prefab) {
      roots_.emplace_back();
      usable = doc_->LoadPrefab(file_, *options_.report, roots_.back());
    } else {
      usable = doc_->LoadScene(file_, *options_.report, roots_);
    }
    if (!usable) {
      steps_.Fail(doc_->fatal());
      return;
    }
    for (const SceneNode& root : roots_) Flatten(root, -1);
    made_.resize(flat_.size());
    const int per = std::max(1, options_.objectsPerStep);
    for (size_t first = 0; first < flat_.size(); first += static_cast<size_t>(per))
      steps_.Add([self = shared_from_this(), first, per](Scene& s) {
        self->MakeObjects(s, first, std::min(self->flat_.size(), first + per));
      });
    steps_.Add([self = shared_from_this()](Scene&) { self->ctx_->RunDeferred(); });
    steps_.Add([self = shared_from_this()](Scene&) { self->QueueGenerators(); });
  }

 private:
  struct Flat {
    const SceneNode* node;
    int parent;  // index in flat_, or -1 for a root
  };
  struct Made {
    Ref<GameObject> object;
    Ref<GameObject> scope;  // where paths written inside it start; null for the scene's top
  };
  struct Generated {
    Ref<GameObject> object;
    const SceneNode* node;
    Ref<GameObject> scope;
  };

  void Flatten(const SceneNode& node, int parent) {
    const int index = static_cast<int>(flat_.size());
    flat_.push_back({&node, parent});
    for (const SceneNode& child : node.children) Flatten(child, index);
  }

  void MakeObjects(Scene& scene, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      const Flat& f = flat_[i];
      GameObject* parent = nullptr;
      GameObject* scope = nullptr;
      if (f.parent >= 0) {
        const Made& p = made_[static_cast<size_t>(f.parent)];
        parent = p.object.get();
        scope = p.scope.get();
        if (!parent) continue;  // its parent was left out
      }
      GameObject& obj = Make(scene, *f.node, parent, scope);
      made_[i] = {&obj, f.node->instanceRoot ? &obj : scope};
    }
  }

  // One object with its own keys and components; children are made by the caller.
  GameObject& Make(Scene& scene, const SceneNode& node, GameObject* parent, GameObject* parentScope) {
    const Json& spec = node.spec;
    const std::string name = spec.value("name", std::string());
    GameObject& obj = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    ReadContext& ctx = *ctx_;
    ctx.scope = {&scene, node.instanceRoot ? &obj : parentScope, &obj};
    ctx.place = {node.file, node.path, ""};

    auto key = [&](const char* k) -> const Json* { return spec.contains(k) ? &spec.at(k) : nullptr; };
    auto read = [&](const char* k, auto& value) {
      ctx.place.field = k;
      const bool ok = FieldCodec<std::decay_t<decltype(value)>>::Read(*key(k), value, ctx);
      ctx.place.field.clear();
      return ok;
    };
    if (key("tag")) {
      std::string tag;
      if (read("tag", tag)) obj.tag = tag;
    }
    if (key("layer")) {
      int layer = 0;
      if (read("layer", layer)) {
        if (layer >= 0 && layer < 32) obj.layer = layer;
        else ctx.Error("layer must be 0 to 31");
      }
    }
    Transform& t = obj.transform();
    if (key("position")) {
      Vector3 p = t.localPosition();
      if (read("position", p)) t.SetLocalPosition(p);
    }
    if (key("rotation")) {
      Quaternion q = t.localRotation();
      if (read("rotation", q)) t.SetLocalRotation(q);
    }
    if (key("scale")) {
      Vector3 s = t.localScale();
      if (read("scale", s)) t.SetLocalScale(s);
    }
    if (const Json* components = key("components")) AddComponents(obj, *components);
    if (key("generate")) generators_.push_back({&obj, &node, ctx.scope.root});
    checked_.emplace_back(&obj);
    if (key("active")) {
      bool active = true;
      if (read("active", active) && !active) obj.SetActive(false);
    }
    return obj;
  }

  void AddComponents(GameObject& obj, const Json& components) {
    ReadContext& ctx = *ctx_;
    if (!components.is_object()) {
      ctx.Error("\"components\" must map type names to fields, got " + Brief(components));
      return;
    }
    for (const auto& [key, fields] : components.items()) {
      // "AudioSource#2": a second component of one type.
      const std::string typeName = key.substr(0, key.find('#'));
      const TypeInfo* type = types_->Find(typeName);
      ctx.place.field = typeName;
      if (!type) {
        ctx.Error("unknown component type \"" + typeName + "\"");
        continue;
      }
      if (!fields.is_object()) {
        ctx.Error("expected the component's fields as an object, got " + Brief(fields));
        continue;
      }
      if (type->visual && !ctx.visuals()) continue;
      if (!type->add) {
        ctx.Error(typeName + " cannot be added to an object");
        continue;
      }
      Component& c = type->add(obj);
      for (const auto& [fieldName, value] : fields.items()) {
        if (type->Field(fieldName)) continue;
        ctx.place.field = typeName + "." + fieldName;
        ctx.Error(typeName + " has no field \"" + fieldName + "\"");
      }
      // In the type's order, not the file's: a slider's range is set before its value, whatever
      // order the file (or a prefab override merged into it) gives them in.
      for (const FieldInfo& field : type->fields) {
        auto value = fields.find(field.name);
        if (value == fields.end()) continue;
        ctx.place.field = typeName + "." + field.name;
        field.read(c, *value, ctx);
      }
    }
    ctx.place.field.clear();
  }

  // Depth first, at once: templates are made while the field that names them is read.
  GameObject& MakeTree(Scene& scene, const SceneNode& node, GameObject* parent, GameObject* scope) {
    GameObject& obj = Make(scene, node, parent, scope);
    GameObject* inner = node.instanceRoot ? &obj : scope;
    for (const SceneNode& child : node.children) MakeTree(scene, child, &obj, inner);
    return obj;
  }

  // A prefab built once, hidden under the scene's template holder, for fields that copy it.
  GameObject* Template(Scene& scene, const Json& spec) {
    const std::string key = spec.dump();
    if (auto it = templates_.find(key); it != templates_.end() && it->second) return it->second.get();
    ReadContext& ctx = *ctx_;
    if (!spec["prefab"].is_string()) {
      ctx.Error("\"prefab\" must name a prefab, got " + Brief(spec["prefab"]));
      return nullptr;
    }
    Json instance = spec;
    instance["instance"] = spec["prefab"];
    instance.erase("prefab");
    auto node = std::make_unique<SceneNode>();
    if (!doc_->ExpandInstance(instance, ctx.place.file, ctx.report(), *node)) return nullptr;
    const DataPlace place = ctx.place;
    const RefScope scope = ctx.scope;
    GameObject* holder = scene.Find(kTemplatesRoot, true);
    if (!holder || holder->transform().parent()) {
      holder = &scene.CreateGameObject(kTemplatesRoot);
      holder->SetActive(false);  // templates never run; their copies do
    }
    GameObject& made = MakeTree(scene, *node, holder, nullptr);
    ctx.place = place;
    ctx.scope = scope;
    templateNodes_.push_back(std::move(node));
    templates_[key] = &made;
    return &made;
  }

  void QueueGenerators() {
    for (size_t i = 0; i < generators_.size(); ++i)
      steps_.Add([self = shared_from_this(), i](Scene&) { self->RunGenerator(self->generators_[i]); });
    steps_.Add([self = shared_from_this()](Scene&) { self->RunChecks(); });
  }

  void RunGenerator(const Generated& g) {
    GameObject* obj = g.object.get();
    if (!obj) return;
    ReadContext& ctx = *ctx_;
    ctx.place = {g.node->file, g.node->path, "generate"};
    ctx.scope = {&obj->scene(), g.scope.get(), obj};
    const Json& spec = g.node->spec.at("generate");
    const std::string name = spec.is_object() && spec.contains("type") && spec["type"].is_string()
                                 ? spec["type"].get<std::string>()
                                 : std::string();
    const GeneratorInfo* generator = types_->FindGenerator(name);
    if (!generator) {
      ctx.Error(name.empty() ? "expected {\"type\": generator, ...}, got " + Brief(spec)
                             : "unknown generator \"" + name + "\"");
      return;
    }
    if (generator->visual && !ctx.visuals()) return;
    ctx.SetImmediate(true);  // every object exists by now
    Params params(spec, ctx, name, "type");
    GenerateContext gc(*obj, params, ctx, [self = shared_from_this()](std::function<void()> work) {
      self->steps_.Add([self, work = std::move(work)](Scene&) { work(); });
    });
    generator->run(gc);
    params.Finish();
    ctx.SetImmediate(false);
  }

  void RunChecks() {
    ReadContext& ctx = *ctx_;
    for (const Ref<GameObject>& ref : checked_) {
      GameObject* obj = ref.get();
      if (!obj) continue;
      for (const auto& c : obj->components()) {
        const TypeInfo* type = types_->TypeOf(*c);
        if (!type || type->checks.empty()) continue;
        ctx.place = {file_, WriteContext::PathOf(*obj), type->name};
        for (const auto& check : type->checks) check(*c, ctx);
      }
    }
  }

  std::shared_ptr<const TypeRegistry> types_;
  std::string file_;
  SceneBuildOptions options_;
  SceneSteps& steps_;
  std::unique_ptr<ReadContext> ctx_;
  std::unique_ptr<SceneDocument> doc_;
  std::vector<SceneNode> roots_;
  std::vector<Flat> flat_;
  std::vector<Made> made_;
  std::vector<Generated> generators_;
  std::vector<Ref<GameObject>> checked_;
  std::map<std::string, Ref<GameObject>> templates_;
  std::vector<std::unique_ptr<SceneNode>> templateNodes_;
};

void AddBuildSteps(SceneSteps& steps, std::shared_ptr<const TypeRegistry> types, std::string file,
                   SceneBuildOptions options, bool prefab) {
  auto build = std::make_shared<Build>(std::move(types), std::move(file), std::move(options), steps);
  // The first step reads the file and queues the rest, each holding the build.
  steps.Add([build, prefab](Scene& scene) { build->Start(scene, prefab); });
}

}  // namespace

void SceneBuilder::AddSteps(SceneSteps& steps, std::shared_ptr<const TypeRegistry> types, std::string file,
                            SceneBuildOptions options) {
  AddBuildSteps(steps, std::move(types), std::move(file), std::move(options), false);
}

void SceneBuilder::AddPrefabSteps(SceneSteps& steps, std::shared_ptr<const TypeRegistry> types, std::string file,
                                  SceneBuildOptions options) {
  AddBuildSteps(steps, std::move(types), std::move(file), std::move(options), true);
}

}  // namespace bw
