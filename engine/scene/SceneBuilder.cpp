#include "engine/scene/SceneBuilder.h"

#include <map>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentData.h"
#include "engine/scene/Params.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneTypes.h"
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
    SceneTypes::Remember(world, types_);
    if (!options_.report) options_.report = std::make_shared<DataReport>(&world.log());
    const bool visuals = options_.visuals.value_or(world.FindService<Renderer>() != nullptr);
    ctx_ = std::make_unique<ReadContext>(world, *types_, *options_.report, visuals);
    ctx_->SetSceneUnknown(prefab);
    ctx_->templateMaker = [this, &scene](const Json& desc, ReadContext&) { return Template(scene, desc); };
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
    top_ = std::make_shared<const ScopeLink>(ScopeLink{file_, nullptr, nullptr});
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
  // Where the paths of each file around an object start, innermost first: the prefab copy it
  // belongs to, the file that placed that copy, and so on out to the scene (whose root is null).
  struct ScopeLink {
    std::string file;
    Ref<GameObject> root;
    std::shared_ptr<const ScopeLink> outer;
  };
  using Scopes = std::shared_ptr<const ScopeLink>;
  struct Made {
    Ref<GameObject> object;
    Scopes scopes;
  };
  struct Generated {
    Ref<GameObject> object;
    const SceneNode* node;
    Scopes scopes;
  };

  // The scope of the file that wrote a value: a value merged into a prefab's copy from the file
  // that placed it resolves where that file's own paths do.
  static GameObject* ScopeOf(const Scopes& scopes, const std::string& file) {
    for (const ScopeLink* link = scopes.get(); link; link = link->outer.get())
      if (link->file == file) return link->root.get();
    return scopes ? scopes->root.get() : nullptr;
  }

  void Flatten(const SceneNode& node, int parent) {
    const int index = static_cast<int>(flat_.size());
    flat_.push_back({&node, parent});
    for (const SceneNode& child : node.children) Flatten(child, index);
  }

  void MakeObjects(Scene& scene, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      const Flat& f = flat_[i];
      GameObject* parent = nullptr;
      Scopes scopes = top_;
      if (f.parent >= 0) {
        const Made& p = made_[static_cast<size_t>(f.parent)];
        parent = p.object.get();
        scopes = p.scopes;
        if (!parent) continue;  // its parent was left out
      }
      Scopes own;
      GameObject& obj = Make(scene, *f.node, parent, scopes, own);
      made_[i] = {&obj, own};
    }
  }

  // One object with its own keys and components; children are made by the caller. `scopes` are
  // the parent's; `own` gets the object's (its own copy's root first when it is one).
  GameObject& Make(Scene& scene, const SceneNode& node, GameObject* parent, const Scopes& scopes, Scopes& own) {
    const Json& desc = node.desc;
    const std::string name = desc.value("name", std::string());
    GameObject& obj = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    own = node.instanceRoot ? std::make_shared<const ScopeLink>(ScopeLink{node.file, &obj, scopes}) : scopes;
    ReadContext& ctx = *ctx_;
    auto scopeFor = [&](const std::string& file) { return RefScope{&scene, ScopeOf(own, file), &obj}; };
    ctx.scope = scopeFor(node.file);
    ctx.place = {node.file, node.path, ""};

    auto key = [&](const char* k) -> const Json* { return desc.contains(k) ? &desc.at(k) : nullptr; };
    auto read = [&](const char* k, auto& value) {
      ctx.place.field = k;
      ctx.place.file = FileOf(node, k);
      const bool ok = FieldCodec<std::decay_t<decltype(value)>>::Read(*key(k), value, ctx);
      ctx.place.field.clear();
      ctx.place.file = node.file;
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
    if (const Json* components = key("components")) AddComponents(obj, *components, node, scopeFor);
    if (key("generate")) generators_.push_back({&obj, &node, own});
    checked_.emplace_back(&obj);
    if (key("active")) {
      bool active = true;
      if (read("active", active) && !active) obj.SetActive(false);
    }
    return obj;
  }

  // The file that wrote a value merged from an instance's own keys or overrides, else the node's.
  static const std::string& FileOf(const SceneNode& node, const std::string& key) {
    const Json& desc = node.desc;
    if (desc.contains(kFromKey)) {
      const Json& from = desc.at(kFromKey);
      if (auto it = from.find(key); it != from.end() && it->is_string()) return it->get_ref<const std::string&>();
    }
    return node.file;
  }

  // Each value read where the file that wrote it reads: its file for error lines, its scope
  // for paths.
  template <class ScopeFor>
  void AddComponents(GameObject& obj, const Json& components, const SceneNode& node, const ScopeFor& scopeFor) {
    ReadContext& ctx = *ctx_;
    AddComponentsFromData(obj, components, ctx, "", [&](const std::string& key) {
      ctx.place.file = FileOf(node, key);
      ctx.scope = scopeFor(ctx.place.file);
    });
    ctx.place.file = node.file;
    ctx.scope = scopeFor(node.file);
  }

  // Depth first, at once: templates are made while the field that names them is read.
  GameObject& MakeTree(Scene& scene, const SceneNode& node, GameObject* parent, const Scopes& scopes) {
    Scopes own;
    GameObject& obj = Make(scene, node, parent, scopes, own);
    for (const SceneNode& child : node.children) MakeTree(scene, child, &obj, own);
    return obj;
  }

  // A prefab built once, hidden under the scene's template holder, for fields that copy it.
  GameObject* Template(Scene& scene, const Json& desc) {
    const std::string key = desc.dump();
    if (auto it = templates_.find(key); it != templates_.end() && it->second) return it->second.get();
    ReadContext& ctx = *ctx_;
    if (!desc["prefab"].is_string()) {
      ctx.Error("\"prefab\" must name a prefab, got " + Brief(desc["prefab"]));
      return nullptr;
    }
    Json instance = desc;
    instance["instance"] = desc["prefab"];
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
    // The template's copy resolves its own paths; what the naming file wrote into it resolves
    // where that file's paths do.
    const Scopes naming = std::make_shared<const ScopeLink>(ScopeLink{place.file, scope.root, top_});
    GameObject& made = MakeTree(scene, *node, holder, naming);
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
    // A generator placed by the file that instanced a prefab resolves where that file's paths do.
    const std::string& file = FileOf(*g.node, "generate");
    ctx.place = {file, g.node->path, "generate"};
    ctx.scope = {&obj->scene(), ScopeOf(g.scopes, file), obj};
    const Json& desc = g.node->desc.at("generate");
    const std::string name = desc.is_object() && desc.contains("type") && desc["type"].is_string()
                                 ? desc["type"].get<std::string>()
                                 : std::string();
    const GeneratorInfo* generator = types_->FindGenerator(name);
    if (!generator) {
      ctx.Error(name.empty() ? "expected {\"type\": generator, ...}, got " + Brief(desc)
                             : "unknown generator \"" + name + "\"");
      return;
    }
    if (generator->visual && !ctx.visuals()) return;
    ctx.SetImmediate(true);  // every object exists by now
    Params params(desc, ctx, name, "type");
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
  Scopes top_;  // the scene file's own: paths start at the scene's roots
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
