#include "engine/core/object.h"

#include <vector>

namespace Engine {
namespace {

using ObjectTable::Slot;

struct Table {
  std::vector<Slot> Slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> Free;
  int NextInstanceId = 1;
  int Live = 0;
};

// Never destroyed: objects held by other statics may outlive any exit order.
Table& GetTable() {
  static Table* table = [] {
    auto* t = new Table;
    ObjectTable::Slots = &t->Slots;
    return t;
  }();
  return *table;
}

ObjectId Register(Object* obj) {
  Table& t = GetTable();
  uint32_t index;
  if (!t.Free.empty()) {
    index = t.Free.back();
    t.Free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.Slots.size());
    t.Slots.push_back(Slot{});
  }
  t.Slots[index].Ptr = obj;
  ++t.Live;
  return {index, t.Slots[index].Generation};
}

}  // namespace

Object::Object() : _id(Register(this)), _instanceId(GetTable().NextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  Table& t = GetTable();
  Slot& s = t.Slots[_id.Index];
  s.Ptr = nullptr;
  // Skip generation 0 so that a null id never matches a live slot.
  if (++s.Generation == 0) s.Generation = 1;
  t.Free.push_back(_id.Index);
  --t.Live;
}

int Object::LiveCount() { return GetTable().Live; }

}  // namespace Engine
