#pragma once
// Shows the long advert when the player claims arcade coins or continues a fortress
// run. Its behaviour sits on one object that survives scene loads; a later copy removes its
// object. On the desktop the advert is a full-screen card.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of Advertisements_Manager: type, name, default (see game/common/static_fields.h).
#define ADVERTISEMENTS_MANAGER_STATICS(X)                                                \
  X(engine::ObjectId, _instance, {})          /* the object of the surviving instance */ \
  X(std::string, Placement, kLongAdPlacement) /* the advert placement shown, "stageclearvideo" */

class Advertisements_Manager : public engine::ComponentOf<Advertisements_Manager, engine::Behaviour> {
 public:
  static constexpr const char* kLongAdPlacement = "stageclearvideo";
  HEDGEROW_STATICS(ADVERTISEMENTS_MANAGER_STATICS)

  // Setting "placement": the advert placement (the scene gives "stageclearvideo").
  std::string placement = "stageclearvideo";

  void reflect(engine::FieldVisitor& fields) override;
  void on_create() override;

  // Shows the placement if the advertising service has it ready; never waits for it.
  static void PlayLongAd();
};

}  // namespace game
