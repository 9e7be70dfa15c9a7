#include "engine/services/web_address.h"

#include <gtest/gtest.h>

namespace {

using engine::web_address_problem;

TEST(WebAddress, OpensHttpAndHttpsAddresses) {
  for (const char* address :
       {"http://example.org", "https://example.org/privacy?lang=en&x=1#top", "HTTPS://Example.org/",
        "https://[::1]:8080/a", "https://example.org/caf\xc3\xa9", "https://example.org/a@b?to=x@y"}) {
    EXPECT_EQ(web_address_problem(address), std::nullopt) << address;
  }
}

struct Refused {
  const char* address;
  const char* problem_part;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << '\'' << refused.address << '\''; }

class WebAddressRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(WebAddressRefuses, WithAReason) {
  const std::optional<std::string> problem = web_address_problem(GetParam().address);
  ASSERT_TRUE(problem) << GetParam().address;
  EXPECT_NE(problem->find(GetParam().problem_part), std::string::npos) << *problem;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressRefuses,
    ::testing::Values(Refused{"", "empty"}, Refused{"file:///etc/passwd", "only http"},
                      Refused{"javascript:alert(1)", "only http"}, Refused{"-h", "only http"},
                      Refused{"--help https://example.org", "space"}, Refused{"ftp://example.org", "only http"},
                      Refused{"example.org", "only http"}, Refused{"http:example.org", "only http"},
                      Refused{"https://example.org/a b", "space"},
                      Refused{"https://example.org/\n--new-window", "control character"},
                      Refused{"https://example.org/\t", "control character"},
                      Refused{"https://example.org/\x7f", "control character"}, Refused{"https://", "no host"},
                      Refused{"https:///etc/passwd", "no host"}, Refused{"http://?q", "no host"},
                      Refused{"https://example.org/\xc2\x9b"
                              "31m",
                              "control character"},  // C1 escape
                      Refused{"https://example.org/\xc2\x85", "control character"},
                      Refused{"https://example.org/\xff", "not UTF-8"},
                      Refused{"https://example.org/\xc0\xaf", "not UTF-8"},
                      Refused{"https://user:secret@example.org/", "user name or password"},
                      Refused{"https://bank.example@evil.example/", "user name or password"}));

TEST(WebAddress, RefusalLineShowsControlCharactersEscaped) {
  const std::string line = engine::refused_web_address_line("https://x/\n", "the address holds a control character");
  EXPECT_EQ(line, "Web page \"https://x/\\n\" not opened: the address holds a control character");
}

}  // namespace
