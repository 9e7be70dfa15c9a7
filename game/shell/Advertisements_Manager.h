#pragma once
// Shows the long advert when the player claims arcade coins or continues a fortress
// run. Its behaviour sits on one object that survives scene loads; a later copy removes its
// object. For now only the single instance and PlayLongAd.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"

namespace game {

class Advertisements_Manager : public engine::ComponentOf<Advertisements_Manager, engine::Behaviour> {
 public:
  static engine::ObjectId _instance;  // the object of the surviving instance
  static std::string Placement;       // the advert placement shown, "stageclearvideo"

  // Setting "placement": the advert placement (the scene gives "stageclearvideo").
  std::string placement = "stageclearvideo";

  void reflect(engine::FieldVisitor& fields) override;
  void on_create() override;

  // Shows the placement if the advertising service has it ready; never waits for it.
  static void PlayLongAd();

  static void register_statics();
};

}  // namespace game
