/*
 * Settings live in a map in memory; reads are answered from it, and a change rewrites the whole
 * file. The constructor creates the folder, takes its lock and only then loads, because the lock
 * decides may_write_, which move_aside checks before it touches a bad file. Changes pass through
 * save to write_file, and a failed write leaves the new values in memory.
 */
#include "platform/posix/file_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/log.h"
#include "engine/settings/settings_file.h"
#include "platform/posix/write_all.h"

namespace platform {
namespace {

// A settings file this large was not written by the game; reading it whole would only waste memory.
constexpr off_t kLargestFile = 1 << 20;

// Reads errno, so it has to be called before anything else can change it.
std::string failed(const std::string& action, const std::string& file) {
  return "cannot " + action + " " + file + ": " + std::strerror(errno);
}

std::string unreadable() { return std::string("cannot be read: ") + std::strerror(errno); }

// lstat does not follow links, so a dangling link also counts as a taken name.
bool exists(const std::string& file) {
  struct stat info {};
  return lstat(file.c_str(), &info) == 0;
}

// settings.json.corrupt-20250131T235959Z, with -2, -3, ... if that name is taken.
std::string aside_name(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  // rename silently replaces its target, so a second bad file within the same second needs a name
  // of its own.
  for (int copy = 2; exists(name); ++copy) name = base + "-" + std::to_string(copy);
  return name;
}

bool read_all(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    // One read may return less than was asked for, so the loop runs until 0 marks the end. An
    // interrupted read is tried again.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

// The whole file; none when it does not exist; error set when it cannot be read.
std::optional<std::string> read_file(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a FIFO must not stall the game
  if (fd < 0) {
    // A missing file leaves error empty, which is how load tells a first start from a failure.
    // error must therefore be empty on entry.
    if (errno != ENOENT) error = unreadable();
    return std::nullopt;
  }
  std::string text;
  struct stat info {};
  // Checks the open descriptor rather than the path, so it is the very file about to be read. A
  // file of exactly 1048576 bytes still passes.
  if (fstat(fd, &info) != 0) {
    error = unreadable();
  } else if (!S_ISREG(info.st_mode)) {
    error = "is not a regular file";
  } else if (info.st_size > kLargestFile) {
    error = "is larger than 1 MiB";
  } else if (!read_all(fd, text)) {
    error = unreadable();
  }
  // The error text is already built, as close may change errno.
  close(fd);
  if (!error.empty()) return std::nullopt;
  return text;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL): the
// rename is then as durable as they allow.
bool sync_folder(const std::string& folder, std::string& error) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = failed("open the folder", folder);
    return false;
  }
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  if (!synced) error = failed("sync the folder", folder);
  close(fd);
  return synced;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string data_dir)
    : folder_(data_dir.empty() ? "." : std::move(data_dir)), path_(folder_ + "/settings.json") {
  std::error_code failure;
  std::filesystem::create_directories(folder_, failure);
  if (failure) {
    // Leaves with no lock and no values, but may_write_ stays true, so later changes still try to
    // save.
    report_write_failure("cannot create the data folder " + folder_ + ": " + failure.message());
    return;
  }
  take_folder();
  load();
}

void FileSettingsStore::take_folder() {
  lock_ = std::make_unique<DataFolderLock>(folder_);
  // Only this outcome bars writing; a file system without locks goes on to save as usual.
  if (lock_->outcome() == DataFolderLock::Outcome::TakenByAnother) {
    may_write_ = false;
    write_failure_reported_ = true;
    engine::warn("Data folder " + folder_ + " is in use by another Hedgerow; playing on without saving");
    return;
  }
  remove_temporary_files();
}

// Left by writes that were killed; no other process writes here while this one holds the folder.
void FileSettingsStore::remove_temporary_files() const {
  // Matches settings.json.tmp-Ab12Cd but neither settings.json itself nor the copies set aside as
  // settings.json.corrupt-.
  const std::string prefix = std::filesystem::path(path_).filename().string() + ".tmp";
  std::error_code failure;
  // If the folder cannot be listed, the iterator is already at its end and nothing is removed.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, failure)) {
    const std::string name = entry.path().filename().string();
    std::error_code ignored;
    if (name.rfind(prefix, 0) == 0 && entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
  }
}

std::int32_t FileSettingsStore::get(std::string_view key) const { return engine::settings_value(values_, key); }

void FileSettingsStore::set(std::string_view key, std::int32_t value) {
  const auto found = values_.find(key);
  // Storing the same value again costs no write or sync; a key not yet stored is saved whatever
  // its value.
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = value;
  save();
}

void FileSettingsStore::replace_all(engine::SettingsValues values) {
  values_ = std::move(values);
  save();
}

void FileSettingsStore::load() {
  std::string error;
  const std::optional<std::string> text = read_file(path_, error);
  if (!error.empty()) {
    move_aside(error);
    return;
  }
  // No file yet: the map stays empty, and nothing is written until a setting changes.
  if (!text) return;
  std::optional<engine::SettingsValues> parsed = engine::parse_settings(*text, error);
  if (!parsed) {
    move_aside("is corrupt: " + error);
    return;
  }
  // Assigned only after the whole text has parsed, so a corrupt file leaves no half-read settings
  // behind.
  values_ = std::move(*parsed);
}

void FileSettingsStore::move_aside(const std::string& problem) {
  if (!may_write_) {  // the file is another process's to move
    engine::warn("Settings file " + path_ + " " + problem + "; playing on from defaults");
    return;
  }
  const std::string aside = aside_name(path_);
  std::string outcome;
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    outcome = "moved aside to " + aside + "; playing on from defaults";
  } else {
    // Saving now would replace the only copy of the player's file: keep it and play in memory.
    may_write_ = false;
    // The warning below already says that play is in memory only.
    write_failure_reported_ = true;
    outcome = failed("move it aside to", aside) + "; playing on from defaults, in memory only";
  }
  engine::warn("Settings file " + path_ + " " + problem + "; " + outcome);
}

void FileSettingsStore::save() {
  if (!may_write_) return;
  std::string error;
  if (!write_file(error)) report_write_failure(error);
}

bool FileSettingsStore::write_file(std::string& error) const {
  // The file is made in the same folder because rename is atomic only within one file system.
  // mkostemp replaces the X's in place, so this string then holds the real name.
  std::string temporary = path_ + ".tmp-XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = failed("create", temporary);
    return false;
  }
  // mkostemp creates the file readable by its owner alone.
  bool written = fchmod(fd, 0644) == 0;  // as readable as a file the player made
  if (!written) error = failed("set the permissions of", temporary);
  // From here each step runs only if those before it succeeded, so error keeps the first cause.
  written = written && write_all(fd, engine::format_settings(values_));
  if (!written && error.empty()) error = failed("write", temporary);
  // The contents must reach the disk before the rename does, or a power cut could leave
  // settings.json pointing at an incomplete file.
  if (written && fsync(fd) != 0) {
    error = failed("sync", temporary);
    written = false;
  }
  // The descriptor is closed in every case, but a failure here counts only if nothing failed
  // earlier.
  if (close(fd) != 0 && written) {
    error = failed("close", temporary);
    written = false;
  }
  if (written && std::rename(temporary.c_str(), path_.c_str()) != 0) {
    error = failed("rename " + temporary + " to", path_);
    written = false;
  }
  if (!written) {
    unlink(temporary.c_str());
    return false;
  }
  // The new file is already in place here, so a failure means only that the rename may not outlast
  // a power cut.
  return sync_folder(folder_, error);
}

void FileSettingsStore::report_write_failure(const std::string& error) {
  // The flag is never reset, so a store warns at most once, even if writes succeed in between.
  if (write_failure_reported_) return;
  write_failure_reported_ = true;
  engine::warn("Settings cannot be saved (" + error + "); playing on with settings in memory only");
}

}  // namespace platform
