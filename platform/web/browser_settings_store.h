#pragma once
// Stored settings kept in the browser's localStorage, under "hedgerow.settings", as the same
// JSON text the desktop keeps in settings.json, with the same guarantees:
//
// - Every change writes the whole text with one setItem, which the browser performs whole or
//   not at all: a reload sees the old settings or the new ones, never a mix. When the write is
//   refused (storage full), one log line says so and play goes on with the settings in memory;
//   later writes still try, silently.
// - A value that does not parse is moved aside to "hedgerow.settings.corrupt-<UTC time>"
//   (never deleted), reported in one log line, and play goes on from defaults. If it cannot
//   be moved aside it is left where it is and play goes on in memory only.
// - Where the page may not use storage at all (blocked by the player, some private windows),
//   one log line says so and play goes on in memory.
#include <string>

#include "engine/settings/settings_values.h"
#include "engine/settings/stored_settings.h"

namespace platform {

class BrowserSettingsStore final : public engine::StoredSettings {
 public:
  static constexpr const char* kKey = "hedgerow.settings";

  // Reads the stored text, if there is one.
  BrowserSettingsStore();

  std::int32_t get(std::string_view key) const override;
  void set(std::string_view key, std::int32_t value) override;

 private:
  void load();
  void set_aside(const std::string& problem);
  void save();
  void report_write_failure(const std::string& error);

  engine::SettingsValues values_;
  bool may_write_ = true;  // false while an unreadable value could not be copied aside
  bool write_failure_reported_ = false;
};

}  // namespace platform
