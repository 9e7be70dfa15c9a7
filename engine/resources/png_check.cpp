/*
 * Walks the chunks of a PNG held in memory and stops at the first thing wrong. check_png keeps the
 * position and what it has seen so far (header, palette, start of the image data), because whether
 * a chunk is acceptable depends on those before it. Each chunk's checksum is compared before its
 * content is used, and nothing is decompressed: only the first two bytes of the image data are
 * interpreted.
 */
#include "engine/resources/png_check.h"

#include <array>
#include <climits>
#include <cstdint>

namespace engine {
namespace {

// Eight bytes with no zero among them, so the view made from the literal has its full length.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// The largest side the decoder takes.
constexpr std::uint32_t kMostPixelsAcross = 1u << 24;

// CRC-32 (the zlib one PNG uses), sixteen bytes a step: table k gives the CRC of a byte followed
// by k zero bytes, so sixteen lookups fold a whole step in. The start-up check runs it over
// every PNG, and sixteen independent lookups a step keep the processor busier than eight.
constexpr std::size_t kCrcStep = 16;
constexpr std::array<std::array<std::uint32_t, 256>, kCrcStep> kCrcTables = [] {
  std::array<std::array<std::uint32_t, 256>, kCrcStep> tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // One shift for each bit of the byte, lowest bit first, with the polynomial in its
    // bit-reversed form to match.
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (std::size_t k = 1; k < kCrcStep; ++k) {
    for (std::size_t n = 0; n < 256; ++n) {
      const std::uint32_t previous = tables[k - 1][n];
      // Feeds one more zero byte through the CRC of the table before; this is the tail step of
      // crc32 with a zero as input.
      tables[k][n] = tables[0][previous & 0xFFu] ^ (previous >> 8);
    }
  }
  return tables;
}();

std::uint32_t crc32(std::string_view bytes) {
  const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto& t = kCrcTables;
  std::size_t left = bytes.size();
  std::uint32_t c = 0xFFFFFFFFu;
  for (; left >= kCrcStep; left -= kCrcStep, at += kCrcStep) {
    // The running CRC is four bytes wide, so it mixes with the first four bytes only. They are put
    // together lowest first by shifts, which gives the same value on any byte order.
    const std::uint32_t low = c ^ (static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                                   static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24);
    // The first byte of a step has fifteen more behind it and so uses table 15; the last has none
    // and uses table 0.
    c = t[15][low & 0xFFu] ^ t[14][(low >> 8) & 0xFFu] ^ t[13][(low >> 16) & 0xFFu] ^ t[12][low >> 24] ^ t[11][at[4]] ^
        t[10][at[5]] ^ t[9][at[6]] ^ t[8][at[7]] ^ t[7][at[8]] ^ t[6][at[9]] ^ t[5][at[10]] ^ t[4][at[11]] ^
        t[3][at[12]] ^ t[2][at[13]] ^ t[1][at[14]] ^ t[0][at[15]];
  }
  // The remaining bytes, fifteen at most, go one at a time.
  for (; left > 0; --left, ++at) c = t[0][(c ^ *at) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The caller makes sure that four bytes exist from at. The casts through unsigned char keep bytes
// from 0x80 up from being sign-extended over the others.
std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

bool valid_depth(unsigned color_type, unsigned bit_depth) {
  switch (color_type) {
    case 0:  // grey
      return bit_depth == 1 || bit_depth == 2 || bit_depth == 4 || bit_depth == 8 || bit_depth == 16;
    case 3:  // palette
      return bit_depth == 1 || bit_depth == 2 || bit_depth == 4 || bit_depth == 8;
    case 2:  // RGB
    case 4:  // grey and alpha
    case 6:  // RGBA
      return bit_depth == 8 || bit_depth == 16;
    default:
      return false;
  }
}

bool fail(std::string& error, const std::string& why) {
  error = "not a readable PNG image (" + why + ")";
  return false;
}

// The header's fields: size, then bit depth, colour type, compression, filter and interlace.
bool check_header(std::string_view data, PngSize& size, unsigned& color_type, std::string& error) {
  // Comes first because the checks below index up to data[12].
  if (data.size() != 13) return fail(error, "bad IHDR length");
  const std::uint32_t width = big_endian(data, 0);
  const std::uint32_t height = big_endian(data, 4);
  // The pixel count is multiplied in 64 bits and must fit an int at four bytes a pixel: a square
  // of 23170 needs 2147395600 bytes and passes, one of 23171 needs 2147580964 and fails.
  if (width == 0 || height == 0 || width > kMostPixelsAcross || height > kMostPixelsAcross ||
      static_cast<std::uint64_t>(width) * height * 4 > INT_MAX) {
    return fail(error, "bad size");
  }
  const auto bit_depth = static_cast<unsigned char>(data[8]);
  color_type = static_cast<unsigned char>(data[9]);
  if (!valid_depth(color_type, bit_depth)) return fail(error, "bad bit depth or colour type");
  if (data[10] != 0 || data[11] != 0 || static_cast<unsigned char>(data[12]) > 1) {
    return fail(error, "bad compression, filter or interlace method");
  }
  // Filled as soon as the header passes, so a later bad chunk can still make check_png return
  // false with size already set.
  size = {static_cast<int>(width), static_cast<int>(height)};
  return true;
}

}  // namespace

bool check_png(std::string_view bytes, PngSize& size, std::string& error) {
  if (bytes.substr(0, kSignature.size()) != kSignature) return fail(error, "no PNG signature");
  std::size_t at = kSignature.size();
  unsigned color_type = 0;
  bool header = false;
  bool palette = false;
  std::string zlib_head;  // the first two bytes of the image data
  for (;;) {
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each. at never
    // passes the end, so the subtraction cannot wrap.
    if (bytes.size() - at < 12) return fail(error, "the file ends inside a chunk");
    const std::uint32_t length = big_endian(bytes, at);
    // Compared with what is left, not added to at, so a huge length cannot overflow.
    if (length > bytes.size() - at - 12) return fail(error, "the file ends inside a chunk");
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    // The checksum covers the type and the data but not the length field.
    if (crc32(bytes.substr(at + 4, 4 + length)) != big_endian(bytes, at + 8 + length)) {
      return fail(error, "the " + std::string(type) + " chunk is damaged");
    }
    at += 12 + length;
    if (!header && type != "IHDR") return fail(error, "first chunk is not IHDR");
    if (type == "IHDR") {
      if (header) return fail(error, "two IHDR chunks");
      if (!check_header(data, size, color_type, error)) return false;
      header = true;
    } else if (type == "PLTE") {
      // Three bytes an entry, from 1 to 256 entries.
      palette = length > 0 && length % 3 == 0 && length <= 256 * 3;
      if (!palette) return fail(error, "bad PLTE length");
    } else if (type == "IDAT") {
      if (color_type == 3 && !palette) return fail(error, "no palette before the image data");
      // Image data may be split anywhere, even after its first byte, so each chunk adds only what
      // is still lacking of the two bytes.
      zlib_head.append(data.substr(0, 2 - zlib_head.size()));
    } else if (type == "IEND") {
      break;
    } else if ((static_cast<unsigned char>(type[0]) & 0x20u) == 0) {
      return fail(error, std::string(type) + " PNG chunk not known");  // a critical chunk we cannot read
    }
  }
  if (zlib_head.size() < 2) return fail(error, "no image data");
  const auto cmf = static_cast<unsigned char>(zlib_head[0]);
  const auto flg = static_cast<unsigned char>(zlib_head[1]);
  // Requires deflate, a window of at most 32 KB, a header divisible by 31 and no preset
  // dictionary. For 0x78 0x9C, 120 * 256 + 156 = 30876 = 31 * 996, which passes.
  if ((cmf & 0x0Fu) != 8 || (cmf >> 4) > 7 || (cmf * 256u + flg) % 31u != 0 || (flg & 0x20u) != 0) {
    return fail(error, "bad zlib header");
  }
  return true;
}

}  // namespace engine
