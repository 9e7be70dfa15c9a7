/*
 * Checks the readers that turn PNG, WAV and animation bytes into engine data, and the lighter
 * start-up checks that accept or refuse the same files without decoding them. PNG bytes come from
 * fixture files or from headers spelled out in the tests, while most WAV bytes are put together by
 * small helpers that can also build faulty files. Faulty input goes through tables of cases that
 * pair it with the error expected. The tests of decoded pixels and samples go one step further:
 * they fill in a texture or clip as it was noted earlier and see whether its file still matches,
 * with a captured log showing any warning.
 */
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/animation_reader.h"
#include "engine/resources/png_check.h"
#include "engine/resources/png_reader.h"
#include "engine/resources/wav_reader.h"
#include "resources_test_support.h"

namespace {

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened gives an empty string, so a missing fixture shows up as a failure of the reader
// under test.
std::string file_bytes(const std::string& relative) {
  std::ifstream file(resources_test::fixture_root() + "/" + relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// WAV numbers are stored lowest byte first: 8000 is 0x1f40 and becomes 40 1f 00 00.
std::string u32(std::uint32_t v) {
  return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
          static_cast<char>(v >> 24)};
}
std::string u16(std::uint16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }

// The size written is the caller's claim and need not match the body, which is how the truncated
// files are made. No padding is added here.
std::string chunk(const std::string& id, const std::string& body, std::uint32_t claimed_size) {
  return id + u32(claimed_size) + body;
}
std::string chunk(const std::string& id, const std::string& body) {
  // RIFF chunks start at even offsets, so an odd body gets one zero byte that the size does not
  // count: "odd" is written with size 3 but takes 4 bytes.
  return chunk(id, body, static_cast<std::uint32_t>(body.size())) + (body.size() % 2 ? std::string(1, '\0') : "");
}
std::string fmt(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  // The bytes of one frame, a sample for each channel: 2 channels of 16 bits give 4. The rate
  // times this is the bytes per second, which the format also stores.
  const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
  return chunk("fmt ", u16(encoding) + u16(channels) + u32(rate) + u32(rate * block) + u16(block) + u16(bits));
}
std::string riff(const std::string& chunks) {
  // The RIFF size leaves out the first 8 bytes, the "RIFF" mark and the size itself; the 4 added
  // stands for "WAVE".
  return "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// One logged line holding warning, or none when warning is null.
void expect_warning(const CapturedLog& log, const char* warning, const char* name) {
  // Null asks for silence, so an unexpected warning fails the case as well.
  if (!warning) {
    EXPECT_TRUE(log.lines.empty()) << name;
    return;
  }
  // Stops before lines[0] is read from an empty log. It leaves this helper only, so the caller's
  // loop goes on to its next case.
  ASSERT_EQ(log.lines.size(), 1u) << name;
  // The message holds the full path, which depends on where the fixtures lie, so only its end from
  // the file name on is looked for.
  EXPECT_NE(log.lines[0].find(warning), std::string::npos) << name << ": " << log.lines[0];
}

// textures/Checker.png, 2 x 2, rows from the top: red, green / blue, half-transparent white.
const std::vector<std::uint8_t> kCheckerRgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

TEST(PngReader, DecodesToRgbaRowsFromTheTop) {
  engine::Texture texture;
  std::string error;
  ASSERT_TRUE(engine::read_png(file_bytes("textures/Checker.png"), texture, error)) << error;
  EXPECT_EQ(texture.width, 2);
  EXPECT_EQ(texture.height, 2);
  EXPECT_EQ(texture.pixels, kCheckerRgba);
}

// What a renderer uploads: the PNG file read again and decoded, or pixels made in code as they
// are; nothing when they would not fill the texture's size, or when the file no longer holds
// that picture.
TEST(DecodedPixels, ComeFromThePngFileOrTheTexturesOwnPixelsWhenTheyFillIt) {
  const std::string checker = resources_test::fixture_root() + "/textures/Checker.png";
  // A 2 x 2 RGBA picture needs 2 * 2 * 4 = 16 bytes, and this has 15.
  const std::vector<std::uint8_t> short_by_one(kCheckerRgba.begin(), kCheckerRgba.end() - 1);
  struct Case {
    const char* name;
    int width, height;
    std::vector<std::uint8_t> pixels;
    std::string file;
    std::vector<std::uint8_t> expected;
    const char* warning;  // the end of the warning logged, if one is
  };
  // Cases with a file leave the pixels empty, and the size is the one noted before, which the file
  // must still have. In this table only the cases with a file log a warning; pixels that do not
  // fit their size just give nothing.
  const Case cases[] = {
      {"read from a PNG file", 2, 2, {}, checker, kCheckerRgba, nullptr},
      {"made in code", 2, 2, kCheckerRgba, "", kCheckerRgba, nullptr},
      {"made in code, one byte short", 2, 2, short_by_one, "", {}, nullptr},
      {"no size", 0, 0, kCheckerRgba, "", {}, nullptr},
      {"a PNG of another size now", 1, 2, {}, checker, {}, "Checker.png: the picture is now 2 x 2 pixels, not 1 x 2"},
      {"a file that is no PNG now",
       2,
       2,
       {},
       resources_test::fixture_root() + "/textures/Broken.png",
       {},
       "Broken.png: not a readable PNG image ("},
      {"a file that is gone",
       2,
       2,
       {},
       resources_test::fixture_root() + "/textures/Gone.png",
       {},
       "Gone.png: the file is gone"},
      {"neither", 2, 2, {}, "", {}, nullptr},
  };
  for (const Case& c : cases) {
    // A new log for each case keeps one case's warning from being counted in the next.
    CapturedLog log;
    engine::Texture texture;
    texture.width = c.width;
    texture.height = c.height;
    texture.pixels = c.pixels;
    texture.file = c.file;
    EXPECT_EQ(engine::decoded_pixels(texture), c.expected) << c.name;
    expect_warning(log, c.warning, c.name);
  }
}

TEST(PngReader, RejectsBytesThatAreNoPng) {
  for (const std::string& bytes : {file_bytes("textures/Broken.png"), std::string(), std::string("GIF89a")}) {
    engine::Texture texture;
    std::string error;
    EXPECT_FALSE(engine::read_png(bytes, texture, error));
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the decoder's own reason open.
    EXPECT_EQ(error.rfind("not a readable PNG image (", 0), 0u) << error;
  }
}

// The start-up check of a texture reads the whole file but decodes no pixels: it takes what the
// decoder takes, and turns down a file damaged or cut short anywhere.
TEST(PngCheck, TakesWholeFilesAndTurnsDownDamagedOnes) {
  const std::string checker = file_bytes("textures/Checker.png");
  engine::PngSize size;
  std::string error;
  ASSERT_TRUE(engine::check_png(checker, size, error)) << error;
  EXPECT_EQ(size.width, 2);
  EXPECT_EQ(size.height, 2);

  // Checker.png: signature (8 bytes), IHDR chunk (25), IDAT chunk (31), IEND chunk (12).
  const std::string header = checker.substr(0, 33);
  // The image data and the end chunk, put behind made-up headers so that the header is the one
  // thing wrong.
  const std::string after_header = checker.substr(33);
  std::string damaged = checker;
  // Flips one bit inside the IDAT data, which starts at 33 + 8 = 41, after the chunk's length and
  // name. The stored checksum stays as it was and so no longer fits.
  damaged[45] = static_cast<char>(damaged[45] ^ 0x40);
  // Headers with their checksums right: 0 x 2 pixels; a bit depth of 3; a palette image.
  const std::string zero_wide(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x00\x00\x00\x00\x02\x08\x06\x00"
      "\x00\x00\x76\x43\xdd\x19",
      33);
  // The length must be given because the bytes contain zeros, at the first of which a plain string
  // literal would end. The right checksum matters too: with a wrong one the chunk would be refused
  // as damaged before its bit depth counted.
  const std::string three_bits(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x03\x06\x00"
      "\x00\x00\x68\xc5\xf5\x98",
      33);
  const std::string palette_header(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x03\x00"
      "\x00\x00\x28\xcb\x34\xbb",
      33);
  const std::string unknown_critical_chunk("\x00\x00\x00\x00\x41\x42\x43\x44\xdb\x17\x20\xa5", 12);
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  // Cutting at 64 = 33 + 31 bytes leaves out just the end chunk. The chunk ABCD is refused because
  // a capital first letter marks a PNG chunk as critical, one that a reader may not skip when it
  // does not know it.
  const Case cases[] = {
      {"a signature and then text", file_bytes("textures/Broken.png"), "the file ends inside a chunk"},
      {"empty", "", "no PNG signature"},
      {"another format", "GIF89a", "no PNG signature"},
      {"cut short by a byte", checker.substr(0, checker.size() - 1), "the file ends inside a chunk"},
      {"no end chunk", checker.substr(0, 64), "the file ends inside a chunk"},
      {"a damaged image byte", damaged, "the IDAT chunk is damaged"},
      {"no pixels across", zero_wide + after_header, "bad size"},
      {"a bit depth of 3", three_bits + after_header, "bad bit depth or colour type"},
      {"a palette image without its palette", palette_header + after_header, "no palette before the image data"},
      {"a critical chunk of unknown kind", header + unknown_critical_chunk + after_header, "ABCD PNG chunk not known"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(engine::check_png(c.bytes, size, error)) << c.name;
    // The same error string serves all the cases, so an exact match also shows that a failed check
    // replaces the earlier text and does not add to it.
    EXPECT_EQ(error, std::string("not a readable PNG image (") + c.why + ")") << c.name;
  }
}

TEST(WavReader, Reads16BitMonoAnd8BitStereo) {
  engine::AudioClip beep;
  std::string error;
  ASSERT_TRUE(engine::read_wav(file_bytes("audio/Beep_S.wav"), beep, error)) << error;
  EXPECT_EQ(beep.sample_rate, 8000);
  EXPECT_EQ(beep.channels, 1);
  ASSERT_EQ(beep.samples.size(), 800u);
  // The last two are the limits of a 16-bit sample, so a wrong sign or byte order would show.
  EXPECT_EQ(std::vector<std::int16_t>(beep.samples.begin(), beep.samples.begin() + 4),
            (std::vector<std::int16_t>{1000, -1000, 32767, -32768}));
  EXPECT_FLOAT_EQ(beep.length_seconds(), 0.1f);

  engine::AudioClip chord;
  ASSERT_TRUE(engine::read_wav(file_bytes("audio/Chord_S.wav"), chord, error)) << error;
  EXPECT_EQ(chord.channels, 2);
  // 8-bit WAV samples are unsigned with silence at 128, and are widened as (byte - 128) * 256: 0
  // gives -32768, 255 gives 32512, 128 gives 0 and 129 gives 256. Left and right alternate.
  EXPECT_EQ(std::vector<std::int16_t>(chord.samples.begin(), chord.samples.begin() + 4),
            (std::vector<std::int16_t>{-32768, 32512, 0, 256}));
  // The length counts frames, not single samples. Dividing the sample count of a stereo clip by
  // the rate alone would give 0.1, twice the real length.
  EXPECT_FLOAT_EQ(chord.length_seconds(), 0.05f);
}

// The start-up check notes what read_wav would read, without decoding the samples.
TEST(WavReader, ChecksAFileAsItWouldReadIt) {
  for (const char* file : {"audio/Beep_S.wav", "audio/Chord_S.wav"}) {
    engine::AudioClip read;
    engine::AudioClip checked;
    std::string error;
    ASSERT_TRUE(engine::read_wav(file_bytes(file), read, error)) << error;
    ASSERT_TRUE(engine::check_wav(file_bytes(file), checked, error)) << error;
    EXPECT_EQ(checked.sample_rate, read.sample_rate) << file;
    EXPECT_EQ(checked.channels, read.channels) << file;
    // The count takes in the samples of both channels, so for the stereo file it is twice the
    // number of frames.
    EXPECT_EQ(checked.file_samples, read.samples.size()) << file;
    EXPECT_TRUE(checked.samples.empty()) << file;
  }
}

// What a sound backend plays: the WAV file read again, or samples made in code; nothing, with a
// warning naming the file, when the file no longer holds the sound it was checked as.
TEST(DecodedSamples, ComeFromTheWavFileOrTheClipsOwnSamples) {
  const std::string beep = resources_test::fixture_root() + "/audio/Beep_S.wav";
  struct Case {
    const char* name;
    std::string file;
    // The count noted when the file was checked. It stays 0 for samples made in code, which have
    // no file to compare with.
    std::size_t file_samples;
    int sample_rate;
    std::vector<std::int16_t> samples;
    std::size_t expected_count;
    const char* warning;  // the end of the warning logged, if one is
  };
  // Length and rate are each changed alone, so either one must be enough to refuse the file. The
  // first such case also spells out what the file holds now; the next looks only for the start of
  // that message.
  const Case cases[] = {
      {"read from its file", beep, 800, 8000, {}, 800, nullptr},
      {"made in code", "", 0, 8000, {1, 2, 3}, 3, nullptr},
      {"a file of another length now",
       beep,
       900,
       8000,
       {},
       0,
       "Beep_S.wav: the sound has changed since it was checked (now 800 samples, 1 channel(s) at 8000 Hz)"},
      {"a file of another rate now", beep, 800, 22050, {}, 0, "Beep_S.wav: the sound has changed"},
      {"a file that is no WAV now",
       resources_test::fixture_root() + "/textures/Checker.png",
       800,
       8000,
       {},
       0,
       "Checker.png: not a WAV file (no RIFF WAVE header)"},
      {"a file that is gone",
       resources_test::fixture_root() + "/audio/Gone.wav",
       800,
       8000,
       {},
       0,
       "Gone.wav: the file is gone"},
  };
  for (const Case& c : cases) {
    CapturedLog log;
    engine::AudioClip clip;
    clip.sample_rate = c.sample_rate;
    clip.samples = c.samples;
    clip.file = c.file;
    clip.file_samples = c.file_samples;
    const std::vector<std::int16_t> samples = engine::decoded_samples(clip);
    EXPECT_EQ(samples.size(), c.expected_count) << c.name;
    expect_warning(log, c.warning, c.name);
  }
  CapturedLog quiet;
  engine::AudioClip from_file;
  from_file.sample_rate = 8000;
  from_file.file = beep;
  from_file.file_samples = 800;
  // The table compares only counts, so the values are checked here against those read_wav gives
  // for the same file.
  const std::vector<std::int16_t> samples = engine::decoded_samples(from_file);
  ASSERT_GE(samples.size(), 4u);
  EXPECT_EQ(std::vector<std::int16_t>(samples.begin(), samples.begin() + 4),
            (std::vector<std::int16_t>{1000, -1000, 32767, -32768}));
}

TEST(WavReader, SkipsOtherChunksWithTheirPadding) {
  engine::AudioClip clip;
  std::string error;
  // The LIST chunk has a 3-byte body and a padding byte. A reader that moved on by 3 would look
  // for "fmt " one byte too early and not find it. The sample 65535 is ff ff, which reads as -1.
  const std::string bytes = riff(chunk("LIST", "odd") + fmt(1, 1, 100, 16) + chunk("data", u16(7) + u16(65535)));
  ASSERT_TRUE(engine::read_wav(bytes, clip, error)) << error;
  EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{7, -1}));
}

TEST(WavReader, RejectsMalformedFilesNamingTheProblem) {
  const std::string samples = u16(1) + u16(2);
  struct Case {
    std::string bytes;
    const char* error;
  };
  // Some cases break two rules and fix which is reported: encoding 3 comes with 32-bit samples,
  // yet the encoding is named. With 2 channels of 16 bits a frame is 4 bytes, so 6 bytes end in
  // half a frame. The claim of 0xffffffff would wrap round if an offset were added to it in 32
  // bits, and so could seem to fit.
  const Case cases[] = {
      {"", "not a WAV file (no RIFF WAVE header)"},
      {"RIFF" + u32(4) + "AVI ", "not a WAV file (no RIFF WAVE header)"},
      {riff(fmt(3, 1, 8000, 32) + chunk("data", samples)), "unsupported encoding 3 (only integer PCM is read)"},
      {riff(fmt(1, 6, 8000, 16) + chunk("data", samples)), "unsupported channel count 6 (mono or stereo only)"},
      {riff(fmt(1, 1, 8000, 24) + chunk("data", samples)), "unsupported sample size of 24 bits (8 or 16 only)"},
      {riff(fmt(1, 1, 0, 16) + chunk("data", samples)), "unsupported sample rate 0"},
      {riff(chunk("fmt ", "short") + chunk("data", samples)), "the \"fmt \" chunk is shorter than 16 bytes"},
      {riff(chunk("data", samples) + fmt(1, 1, 8000, 16)), "the \"data\" chunk comes before any \"fmt \" chunk"},
      {riff(fmt(1, 1, 8000, 16)), "no \"data\" chunk"},
      {riff(chunk("data", samples)), "the \"data\" chunk comes before any \"fmt \" chunk"},
      {riff(""), "no \"fmt \" chunk"},
      {riff(fmt(1, 2, 8000, 16) + chunk("data", samples + "ab")),
       "the \"data\" chunk holds 6 bytes, not a whole number of 4-byte frames"},
      {riff(fmt(1, 1, 8000, 16) + chunk("data", samples, 1000)),
       "truncated: the \"data\" chunk holds 1000 bytes but only 4 follow"},
      {riff(fmt(1, 1, 8000, 16) + chunk("data", samples, 0xffffffffu)),
       "truncated: the \"data\" chunk holds 4294967295 bytes but only 4 follow"},
  };
  for (const Case& c : cases) {
    engine::AudioClip clip;
    std::string error;
    EXPECT_FALSE(engine::read_wav(c.bytes, clip, error)) << c.error;
    EXPECT_EQ(error, c.error);
    // The start-up check must refuse the same bytes with the same words, so a new rule or message
    // in one reader has to go into the other too.
    std::string check_error;
    EXPECT_FALSE(engine::check_wav(c.bytes, clip, check_error)) << c.error;
    EXPECT_EQ(check_error, c.error);
  }
}

TEST(WavReader, RejectsATruncatedFile) {
  engine::AudioClip clip;
  std::string error;
  EXPECT_FALSE(engine::read_wav(file_bytes("audio/Truncated_S.wav"), clip, error));
  EXPECT_EQ(error, "truncated: the \"data\" chunk holds 1600 bytes but only 56 follow");
}

TEST(AnimationReader, ReadsTheLengthAndRejectsAnythingElse) {
  engine::AnimationClip animation;
  std::string error;
  ASSERT_TRUE(engine::read_animation("{\"length\": 1.25}", animation, error)) << error;
  EXPECT_FLOAT_EQ(animation.length_seconds, 1.25f);

  struct Case {
    const char* text;
    const char* error;
  };
  // 1e300 is a valid number but too large for a float, so it gets the same message as a negative
  // length. The last text is 12 characters long, and its error is placed at column 13, just past
  // the end, where the closing brace is missing.
  const Case cases[] = {
      {"{}", "\"length\" must be a number of seconds, 0 or more"},
      {"{\"length\": \"1\"}", "\"length\" must be a number of seconds, 0 or more"},
      {"{\"length\": -1}", "\"length\" must be a number of seconds, 0 or more"},
      {"{\"length\": 1e300}", "\"length\" must be a number of seconds, 0 or more"},
      {"{\"length\": 1, \"loop\": true}", "unknown key \"loop\""},
      {"[1]", "expected an object {\"length\": seconds}"},
      {"{\"length\": 1", "parse error at line 1, column 13: syntax error"},
  };
  for (const Case& c : cases) {
    // The checks below do not all print their input, so the trace adds the text to any failure.
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(engine::read_animation(c.text, animation, error));
    // Only the start is compared, since a parse error may go on with more detail after these
    // words.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

}  // namespace
