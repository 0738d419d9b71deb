/*
 * Fills a content folder for a test and bakes it with an output and a cache that later bakes
 * reuse.
 */
#include "bake/Workshop.h"

namespace test {

void Workshop::AddSample(const std::string& folder) const {
  std::filesystem::create_directories(content());
  std::filesystem::copy(SourceFolder() / "tests/bake/sample" / folder, content() / folder,
                        std::filesystem::copy_options::recursive);
}

void Workshop::Write(const std::string& source, const std::string& text) const {
  bake::WriteFile(content() / source, text);
}

void Workshop::WriteSvg(const std::string& source, const std::string& elements) const {
  Write(source, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + elements + "</svg>");
}

bake::BakeReport Workshop::Bake() const { return bake::Bake({content(), output(), cache()}); }

std::filesystem::path Workshop::Baked() const {
  // An expectation, not an assertion: the path is returned even after errors, so the test goes on.
  EXPECT_EQ(Bake().errors, "");
  return output();
}

}  // namespace test
