#pragma once
// The include layering of the program's folders: a table of the edges each layer may have, and a
// checker that reads the #include lines of source files and reports every edge the table forbids.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace architecture {

struct Layer {
  std::string_view folder;                // relative to the project root, e.g. "toolkit/terminal"
  std::vector<std::string_view> may_use;  // the layers its files may include, besides its own
};

// The program's layers, lowest first.
const std::vector<Layer>& program_layers();

struct SourceFile {
  std::string path;  // relative to the project root, with '/' separators
  std::string text;
};

struct Edge {
  std::string from;  // the including file
  std::string to;    // the included file, relative to the project root
  bool operator==(const Edge&) const = default;
};

// The layer a project path belongs to: the longest folder of the table that holds it; a path in
// no layer's folder belongs to its top-level folder (or "" for a file at the root).
std::string layer_of(std::span<const Layer> layers, std::string_view path);

// Every include in files of a layer that reaches a project file of a layer it may not use.
// An include names a project file when it resolves, beside the including file or from the project
// root, to one of the given files; anything else (the standard library, GoogleTest) is no edge.
std::vector<Edge> forbidden_edges(std::span<const Layer> layers, std::span<const SourceFile> files);

// The .h and .cpp files under the given folders of root, read from disk.
std::vector<SourceFile> read_sources(const std::filesystem::path& root,
                                     std::span<const std::string_view> folders);

}  // namespace architecture
