// The include layering: the checker against a tiny fixture with one planted edge per case, then
// the program's own sources against the table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/architecture/include_layers.h"

namespace architecture {
namespace {

// A file of each layer, for the planted includes to reach.
const std::vector<SourceFile> kFixture = {
    {"core/units.h", ""},
    {"toolkit/form.h", ""},
    {"toolkit/terminal/grid.h", ""},
    {"toolkit/testing/app.h", ""},
    {"forms/names.h", ""},
    {"mainwin/form1.h", ""},
    {"calc/calc_form.h", ""},
    {"app/windows.h", ""},
    {"tests/support/helper.h", ""},
    {"toolkit/application/application.h", ""},
    {"toolkit/windows/window_manager.h", ""},
    {"toolkit/overlays/overlay.h", ""},
    {"toolkit/forms/form.h", ""},
    {"toolkit/compose/composer.h", ""},
};

// One planted include: line is put into a made-up file at from, whose folder decides the layer it
// is judged by. No forbidden file means either that the edge is allowed or that the line yields no
// edge at all.
struct Case {
  const char* from;
  const char* line;
  std::optional<std::string> forbidden;  // the included file the checker must report
};

// One indented line for each edge, for the failure messages; no edges give an empty text.
std::string describe(const std::vector<Edge>& edges) {
  std::string text;
  for (const Edge& e : edges) text += "  " + e.from + " -> " + e.to + "\n";
  return text;
}

// Runs against the program's real table instead of a small one of its own, so the cases also pin
// the rows of program_layers: loosening or tightening a row can require a change here.
TEST(IncludeLayersChecker, ReportsExactlyThePlantedForbiddenEdge) {
  // The first rows vary how the line is written, the later ones which layers it joins. "../form.h"
  // from toolkit/terminal/a.cpp resolves beside the file to toolkit/form.h and is reported, as
  // that row is empty, while "grid.h" stays within its own layer. "gtest/gtest.h" matches no
  // fixture file and so is no edge. A new target needs a file in kFixture first; without one its
  // include resolves to nothing and a forbidden edge would go unreported.
  const Case kCases[] = {
      {"core/a.cpp", "#include \"core/units.h\"", std::nullopt},
      {"core/a.cpp", "#include \"toolkit/form.h\"", "toolkit/form.h"},
      {"core/a.cpp", "#include \"tests/support/helper.h\"", "tests/support/helper.h"},
      {"core/a.cpp", "  #  include \"toolkit/form.h\"  // spaced", "toolkit/form.h"},
      {"core/a.cpp", "// #include \"toolkit/form.h\"", std::nullopt},
      {"core/a.cpp", "\t#\tinclude <toolkit/form.h>", "toolkit/form.h"},
      {"core/a.cpp", "#include_next <toolkit/form.h>", "toolkit/form.h"},
      {"core/a.cpp", "#include <vector>", std::nullopt},
      {"core/a.cpp", "#include \"gtest/gtest.h\"", std::nullopt},
      {"toolkit/a.cpp", "#include \"toolkit/terminal/grid.h\"", std::nullopt},
      {"toolkit/a.cpp", "#include \"core/units.h\"", std::nullopt},
      {"toolkit/a.cpp", "#include \"mainwin/form1.h\"", "mainwin/form1.h"},
      {"toolkit/a.cpp", "#include \"forms/names.h\"", "forms/names.h"},
      {"toolkit/a.cpp", "#include \"toolkit/testing/app.h\"", "toolkit/testing/app.h"},
      {"toolkit/testing/a.cpp", "#include \"toolkit/form.h\"", std::nullopt},
      {"toolkit/terminal/a.cpp", "#include \"grid.h\"", std::nullopt},
      {"toolkit/terminal/a.cpp", "#include \"toolkit/form.h\"", "toolkit/form.h"},
      {"toolkit/terminal/a.cpp", "#include \"../form.h\"", "toolkit/form.h"},
      {"toolkit/terminal/a.cpp", "#include <toolkit/form.h>", "toolkit/form.h"},
      {"toolkit/terminal/a.cpp", "#include \"core/units.h\"", "core/units.h"},
      {"forms/a.h", "#include \"toolkit/form.h\"", std::nullopt},
      {"forms/a.h", "#include \"mainwin/form1.h\"", "mainwin/form1.h"},
      {"mainwin/a.cpp", "#include \"forms/names.h\"", std::nullopt},
      {"mainwin/a.cpp", "#include \"toolkit/form.h\"", std::nullopt},
      {"mainwin/a.cpp", "#include \"calc/calc_form.h\"", "calc/calc_form.h"},
      {"mainwin/a.cpp", "#include \"app/windows.h\"", "app/windows.h"},
      {"mainwin/a.cpp", "#include \"toolkit/terminal/grid.h\"", "toolkit/terminal/grid.h"},
      {"calc/a.cpp", "#include \"mainwin/form1.h\"", "mainwin/form1.h"},
      {"app/a.cpp", "#include \"mainwin/form1.h\"", std::nullopt},
      {"app/a.cpp", "#include \"toolkit/terminal/grid.h\"", std::nullopt},
      {"app/a.cpp", "#include \"toolkit/testing/app.h\"", "toolkit/testing/app.h"},
      {"tests/a.cpp", "#include \"toolkit/testing/app.h\"", std::nullopt},
      // Within the toolkit each folder includes downwards only, and nothing below the loop
      // includes the application.
      {"toolkit/windows/a.cpp", "#include \"toolkit/overlays/overlay.h\"", std::nullopt},
      {"toolkit/overlays/a.cpp", "#include \"toolkit/windows/window_manager.h\"",
       "toolkit/windows/window_manager.h"},
      {"toolkit/forms/a.cpp", "#include \"toolkit/application/application.h\"",
       "toolkit/application/application.h"},
      {"toolkit/controls/a.cpp", "#include \"toolkit/application/application.h\"",
       "toolkit/application/application.h"},
      {"toolkit/windows/a.cpp", "#include \"toolkit/application/application.h\"",
       "toolkit/application/application.h"},
      {"toolkit/input/a.cpp", "#include \"toolkit/compose/composer.h\"",
       "toolkit/compose/composer.h"},
      {"toolkit/forms/a.cpp", "#include \"toolkit/overlays/overlay.h\"",
       "toolkit/overlays/overlay.h"},
      {"toolkit/terminal/a.cpp", "#include \"toolkit/forms/form.h\"", "toolkit/forms/form.h"},
      {"toolkit/application/a.cpp", "#include \"toolkit/compose/composer.h\"", std::nullopt},
      {"toolkit/application/a.cpp", "#include \"toolkit/testing/app.h\"", "toolkit/testing/app.h"},
      {"mainwin/a.cpp", "#include \"toolkit/application/application.h\"", std::nullopt},
      {"mainwin/a.cpp", "#include \"toolkit/overlays/overlay.h\"", "toolkit/overlays/overlay.h"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.from) + ": " + c.line);
    // A fresh copy for each case, so that includes planted earlier do not add their edges. The
    // fixture's texts are empty, which leaves the planted file as the only one with an include.
    std::vector<SourceFile> files = kFixture;
    // The line stands between two others, so the checker has to find it in the middle of a text
    // and pass over another # directive before it.
    files.push_back({c.from, std::string("#pragma once\n") + c.line + "\nint x;\n"});
    const std::vector<Edge> edges = forbidden_edges(program_layers(), files);
    std::vector<Edge> expected;
    if (c.forbidden) expected.push_back({c.from, *c.forbidden});
    // Compares the whole lists, so a missing edge, a wrong target and an additional edge all fail.
    EXPECT_EQ(edges, expected) << describe(edges);
  }
}

// Covers the choice between nested folders, a folder whose name merely begins like a layer's
// ("toolkitx"), a folder outside the table and a file at the root, which has no folder and gives
// "".
TEST(IncludeLayersChecker, APathBelongsToTheDeepestLayerThatHoldsIt) {
  const std::map<std::string, std::string> kCases = {
      {"toolkit/terminal/renderer.h", "toolkit/terminal"},
      {"toolkit/testing/screen_text.h", "toolkit/testing"},
      {"toolkit/controls/label.h", "toolkit/controls"},
      {"toolkit/errors.h", "toolkit"},
      {"toolkitx/a.h", "toolkitx"},
      {"tests/core/a.cpp", "tests"},
      {"README.md", ""},
  };
  for (const auto& [path, layer] : kCases) {
    EXPECT_EQ(layer_of(program_layers(), path), layer) << path;
  }
}

// Applies the checker to the sources on disk. It first makes sure that every layer was really
// read, because a layer without files would pass the check of its edges with nothing looked at.
TEST(IncludeLayers, TheProgramsSourcesKeepToTheTable) {
  const char* root = std::getenv("KESTCONV_SOURCE_DIR");
  // Has to end the test here: root is turned into a path below, which a null pointer does not
  // allow.
  ASSERT_NE(root, nullptr) << "KESTCONV_SOURCE_DIR names the project root";
  // "tests" is no layer and its own includes are not judged. Its files are read so that an include
  // from a layer into tests resolves to a known file and gets reported.
  std::vector<std::string_view> folders = {"tests"};
  // The table lists both "toolkit" and its subfolders; read_sources returns a file once however
  // many of these folders hold it.
  for (const Layer& layer : program_layers()) folders.push_back(layer.folder);
  const std::vector<SourceFile> files = read_sources(root, folders);

  // A layer that holds no file means the table names a folder that moved: it would check nothing.
  std::map<std::string, int> per_layer;
  // A file counts for its deepest layer alone, so those in toolkit/draw do not help "toolkit",
  // which needs files that no deeper layer claims.
  for (const SourceFile& f : files) ++per_layer[layer_of(program_layers(), f.path)];
  for (const Layer& layer : program_layers()) {
    // The index adds a zero for a layer that was never counted. As an expectation and not an
    // assertion, it lets one run name all the empty layers and still check the edges.
    EXPECT_GT(per_layer[std::string(layer.folder)], 0) << layer.folder << " holds no source file";
  }
  const std::vector<Edge> edges = forbidden_edges(program_layers(), files);
  // The message lists every forbidden include as a pair of files, so one run shows all that has to
  // be moved or allowed in the table.
  EXPECT_TRUE(edges.empty()) << "includes the layering forbids:\n" << describe(edges);
}

}  // namespace
}  // namespace architecture
