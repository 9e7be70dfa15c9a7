/*
 * Copies the scene's placement setting into a static when the instance is kept, so that PlayLongAd
 * can run without an object.
 */
#include "game/shell/Advertisements_Manager.h"

#include "engine/services/ad_service.h"
#include "engine/services/platform_services.h"
#include "engine/static_state.h"
#include "game/common/single_instance.h"
#include "game/common/static_fields.h"

namespace game {

void Advertisements_Manager::reflect(engine::FieldVisitor& fields) { fields.field("placement", placement); }

void Advertisements_Manager::on_create() {
  if (keeps_first_instance(*this, _instance)) Placement = placement;
}

void Advertisements_Manager::PlayLongAd() {
  engine::AdService& ads = engine::PlatformServices::ads();
  // When the placement is not ready the call does nothing, and the caller is not told.
  if (ads.is_ready(Placement)) ads.show(Placement);
}

HEDGEROW_REGISTER_STATICS(Advertisements_Manager, ADVERTISEMENTS_MANAGER_STATICS)

}  // namespace game
