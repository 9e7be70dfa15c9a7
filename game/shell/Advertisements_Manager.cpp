#include "game/shell/Advertisements_Manager.h"

#include "engine/services/ad_service.h"
#include "engine/services/platform_services.h"
#include "engine/static_state.h"
#include "game/common/single_instance.h"
#include "game/common/static_fields.h"

namespace game {

namespace {
constexpr const char* kLongAdPlacement = "stageclearvideo";
}

engine::ObjectId Advertisements_Manager::_instance;
std::string Advertisements_Manager::Placement = kLongAdPlacement;

void Advertisements_Manager::reflect(engine::FieldVisitor& fields) { fields.field("placement", placement); }

void Advertisements_Manager::on_create() {
  if (keeps_first_instance(*this, _instance)) Placement = placement;
}

void Advertisements_Manager::PlayLongAd() {
  engine::AdService& ads = engine::PlatformServices::ads();
  if (ads.is_ready(Placement)) ads.show(Placement);
}

void Advertisements_Manager::register_statics() {
  engine::StaticState::add(
      "Advertisements_Manager",
      [](engine::FieldVisitor& f) {
        object_field(f, "_instance", _instance);
        f.field("Placement", Placement);
      },
      [] {
        _instance = {};
        Placement = kLongAdPlacement;
      });
}

}  // namespace game
