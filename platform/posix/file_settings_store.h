#pragma once
// Stored settings kept in <data-dir>/settings.json, for the headless and desktop builds.
//
// Every change is written at once, atomically and durably: the whole file goes to a temporary
// file of its own (settings.json.tmp-XXXXXX) in the same folder, is flushed and synced, is
// renamed over settings.json, and the folder is synced. A kill at any instant leaves the old
// file or the new one; the temporary files of killed writes are removed at the next start.
//
// One game process writes a folder (see DataFolderLock): a store that finds the folder in use
// by another says so in one log line, reads the settings and plays on with them in memory,
// never writing or moving anything there.
//
// A file that cannot be read or parsed is renamed aside to settings.json.corrupt-<UTC time>
// (never deleted), reported in one log line, and play goes on from defaults. When the data
// folder cannot be created or written, one log line says so and play goes on in memory; later
// writes still try, silently.
#include <memory>
#include <string>

#include "engine/settings/settings_values.h"
#include "engine/settings/stored_settings.h"
#include "platform/posix/data_folder_lock.h"

namespace platform {

class FileSettingsStore final : public engine::StoredSettings {
 public:
  // Creates the folder if missing and reads the file if there is one.
  explicit FileSettingsStore(std::string data_dir);

  std::int32_t get(std::string_view key) const override;
  void set(std::string_view key, std::int32_t value) override;

  const std::string& path() const { return path_; }
  // Everything stored now; and replacing it whole, saved at once (a replay puts back the
  // settings its recorded run started from).
  const engine::SettingsValues& values() const { return values_; }
  void replace_all(engine::SettingsValues values);

 private:
  void take_folder();
  void remove_temporary_files() const;
  void load();
  void move_aside(const std::string& problem);
  void save();
  bool write_file(std::string& error) const;
  void report_write_failure(const std::string& error);

  std::string folder_;
  std::string path_;
  std::unique_ptr<DataFolderLock> lock_;
  engine::SettingsValues values_;
  // false while another process holds the folder, or an unreadable file could not be moved aside
  bool may_write_ = true;
  bool write_failure_reported_ = false;
};

}  // namespace platform
