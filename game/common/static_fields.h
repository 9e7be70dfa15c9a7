#pragma once
// A manager's statics are declared once, in a list beside its class: one line per static with its
// type, its name and its default. The list yields the statics themselves (plain public statics,
// so game code reads and writes Class::Name), their state-dump entries and their reset:
//
//   #define WP_MANAGER_STATICS(X) X(engine::ObjectId, _GunHolder, {})
//
//   class WP_Manager : ... {
//    public:
//     HEDGEROW_STATICS(WP_MANAGER_STATICS)  // the statics and register_statics()
//   };
//
//   HEDGEROW_REGISTER_STATICS(WP_Manager, WP_MANAGER_STATICS)  // in WP_Manager.cpp
//
// register_statics() hands them to engine::StaticState: the dump shows each as Class.Name (see
// static_field below) and the reset sets each back to its default. A type or a default with a
// comma in it takes a name first (an alias, a constant).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/fields.h"
#include "engine/object_id.h"
#include "engine/resources/assets.h"
#include "engine/static_state.h"

#define HEDGEROW_STATIC_MEMBER(Type, Name, Default) static inline Type Name = Default;
#define HEDGEROW_STATIC_DUMP(Type, Name, Default) ::game::static_field(fields, #Name, Name);
#define HEDGEROW_STATIC_RESET(Type, Name, Default) Name = Default;

#define HEDGEROW_STATICS(LIST) \
  LIST(HEDGEROW_STATIC_MEMBER) \
  static void register_statics();

#define HEDGEROW_REGISTER_STATICS(Class, LIST)                                                                        \
  void Class::register_statics() {                                                                                    \
    engine::StaticState::add(                                                                                         \
        #Class, [](engine::FieldVisitor& fields) { LIST(HEDGEROW_STATIC_DUMP) }, [] { LIST(HEDGEROW_STATIC_RESET) }); \
  }

namespace game {

// How a static shows in the state dump: plain values as they are, a held scene object as the live
// object's name ("" when it is gone or was never set), an asset as its resource path ("" when the
// slot is empty), a list entry by entry as Name.0, Name.1, ... and a dictionary as Name.key, in key
// order.
template <class Value>
void static_field(engine::FieldVisitor& fields, std::string_view name, Value& value) {
  fields.field(name, value);
}
void static_field(engine::FieldVisitor& fields, std::string_view name, engine::ObjectId object);
void static_field(engine::FieldVisitor& fields, std::string_view name, engine::Asset& asset);

template <class Loaded>
void static_field(engine::FieldVisitor& fields, std::string_view name, std::shared_ptr<const Loaded>& asset) {
  std::string shown = asset ? asset->path : std::string();
  fields.field(name, shown);
}

template <class Entry>
void static_field(engine::FieldVisitor& fields, std::string_view name, std::vector<Entry>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    static_field(fields, std::string(name) + "." + std::to_string(i), list[i]);
}

template <class Entry>
void static_field(engine::FieldVisitor& fields, std::string_view name, std::map<std::string, Entry>& dictionary) {
  for (auto& [key, entry] : dictionary) static_field(fields, std::string(name) + "." + key, entry);
}

template <class Entry>
void static_field(engine::FieldVisitor& fields, std::string_view name,
                  std::unordered_map<std::string, Entry>& dictionary) {
  std::map<std::string, Entry*> in_key_order;
  for (auto& [key, entry] : dictionary) in_key_order[key] = &entry;
  for (auto& [key, entry] : in_key_order) static_field(fields, std::string(name) + "." + key, *entry);
}

}  // namespace game
