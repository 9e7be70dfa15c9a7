#include "engine/resources/json_quick_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/json_text.h"

namespace engine {
namespace {

using nlohmann::json;

// Whole numbers of up to this many digits cannot overflow 64 bits while they are summed.
constexpr int kSafeDigits = 18;
// Decimals whose digits fit a double's 53 bits exactly and whose scale is a power of ten a
// double holds exactly come out of one division correctly rounded, as strtod's do.
constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
constexpr int kExactPowersOfTen = 22;
constexpr double kPowersOfTen[kExactPowersOfTen + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::size_t kUsualArrayLength = 4;
// Longer numbers are left to the library.
constexpr std::size_t kLongestNumber = 63;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

class QuickReader {
 public:
  explicit QuickReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool whole(json& out) {
    skip_space();
    if (!value(out)) return false;
    skip_space();
    return at_ == end_;
  }

 private:
  void skip_space() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool take(char c) {
    skip_space();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  bool value(json& out) {
    if (at_ == end_) return false;
    switch (*at_) {
      case '{':
      case '[': {
        if (depth_ == kMaxJsonDepth) return false;
        ++depth_;
        const bool read = *at_ == '{' ? object(out) : array(out);
        --depth_;
        return read;
      }
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        return word("true");
      case 'f':
        out = false;
        return word("false");
      case 'n':
        out = nullptr;
        return word("null");
      default:
        return number(out);
    }
  }

  bool word(std::string_view expected) {
    if (static_cast<std::size_t>(end_ - at_) < expected.size() || std::string_view(at_, expected.size()) != expected) {
      return false;
    }
    at_ += expected.size();
    return true;
  }

  bool object(json& out) {
    ++at_;  // '{'
    out = json::object();
    auto& fields = out.get_ref<json::object_t&>();
    if (take('}')) return true;
    std::string key;
    do {
      skip_space();
      key.clear();
      if (at_ == end_ || *at_ != '"' || !string(key) || !take(':')) return false;
      skip_space();
      if (!value(fields[std::move(key)])) return false;  // a repeated key: the last value stays
    } while (take(','));
    return take('}');
  }

  bool array(json& out) {
    ++at_;  // '['
    out = json::array();
    auto& items = out.get_ref<json::array_t&>();
    if (take(']')) return true;
    // Most arrays in the data are positions, turns, scales and colours: room for four at once
    // spares growing one by one.
    items.reserve(kUsualArrayLength);
    do {
      skip_space();
      if (!value(items.emplace_back())) return false;
    } while (take(','));
    return take(']');
  }

  // A string from its opening quote; plain runs are appended whole.
  bool string(std::string& out) {
    ++at_;  // '"'
    for (;;) {
      const char* run = at_;
      while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20 &&
             static_cast<unsigned char>(*at_) < 0x80) {
        ++at_;
      }
      out.append(run, static_cast<std::size_t>(at_ - run));
      if (at_ == end_) return false;
      if (*at_ == '"') {
        ++at_;
        return true;
      }
      if (*at_ != '\\' || end_ - at_ < 2) return false;  // a control byte or one beyond ASCII
      const char escaped = at_[1];
      at_ += 2;
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          out += escaped;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        default:
          return false;  // \u and anything unknown
      }
    }
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, typed as the library types it: negative
  // whole numbers signed, others unsigned, the rest double.
  bool number(json& out) {
    const char* start = at_;
    const bool negative = at_ != end_ && *at_ == '-';
    if (negative) ++at_;
    std::uint64_t digits = 0;  // the first kSafeDigits of them; more send the number to exact_or_long
    int digit_count = 0;
    int scale = 0;  // the power of ten the digits are multiplied by
    const auto add_digit = [&digits, &digit_count](char c) {
      if (++digit_count <= kSafeDigits) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    };
    if (at_ == end_ || !is_digit(*at_)) return false;
    if (*at_ == '0') {
      ++at_;
    } else {
      for (; at_ != end_ && is_digit(*at_); ++at_) add_digit(*at_);
    }
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
      whole = false;
      ++at_;
      if (at_ == end_ || !is_digit(*at_)) return false;
      for (; at_ != end_ && is_digit(*at_); ++at_, --scale) add_digit(*at_);
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      whole = false;
      ++at_;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (at_ == end_ || !is_digit(*at_)) return false;
      while (at_ != end_ && is_digit(*at_)) ++at_;
      return exact_or_long(start, out);  // exponents are rare in the data: strtod reads them
    }
    if (digit_count > kSafeDigits) return exact_or_long(start, out);
    if (whole) {
      if (negative) {
        out = -static_cast<json::number_integer_t>(digits);
      } else {
        out = static_cast<json::number_unsigned_t>(digits);
      }
      return true;
    }
    if (digits >= kExactMantissa || -scale > kExactPowersOfTen) return exact_or_long(start, out);
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[-scale];
    out = negative ? -magnitude : magnitude;
    return true;
  }

  // The number from start to here read as the library reads it, through strtoll, strtoull or
  // strtod; false for one the library would refuse (out of a double's range) or too long.
  bool exact_or_long(const char* start, json& out) const {
    const auto length = static_cast<std::size_t>(at_ - start);
    if (length > kLongestNumber) return false;
    char token[kLongestNumber + 1];
    std::memcpy(token, start, length);
    token[length] = '\0';
    const bool whole = std::strpbrk(token, ".eE") == nullptr;
    char* stop = nullptr;
    errno = 0;
    if (whole && token[0] == '-') {
      const long long value = std::strtoll(token, &stop, 10);
      if (errno == 0) {
        out = static_cast<json::number_integer_t>(value);
        return true;
      }
    } else if (whole) {
      const unsigned long long value = std::strtoull(token, &stop, 10);
      if (errno == 0) {
        out = static_cast<json::number_unsigned_t>(value);
        return true;
      }
    }
    const double value = std::strtod(token, &stop);
    // Not read whole: strtod follows the locale's decimal point, which the library allows for.
    if (stop != token + length || !std::isfinite(value)) return false;
    out = value;
    return true;
  }

  const char* at_;
  const char* end_;
  int depth_ = 0;  // objects and arrays open around the value being read
};

}  // namespace

bool read_json_quickly(std::string_view text, nlohmann::json& out) { return QuickReader(text).whole(out); }

}  // namespace engine
