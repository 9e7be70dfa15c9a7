#include "platform/web/browser_settings_store.h"

#include <cstdlib>
#include <optional>

#include <emscripten/emscripten.h>

#include "engine/log.h"
#include "engine/settings/settings_file.h"

namespace {

// Storage can throw on any call (blocked, full): each call says whether it worked.

// clang-format off
// 1 and *text (malloc'd, the caller frees it) when the key holds a value, 0 when it holds
// none, -1 when storage cannot be used.
EM_JS(int, hedgerow_storage_read, (const char* key, char** text), {
  try {
    var value = window.localStorage.getItem(UTF8ToString(key));
    if (value === null) return 0;
    HEAPU32[text >> 2] = allocateUTF8(value);
    return 1;
  } catch (e) {
    return -1;
  }
});

// 1 when the whole value was stored.
EM_JS(int, hedgerow_storage_write, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});

// 1 when the value under from now stands, exactly as it was, under to, and from is empty; the
// value stays where it was otherwise.
EM_JS(int, hedgerow_storage_move, (const char* from, const char* to), {
  try {
    var storage = window.localStorage;
    storage.setItem(UTF8ToString(to), storage.getItem(UTF8ToString(from)));
    storage.removeItem(UTF8ToString(from));
    return 1;
  } catch (e) {
    return 0;
  }
});

// "2025-01-31T23:59:59.000Z", free with free().
EM_JS(char*, hedgerow_utc_stamp, (), { return allocateUTF8(new Date().toISOString()); });

// 1 when key holds no value.
EM_JS(int, hedgerow_storage_free, (const char* key), {
  try {
    return window.localStorage.getItem(UTF8ToString(key)) === null ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
// clang-format on

std::string utc_stamp() {
  char* stamp = hedgerow_utc_stamp();
  std::string text = stamp;
  std::free(stamp);
  return text;
}

// A key that holds nothing yet: <key>.corrupt-<UTC time>, with -2, -3, ... if that is taken.
std::string aside_key() {
  const std::string base = std::string(platform::BrowserSettingsStore::kKey) + ".corrupt-" + utc_stamp();
  std::string key = base;
  for (int copy = 2; !hedgerow_storage_free(key.c_str()); ++copy) key = base + "-" + std::to_string(copy);
  return key;
}

}  // namespace

namespace platform {

BrowserSettingsStore::BrowserSettingsStore() { load(); }

std::int32_t BrowserSettingsStore::get(std::string_view key) const { return engine::settings_value(values_, key); }

void BrowserSettingsStore::set(std::string_view key, std::int32_t value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = value;
  save();
}

void BrowserSettingsStore::load() {
  char* stored = nullptr;
  const int read = hedgerow_storage_read(kKey, &stored);
  if (read < 0) {
    report_write_failure("the browser does not let the page use its storage");
    return;
  }
  if (read == 0) return;
  const std::string text = stored;
  std::free(stored);
  std::string error;
  std::optional<engine::SettingsValues> parsed = engine::parse_settings(text, error);
  if (!parsed) {
    set_aside(error);
    return;
  }
  values_ = std::move(*parsed);
}

void BrowserSettingsStore::set_aside(const std::string& problem) {
  const std::string aside = aside_key();
  std::string outcome;
  if (hedgerow_storage_move(kKey, aside.c_str())) {
    outcome = "moved aside to " + aside + "; playing on from defaults";
  } else {
    // Saving now would replace the only copy of the player's settings: keep it.
    may_write_ = false;
    write_failure_reported_ = true;
    outcome = "they cannot be moved aside; playing on from defaults, in memory only";
  }
  engine::warn("Stored settings " + std::string(kKey) + " are corrupt: " + problem + "; " + outcome);
}

void BrowserSettingsStore::save() {
  if (!may_write_) return;
  if (!hedgerow_storage_write(kKey, engine::format_settings(values_).c_str())) {
    report_write_failure("the browser refused to store them");
  }
}

void BrowserSettingsStore::report_write_failure(const std::string& error) {
  if (write_failure_reported_) return;
  write_failure_reported_ = true;
  engine::warn("Settings cannot be saved (" + error + "); playing on with settings in memory only");
}

}  // namespace platform
