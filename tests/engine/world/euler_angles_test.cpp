// Euler angles to a rotation and back skip the trigonometry where its answer is known exactly;
// every float must still be the one the plain library formulas give, signed zeros included,
// since recorded runs replay by those bits.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/same_bits.h"
#include "engine/scene_object.h"

namespace {

float plain_wrap(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
  return wrapped;
}

glm::quat plain_quat_from_euler(const glm::vec3& euler_degrees) {
  const glm::vec3 r = glm::radians(euler_degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 plain_euler_from_quat(const glm::quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sin_x = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sin_x);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sin_x) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {plain_wrap(glm::degrees(x)), plain_wrap(glm::degrees(y)), plain_wrap(glm::degrees(z))};
}

// Bit for bit, but a NaN matches any NaN: which NaN an operation gives is not fixed everywhere
// (WebAssembly leaves its sign and payload open), and a NaN turn is no turn anyway.
template <typename Floats>
bool same_floats(const Floats& first, const Floats& second) {
  for (typename Floats::length_type i = 0; i < Floats::length(); ++i) {
    const bool both_nan = std::isnan(first[i]) && std::isnan(second[i]);
    if (!both_nan && !engine::same_bits(first[i], second[i])) return false;
  }
  return true;
}

// Angles as the game sets them: mostly a turn about one axis with the others zero (of either
// sign), whole and half turns, the poles, and anything at all.
class AngleSource {
 public:
  float next() {
    switch (kind_(random_)) {
      case 0:
        return 0.0f;
      case 1:
        return -0.0f;
      case 2:
        return kSpecial[special_(random_)];
      case 3:
        return wide_(random_);
      default:
        return narrow_(random_);
    }
  }
  glm::vec3 euler() {
    const float yaw = next();
    if (kind_(random_) < 3) return {0.0f, yaw, 0.0f};
    return {next(), yaw, next()};
  }

 private:
  static constexpr float kSpecial[] = {90.0f,
                                       -90.0f,
                                       180.0f,
                                       -180.0f,
                                       270.0f,
                                       360.0f,
                                       -360.0f,
                                       720.0f,
                                       1e-30f,
                                       -1e-42f,
                                       std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
  std::mt19937 random_{20261225};
  std::uniform_int_distribution<int> kind_{0, 5};
  std::uniform_int_distribution<int> special_{0, 11};
  std::uniform_real_distribution<float> wide_{-100000.0f, 100000.0f};
  std::uniform_real_distribution<float> narrow_{-400.0f, 400.0f};
};

TEST(EulerAnglesTest, TurnsComeOutBitForBitAsThePlainFormulasGiveThem) {
  AngleSource angles;
  for (int i = 0; i < 400000; ++i) {
    const glm::vec3 euler = angles.euler();
    const glm::quat turn = engine::quat_from_euler(euler);
    ASSERT_TRUE(same_floats(turn, plain_quat_from_euler(euler)))
        << "euler " << euler.x << ", " << euler.y << ", " << euler.z;
  }
}

TEST(EulerAnglesTest, AnglesComeBackBitForBitAsThePlainFormulasGiveThem) {
  AngleSource angles;
  std::mt19937 random(17);
  std::uniform_real_distribution<float> part(-1.0f, 1.0f);
  for (int i = 0; i < 400000; ++i) {
    // A child's turn under a parent's, as set_rotation works it out, a turn straight from
    // angles, and any quaternion at all (not of unit length).
    const glm::quat parent = engine::quat_from_euler(angles.euler());
    const glm::quat own = engine::quat_from_euler(angles.euler());
    const glm::quat any(part(random), part(random), part(random), part(random));
    for (const glm::quat& rotation : {glm::inverse(parent) * own, own, any}) {
      ASSERT_TRUE(same_floats(engine::euler_from_quat(rotation), plain_euler_from_quat(rotation)))
          << "quat " << rotation.w << ", " << rotation.x << ", " << rotation.y << ", " << rotation.z;
    }
  }
}

TEST(EulerAnglesTest, ZeroTurnsKeepTheirSignsAndWholeTurnsWrap) {
  const std::vector<glm::vec3> cases = {{0.0f, -0.0f, 0.0f},   {-0.0f, 90.0f, -0.0f},    {0.0f, 360.0f, 0.0f},
                                        {0.0f, -360.0f, 0.0f}, {0.0f, 359.99997f, 0.0f}, {-0.0f, -0.0f, -0.0f}};
  for (const glm::vec3& euler : cases) {
    const glm::quat turn = engine::quat_from_euler(euler);
    EXPECT_TRUE(same_floats(turn, plain_quat_from_euler(euler))) << euler.y;
    EXPECT_TRUE(same_floats(engine::euler_from_quat(turn), plain_euler_from_quat(turn))) << euler.y;
  }
}

}  // namespace
