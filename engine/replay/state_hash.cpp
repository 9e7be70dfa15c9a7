/*
 * Reduces the state of a world to named hashes that can be compared between runs. hash_state first
 * lets the registered statics visit a StaticsHasher, which adds one group per field, then folds
 * each object into the hash of its tag. All values pass through Fnv in a fixed order and byte
 * layout, so changing either changes the hashes and breaks comparison with recordings already
 * made. combined_hash folds the finished groups into one number.
 */
#include "engine/replay/state_hash.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/fields.h"
#include "engine/scene_object.h"
#include "engine/static_state.h"
#include "engine/text/escaped_text.h"
#include "engine/world.h"

namespace engine {

namespace {

// 64-bit FNV-1a: small, and the same on every platform and standard library.
class Fnv {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* at = static_cast<const unsigned char*>(data);
    // The multiplication wraps at 64 bits by design, and each step depends on the one before, so
    // order counts.
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ at[i]) * 0x100000001b3ull;
  }
  Fnv& text(std::string_view text) {
    bytes(text.data(), text.size());
    return whole(static_cast<std::int64_t>(text.size()));  // "ab","c" differs from "a","bc"
  }
  Fnv& whole(std::int64_t number) {
    // Shifting out the lowest byte first gives the same hash whatever the machine's byte order.
    for (int shift = 0; shift < 64; shift += 8) {
      const auto byte = static_cast<unsigned char>(static_cast<std::uint64_t>(number) >> shift);
      bytes(&byte, 1);
    }
    return *this;
  }
  // Thousandths; -0 and +0 alike, and one value each for NaN and the infinities.
  Fnv& number(float value) {
    // The clamp keeps the cast within 64 bits and away from the value used for NaN. For ordinary
    // numbers, 2.0006 becomes 2001.
    constexpr double kLargest = 1.0e15;
    if (std::isnan(value)) return whole(INT64_MIN);
    const double thousandths = std::round(static_cast<double>(value) * 1000.0);
    return whole(static_cast<std::int64_t>(std::fmax(-kLargest, std::fmin(kLargest, thousandths))));
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// One hash per static field.
class StaticsHasher : public FieldVisitor {
 public:
  explicit StaticsHasher(StateHashes& out) : out_(out) {}
  void field(std::string_view name, bool& v) override { put(name, Fnv().whole(v ? 1 : 0)); }
  void field(std::string_view name, int& v) override { put(name, Fnv().whole(v)); }
  void field(std::string_view name, float& v) override { put(name, Fnv().number(v)); }
  void field(std::string_view name, std::string& v) override { put(name, Fnv().text(v)); }
  void field(std::string_view name, glm::vec2& v) override { put(name, numbers(&v.x, 2)); }
  void field(std::string_view name, glm::vec3& v) override { put(name, numbers(&v.x, 3)); }
  void field(std::string_view name, Color& v) override { put(name, numbers(&v.r, 4)); }
  void field(std::string_view name, TemplateRef& v) override { put(name, Fnv().text(v.path)); }

 private:
  static Fnv numbers(const float* values, int count) {
    Fnv hash;
    for (int i = 0; i < count; ++i) hash.number(values[i]);
    return hash;
  }
  // A name visited twice (it should not be) keeps both values.
  void put(std::string_view name, const Fnv& hash) {
    const auto [slot, fresh] = out_.try_emplace("static " + escaped_text(name), hash.value());
    // The multiplication binds before the xor, so the order of the two values matters.
    if (!fresh) slot->second = slot->second * 0x100000001b3ull ^ hash.value();
  }
  StateHashes& out_;
};

// Each name is followed by its length and the rest has a fixed size, so neighbouring objects
// cannot run together.
void hash_object(Fnv& hash, const SceneObject& object) {
  hash.text(object.name());
  hash.whole(object.active_in_hierarchy() ? 1 : 0);
  const WorldPlacement& placement = object.placement();
  for (int axis = 0; axis < 3; ++axis) hash.number(placement.position[axis]);
  for (int part = 0; part < 4; ++part) hash.number(placement.rotation[part]);
  for (int axis = 0; axis < 3; ++axis) hash.number(placement.scale[axis]);
}

}  // namespace

StateHashes hash_state(const World& world) {
  StateHashes groups;
  StaticsHasher statics(groups);
  StaticState::visit_all(statics);
  std::map<std::string_view, Fnv> tags;  // the objects' own tag texts, named once at the end
  world.each_object([&tags](const SceneObject& object) { hash_object(tags[object.tag()], object); });
  // The prefixes keep a tag from colliding with a static of the same name.
  for (auto& [tag, hash] : tags) groups[tag.empty() ? "tag" : "tag " + escaped_text(tag)] = hash.value();
  return groups;
}

std::uint64_t combined_hash(const StateHashes& groups) {
  Fnv hash;
  // The map is walked in name order, so the result does not depend on how the groups were added.
  for (const auto& [name, value] : groups) {
    hash.text(name);
    hash.whole(static_cast<std::int64_t>(value));
  }
  return hash.value();
}

}  // namespace engine
