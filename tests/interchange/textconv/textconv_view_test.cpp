// The view for git's diffs leaves out what is zero, yet a change of any byte of a file changes it.
#include <gtest/gtest.h>

#include "format/scenario_file.h"
#include "interchange/textconv/textconv_view.h"
#include "support/file_bytes.h"
#include "support/sample_files.h"

namespace scn {
namespace {

std::string ViewOf(const test::Bytes& file) {
  std::string why;
  const auto parts = SplitScenario(file, why);
  return parts ? TextconvView(*parts) : RawBytesView(file, why);
}

// The bytes a change is tried at: all but those of the hex cells between the second and the
// last and of the unit records between the second and the last two, which repeat the ones tried.
bool Tried(std::size_t at, std::size_t size) {
  constexpr std::size_t kCellBytes = HexCell::kSize;
  if (at >= scnfile::kMapOffset + 2 * kCellBytes && at < scnfile::kGeneralMapOffset - kCellBytes) return false;
  return at < scnfile::UnitOffset(3) || at >= size - 2 * scnfile::kUnitSize;
}

TEST(TextconvView, EveryBitChangedChangesTheView) {
  test::Bytes zeros(scnfile::kFixedSize + 3 * scnfile::kUnitSize + 7, 0);
  sample::AnnounceUnits(zeros, 3);
  const test::Bytes demo = sample::DemoScenario();
  // A random file's view holds every cell with nearly every field, and takes longest: one bit a
  // byte, a different one from byte to byte.
  const struct {
    const char* what;
    test::Bytes file;
    bool every_bit = true;
  } cases[] = {
      {"the demo", demo},
      {"zeros with bytes after the units", zeros},
      {"random bytes", sample::RandomScenario(5, 400, 2, 40), false},
      {"cut short", test::Bytes(demo.begin(), demo.begin() + 1000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string view = ViewOf(c.file);
    test::Bytes changed = c.file;
    std::size_t unseen = 0;
    for (std::size_t at = 0; at < changed.size(); ++at) {
      if (!Tried(at, changed.size())) continue;
      const int first = c.every_bit ? 0 : static_cast<int>(at % 8), last = c.every_bit ? 7 : first;
      for (int bit = first; bit <= last; ++bit) {
        changed[at] ^= static_cast<std::uint8_t>(1u << bit);
        if (ViewOf(changed) == view && ++unseen <= 5) ADD_FAILURE() << "bit " << bit << " of byte " << at << " hides";
        changed[at] ^= static_cast<std::uint8_t>(1u << bit);
      }
    }
    EXPECT_EQ(unseen, 0u);
  }
}

TEST(TextconvView, ZeroFieldsAndEmptyCellsAreLeftOutButCounted) {
  test::Bytes file = sample::DemoScenario();
  const std::string view = ViewOf(file);
  EXPECT_EQ(view.find("=0 "), std::string::npos);
  EXPECT_EQ(view.find("=0\n"), std::string::npos);
  EXPECT_EQ(view.find("hexmap[0,0]"), std::string::npos);
  EXPECT_EQ(view.rfind("scenario: 36 unit records, 0 bytes after them;", 0), 0u) << view.substr(0, 200);
  EXPECT_LT(view.size(), 64u * 1024);
  // A zero record at the end and the same bytes after the units differ in the first line.
  file.resize(file.size() + scnfile::kUnitSize, 0);
  const std::string longer = ViewOf(file);
  sample::AnnounceUnits(file, 36);
  EXPECT_EQ(longer.rfind("scenario: 37 unit records, 0 bytes after them;", 0), 0u) << longer.substr(0, 100);
  file.push_back(0xAB);
  EXPECT_NE(ViewOf(file).find("\ntrailing 13755: ab\n"), std::string::npos);
}

TEST(TextconvView, ANonScenarioIsItsBytesInHexAfterWhy) {
  EXPECT_EQ(ViewOf({}), "not a scenario, shown as its 0 bytes in hex: The file is too short: 0 bytes, a scenario "
                        "has at least 11350.\n");
  test::Bytes cut(40);
  for (std::size_t i = 0; i < cut.size(); ++i) cut[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(ViewOf(cut),
            "not a scenario, shown as its 40 bytes in hex: The file is too short: 40 bytes, a scenario has at least "
            "11350.\nbytes 0: 000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f\n"
            "bytes 32: 2021222324252627\n");
}

}  // namespace
}  // namespace scn
