// The README's apt-get line is the package list the build installs from, word for word, so a
// newcomer who runs it by hand gets what `make` would have installed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(Readme, TheAptGetLineIsTheBuildPackageList) {
  std::vector<std::string> listed;
  std::istringstream list(FileText(SCNEDIT_SOURCE_DIR "/tools/build-packages.txt"));
  for (std::string line; std::getline(list, line);)
    if (!line.empty() && line[0] != '#') listed.push_back(line);
  ASSERT_GT(listed.size(), 5u);

  const std::string readme = FileText(SCNEDIT_SOURCE_DIR "/README.md");
  const std::string start = "`apt-get install ";
  const std::size_t at = readme.find(start);
  ASSERT_NE(at, std::string::npos) << "the README names no apt-get line";
  const std::size_t end = readme.find('`', at + start.size());
  EXPECT_EQ(Words(readme.substr(at + start.size(), end - at - start.size())), listed);
}

}  // namespace
