#include "game/resources/AUD_Manager.h"

#include "engine/placeholder.h"
#include "engine/static_state.h"
#include "game/common/static_fields.h"

namespace game {

void AUD_Manager::PlayStageSound(std::string_view clipString, engine::ObjectId Speaker, float PitchMin, float PitchMax,
                                 float PanMin, float PanMax) {
  (void)clipString, (void)Speaker, (void)PitchMin, (void)PitchMax, (void)PanMin, (void)PanMax;
  HEDGEROW_PLACEHOLDER("AUD_Manager::PlayStageSound");
}

void AUD_Manager::BackgroundMusic_DownsToHalf() { HEDGEROW_PLACEHOLDER("AUD_Manager::BackgroundMusic_DownsToHalf"); }

void AUD_Manager::BackgroundMusic_UpsToFull() { HEDGEROW_PLACEHOLDER("AUD_Manager::BackgroundMusic_UpsToFull"); }

HEDGEROW_REGISTER_STATICS(AUD_Manager, AUD_MANAGER_STATICS)

}  // namespace game
