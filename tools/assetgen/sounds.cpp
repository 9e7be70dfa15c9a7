/*
 * Maps a catalogue look to the generator that makes its samples, supplying fixed parameters and,
 * where the generator takes one, a seed. Several looks share a generator and differ only in what
 * is passed to it, so a change inside explosion or gunshot affects more than one sound.
 */
#include "tools/assetgen/sounds.h"

#include "tools/assetgen/field_sounds.h"
#include "tools/assetgen/gunfire_sounds.h"
#include "tools/assetgen/jingles.h"
#include "tools/assetgen/music.h"

namespace assetgen {

Sound synthesize(SoundLook look) {
  // Each look has its own fixed seed so regeneration is byte-identical.
  const auto seed = static_cast<std::uint32_t>(look) * 977u + 13u;
  // The seed follows the enumerator's numeric value: 0 gives 13 and 1 gives 990. Renumbering
  // SoundLook would therefore hand different seeds to the seeded generators. With no default label
  // here, compilers can warn when a new look has no case.
  switch (look) {
    case SoundLook::reward_chime:
      return reward_chime();
    case SoundLook::health_pickup:
      return health_pickup();
    case SoundLook::power_pickup:
      return power_pickup();
    case SoundLook::orchestra_hit:
      return orchestra_hit();
    case SoundLook::big_explosion:
      return explosion(2.2f, 0.3f, seed);
    case SoundLook::grenade_explosion:
      return explosion(1.4f, 0.8f, seed);
    case SoundLook::grenade_throw:
      return grenade_throw(seed);
    case SoundLook::bullet_hit:
      return bullet_hit(seed);
    case SoundLook::clip_ping:
      return clip_ping();
    case SoundLook::reload:
      return reload(seed);
    case SoundLook::enemy_rifle:
      // Enemy rifle fire uses the far variant, while both player weapons use the near one.
      return gunshot(Distance::far, 0.7f, seed);
    case SoundLook::enemy_machine_gun:
      return machine_gun_burst(4, 0.085f, seed);
    case SoundLook::enemy_cannon:
      return cannon_shot(seed);
    case SoundLook::hit_confirm:
      return hit_confirm();
    case SoundLook::ready_chime:
      return ready_chime();
    case SoundLook::player_hit:
      return player_hit(seed);
    case SoundLook::player_rifle:
      return gunshot(Distance::near, 1.0f, seed);
    case SoundLook::player_machine_gun:
      return gunshot(Distance::near, 0.2f, seed);
    case SoundLook::victory:
      return victory();
    case SoundLook::alarm:
      return alarm();
    case SoundLook::war_drums:
      return war_drums();
    case SoundLook::plane_take_off:
      return plane_take_off();
    case SoundLook::fanfare:
      return fanfare();
    case SoundLook::arcade_music:
      return arcade_music();
    case SoundLook::fortress_music:
      return fortress_music();
    case SoundLook::spring_music:
      return spring_music();
    case SoundLook::autumn_music:
      return autumn_music();
    case SoundLook::winter_music:
      return winter_music();
    case SoundLook::desert_music:
      return desert_music();
    case SoundLook::speech:
      // Speech needs a text and a pitch, which a look does not carry, so this case yields no
      // samples.
      return {};
  }
  // Reached only when look holds a value that matches none of the cases.
  return {};
}

}  // namespace assetgen
