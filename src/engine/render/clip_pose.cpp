/*
 * Blends clip samples into one set of values per target path, then writes each set to the
 * transform and sprite renderer found at that path under the root. Gathering comes before writing,
 * so objects never see a half-blended value. Scale, tint and sprite are written outright, while
 * offset and rotation go on as the difference from what _targets remembers, and Reset later
 * subtracts those remembered amounts.
 */
#include "engine/render/clip_pose.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

namespace {
// The first value is taken whole whatever its weight, as there is nothing to blend it with. After
// that the weight is the share of the newcomer: 2, then 4 at weight 0.25, gives 2.5.
void Blend(ClipPose::Channel& c, float v, float w) {
  c.Value = c.Has ? c.Value + (v - c.Value) * w : v;
  c.Has = true;
}
}  // namespace

// Compares the text of the paths, since two clips can hold equal paths in separate strings. The
// reference returned holds only until the next call, which may grow the list and move its entries.
ClipPose::TargetValues& ClipPose::ValuesFor(ValuesByPath& values, const std::string& path) {
  for (auto& [p, v] : values)
    if (*p == path) return v;
  return values.emplace_back(&path, TargetValues{}).second;
}

// Entries are keyed by path alone, so they stay tied to the root they were found under until
// Reset. A target that is gone is looked up again and starts from zero offsets, because nothing
// has been applied to its successor. A failed lookup is not stored, so a child added later is
// still found.
ClipPose::Applied* ClipPose::Resolve(GameObject& root, const std::string& path) {
  auto it = _targets.find(path);
  if (it != _targets.end() && it->second.Target) return &it->second;
  GameObject* target = &root;
  if (!path.empty()) {
    Transform* t = root.GetTransform().Find(path);
    if (!t) return nullptr;
    target = &t->GetGameObject();
  }
  Applied& a = _targets[path];
  a = Applied{Handle<GameObject>(target)};
  return &a;
}

void ClipPose::Apply(GameObject& root, const std::vector<ClipSample>& samples) {
  // The blend of this call per target path. The list's room is kept between calls so that a
  // frame allocates nothing; it is taken out while in use.
  ValuesByPath values = std::move(_values);
  values.clear();
  for (const ClipSample& s : samples) {
    if (!s.Clip) continue;
    for (const ClipCurve& c : s.Clip->Curves())
      Blend(ValuesFor(values, c.Path).Values[static_cast<int>(c.Property)], c.Evaluate(s.Time), s.Weight);
    for (const SpriteTrack& track : s.Clip->SpriteTracks()) {
      TargetValues& tv = ValuesFor(values, track.Path);
      // Frames do not blend: the heavier side shows.
      if (!tv.HasFrame || s.Weight >= 0.5f) {
        // After an earlier sample has set a frame, one at weight 0.4 leaves it and one at 0.5
        // replaces it.
        tv.Frame = track.At(s.Time);
        tv.HasFrame = true;
      }
    }
  }
  // Targets in path order, so that two paths naming one object always apply in the same order.
  std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
  for (auto& entry : values) {
    // Plain references rather than a structured binding: the lambda below captures tv.
    const std::string& path = *entry.first;
    auto& tv = entry.second;
    Applied* a = Resolve(root, path);
    if (!a) continue;
    GameObject* go = a->Target.Get();
    Transform& t = go->GetTransform();
    auto ch = [&](ClipProperty p) -> Channel& { return tv.Values[static_cast<int>(p)]; };
    Vector2 scale = t.LocalScale();
    if (ch(ClipProperty::ScaleX).Has) scale.x = ch(ClipProperty::ScaleX).Value;
    if (ch(ClipProperty::ScaleY).Has) scale.y = ch(ClipProperty::ScaleY).Value;
    if (scale != t.LocalScale()) t.SetLocalScale(scale);
    Vector2 pos = t.LocalPosition();
    if (ch(ClipProperty::OffsetX).Has) {
      // If 3 was applied last time and the clip now says 5, the object moves by 2, and whatever
      // else moved it is kept.
      pos.x += ch(ClipProperty::OffsetX).Value - a->OffsetX;
      a->OffsetX = ch(ClipProperty::OffsetX).Value;
    }
    if (ch(ClipProperty::OffsetY).Has) {
      pos.y += ch(ClipProperty::OffsetY).Value - a->OffsetY;
      a->OffsetY = ch(ClipProperty::OffsetY).Value;
    }
    if (pos != t.LocalPosition()) t.SetLocalPosition(pos);
    if (ch(ClipProperty::Rotation).Has) {
      t.SetLocalRotation(t.LocalRotation() + ch(ClipProperty::Rotation).Value - a->Rotation);
      a->Rotation = ch(ClipProperty::Rotation).Value;
    }
    bool tinted = ch(ClipProperty::TintR).Has || ch(ClipProperty::TintG).Has || ch(ClipProperty::TintB).Has ||
                  ch(ClipProperty::TintA).Has;
    if (!tinted && !tv.HasFrame) continue;
    auto* sr = go->GetComponent<SpriteRenderer>();
    if (!sr) continue;
    if (tinted) {
      Color c = sr->GetColor();
      if (ch(ClipProperty::TintR).Has) c.r = ch(ClipProperty::TintR).Value;
      if (ch(ClipProperty::TintG).Has) c.g = ch(ClipProperty::TintG).Value;
      if (ch(ClipProperty::TintB).Has) c.b = ch(ClipProperty::TintB).Value;
      if (ch(ClipProperty::TintA).Has) c.a = ch(ClipProperty::TintA).Value;
      sr->SetColor(c);
    }
    // A null frame leaves the renderer's current sprite showing.
    if (tv.HasFrame && tv.Frame) sr->SetSprite(tv.Frame);
  }
  values.clear();  // lets go of the frames and of the clips' paths
  _values = std::move(values);
}

// Scale, tint and sprite stay as last written, since no earlier value of them is recorded.
void ClipPose::Reset() {
  for (auto& [path, a] : _targets) {
    GameObject* go = a.Target.Get();
    if (!go) continue;
    Transform& t = go->GetTransform();
    if (a.OffsetX != 0 || a.OffsetY != 0) t.SetLocalPosition(t.LocalPosition() - Vector2{a.OffsetX, a.OffsetY});
    if (a.Rotation != 0) t.SetLocalRotation(t.LocalRotation() - a.Rotation);
  }
  _targets.clear();
}

}  // namespace Engine
