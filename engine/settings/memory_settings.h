#pragma once
// Stored settings that live only as long as the process: the stand-in for tests and for a
// platform without storage.
#include "engine/settings/settings_values.h"
#include "engine/settings/stored_settings.h"

namespace engine {

class MemorySettings final : public StoredSettings {
 public:
  std::int32_t get(std::string_view key) const override { return settings_value(values_, key); }
  void set(std::string_view key, std::int32_t value) override { values_[std::string(key)] = value; }
  const SettingsValues& values() const { return values_; }

 private:
  SettingsValues values_;
};

}  // namespace engine
