#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace bw {

// A plain record (a spring, a friction curve, a ground kind) as an object of its members'
// values: {"spring": 35000, "damper": 4500}. Each member is read as a field of its own type;
// keys left out keep their values; an unknown key is an error of its own.
template <class S>
class RecordFields {
 public:
  explicit RecordFields(std::string kind) : kind_(std::move(kind)) {}

  template <class M>
  RecordFields& Add(const char* name, M S::*member) {
    members_.push_back({name,
                        [member](const Json& j, S& s, ReadContext& ctx) { return FieldCodec<M>::Read(j, s.*member, ctx); },
                        [member](const S& s, WriteContext& w) { return FieldCodec<M>::Write(s.*member, w); }});
    return *this;
  }

  const char* kind() const { return kind_.c_str(); }

  bool Read(const Json& j, S& out, ReadContext& ctx) const {
    if (!j.is_object()) {
      ctx.Error("expected " + kind_ + " as an object, got " + Brief(j));
      return false;
    }
    const std::string field = ctx.place.field;
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
      ctx.place.field = field + "." + key;
      const Member* member = nullptr;
      for (const Member& m : members_)
        if (key == m.name) member = &m;
      if (!member) {
        ctx.Error("unknown key");
        ok = false;
        continue;
      }
      ok = member->read(value, out, ctx) && ok;
    }
    ctx.place.field = field;
    return ok;
  }

  Json Write(const S& in, WriteContext& w) const {
    Json j = Json::object();
    for (const Member& m : members_) j[m.name] = m.write(in, w);
    return j;
  }

 private:
  struct Member {
    const char* name;
    std::function<bool(const Json&, S&, ReadContext&)> read;
    std::function<Json(const S&, WriteContext&)> write;
  };
  std::string kind_;
  std::vector<Member> members_;
};

// FieldCodec for a record type from its table: `static const RecordFields<S>& Fields()`.
template <class S, class Table>
struct RecordCodec {
  static const char* Kind() { return Table::Fields().kind(); }
  static bool Read(const Json& j, S& out, ReadContext& ctx) { return Table::Fields().Read(j, out, ctx); }
  static Json Write(const S& in, WriteContext& w) { return Table::Fields().Write(in, w); }
};

}  // namespace bw
