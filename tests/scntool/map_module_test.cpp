// The map's drawing is a module that scntool loads only for `map`: the other subcommands start
// without cairo's libraries, and a missing module is told, not a crash.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

namespace fs = std::filesystem;

// The shared libraries the program names to the loader, from readelf's list.
std::string NeededLibraries(const std::string& program) {
  const std::string command = "readelf -d " + test::ShellQuoted(program) + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string needed;
  std::array<char, 512> line{};
  while (pipe && std::fgets(line.data(), line.size(), pipe.get()))
    if (std::string_view(line.data()).find("(NEEDED)") != std::string_view::npos) needed += line.data();
  return needed;
}

TEST(MapModule, ScntoolItselfLinksNoPictureLibrary) {
  if (std::system("readelf --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no readelf";
  const std::string needed = NeededLibraries(SCNTOOL_BINARY);
  ASSERT_NE(needed.find("libc.so"), std::string::npos) << needed;
  for (const char* library : {"cairo", "fontconfig", "freetype", "png", "X11", "xcb", "pixman"})
    EXPECT_EQ(needed.find(library), std::string::npos) << library << " in\n" << needed;
  EXPECT_NE(NeededLibraries((fs::path(SCNTOOL_BINARY).parent_path() / "scntool-map.so").string()).find("cairo"),
            std::string::npos);
}

TEST(MapModule, WithoutItTheMapIsRefusedByNameAndTheRestWorks) {
  test::TempDir dir;
  test::WriteFile(test::In(dir, "DEMO.SCN"), sample::DemoScenario());
  fs::create_directory(dir.path() / "bin");
  const std::string lone = (dir.path() / "bin" / "scntool").string();
  fs::copy_file(SCNTOOL_BINARY, lone);

  const test::ToolRun map = test::RunProgramIn(dir, lone, {"map", "DEMO.SCN", "-o", "demo.png"});
  EXPECT_EQ(map.status, 2);
  const fs::path module = (dir.path() / "bin" / SCNTOOL_MODULE_DIR / "scntool-map.so").lexically_normal();
  EXPECT_NE(map.err.find(module.string() +
                         ": error: the map's picture module is not installed there"),
            std::string::npos)
      << map.err;
  EXPECT_FALSE(fs::exists(dir.path() / "demo.png"));
  EXPECT_EQ(test::RunProgramIn(dir, lone, {"dump", "DEMO.SCN", "-o", "demo.json"}).status, 0);

  // A file by the module's name that is no module: the loader's reason, status 2.
  fs::create_directories(module.parent_path());
  test::WriteFile(module.string(), test::Bytes{'n', 'o'});
  const test::ToolRun broken = test::RunProgramIn(dir, lone, {"map", "DEMO.SCN", "-o", "demo.png"});
  EXPECT_EQ(broken.status, 2);
  EXPECT_NE(broken.err.find("the map's picture module cannot be loaded"), std::string::npos) << broken.err;
}

}  // namespace
}  // namespace scn
