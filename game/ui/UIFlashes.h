#pragma once
// Overlays that go by themselves: each of these removes its scene object a fixed time of game
// time after its start step (frozen while the game is paused). The names keep the lifetimes
// they were first made with; UIFlashes0_45sec lives 0.75 s.
#include "engine/behaviour.h"
#include "engine/world.h"

namespace game {

template <class Flash>
class UIFlashes : public engine::ComponentOf<Flash, engine::Behaviour> {
 public:
  void on_start() override { this->world().remove(this->object(), Flash::kLifetimeSeconds); }
};

class UIFlashes0_45sec : public UIFlashes<UIFlashes0_45sec> {
 public:
  static constexpr float kLifetimeSeconds = 0.75f;
};

class UIFlashes1_3Sec : public UIFlashes<UIFlashes1_3Sec> {
 public:
  static constexpr float kLifetimeSeconds = 1.3f;
};

class UIFlashes2Sec : public UIFlashes<UIFlashes2Sec> {
 public:
  static constexpr float kLifetimeSeconds = 2.0f;
};

class UIFlashes6Sec : public UIFlashes<UIFlashes6Sec> {
 public:
  static constexpr float kLifetimeSeconds = 6.0f;
};

class UIFlashes8Sec : public UIFlashes<UIFlashes8Sec> {
 public:
  static constexpr float kLifetimeSeconds = 8.0f;
};

}  // namespace game
