/*
 * Finds the includes that cross the program's layers in a direction the table does not allow.
 * forbidden_edges takes files as pairs of path and text, picks the #include lines out of each
 * text, resolves every name to one of the given files and compares the layers at both ends. It
 * never touches the disk: read_sources loads real files, and a caller can just as well pass
 * made-up ones. Paths and layer folders are matched as plain text, so both must be relative to the
 * same root and use '/'.
 */
#include "tests/architecture/include_layers.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace architecture {

namespace {

// The '/' right after the folder keeps "toolkit" from holding "toolkitx/a.h". The size test comes
// first so that the index stays inside path; a path equal to the folder is not held.
bool holds(std::string_view folder, std::string_view path) {
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// "a/./b/../c" as "a/c"; nothing when it climbs above the root.
std::optional<std::string> normalised(std::string_view path) {
  // Views into the argument, which may be a temporary; the result is therefore joined into a
  // string of its own.
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // A doubled or leading '/' gives an empty part, so "/a//b" comes out as "a/b".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      // "toolkit/terminal/../form.h" drops "terminal" here and ends as "toolkit/form.h".
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string joined;
  for (std::string_view part : parts) {
    if (!joined.empty()) joined += '/';
    joined += part;
  }
  return joined;
}

struct Include {
  std::string name;
  bool quoted;
};

// The include named on a line "  #  include "x.h"" or "#include <x>"; nothing on any other line.
std::optional<Include> include_on(std::string_view line) {
  const auto skip_blanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skip_blanks();
  // A commented-out include stops here, as its first character is '/'. Conditions are not
  // evaluated: an include within #if counts whichever branch gets compiled.
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skip_blanks();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(std::string_view("include").size());
  if (line.starts_with("_next")) line.remove_prefix(std::string_view("_next").size());
  skip_blanks();
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
  const bool quoted = line.front() == '"';
  line.remove_prefix(1);
  // The closing mark must match the opening one. Whatever follows it, such as a trailing comment,
  // is ignored.
  const std::size_t close = line.find(quoted ? '"' : '>');
  if (close == std::string_view::npos || close == 0) return std::nullopt;
  return Include{std::string(line.substr(0, close)), quoted};
}

std::vector<Include> includes_of(const std::string& text) {
  std::vector<Include> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (auto inc = include_on(line)) found.push_back(*std::move(inc));
  }
  return found;
}

// The pointer leads into the caller's table and is null for a folder that is no layer, such as
// "tests".
const Layer* find_layer(std::span<const Layer> layers, std::string_view name) {
  for (const Layer& layer : layers) {
    if (layer.folder == name) return &layer;
  }
  return nullptr;
}

}  // namespace

const std::vector<Layer>& program_layers() {
  using Uses = std::vector<std::string_view>;
  // Takes the list by value, so the one passed in stays as it was and can be extended again.
  const auto with = [](Uses below, std::initializer_list<std::string_view> more) {
    below.insert(below.begin(), more);
    return below;
  };
  // Each folder of the toolkit uses the folders below it and never one above: the terminal at the
  // bottom, the forms with their narrow services above the drawing, the parts on the forms, and
  // the application, which alone owns the loop, at the top.
  const Uses base = {"toolkit", "toolkit/terminal", "core"};
  // Each list is named after the highest folder it lets in and so becomes the row of the layer
  // above: forms contains "toolkit/forms" and is given to "toolkit/overlays". A layer's own folder
  // need not be in its row, since forbidden_edges lets a layer include itself.
  const Uses drawing = with(base, {"toolkit/draw"});
  const Uses forms = with(drawing, {"toolkit/forms"});
  const Uses overlays = with(forms, {"toolkit/overlays"});
  const Uses controls = with(overlays, {"toolkit/controls"});
  const Uses windows = with(controls, {"toolkit/windows"});
  // These three stand side by side: none of their own rows names another of them, so only lists
  // built from this one open them together.
  const Uses parts = with(windows, {"toolkit/input", "toolkit/compose", "toolkit/files"});
  // "toolkit/testing" is left out, which keeps the application from including the test support.
  const Uses toolkit = with(parts, {"toolkit/application"});
  // The window modules see the application and the parts they build windows from, never the
  // terminal, the overlays or the composition.
  const Uses modules = {"forms",           "toolkit/application",
                        "toolkit/windows", "toolkit/controls",
                        "toolkit/forms",   "toolkit/input",
                        "toolkit/draw",    "toolkit/files",
                        "toolkit",         "core"};
  // Built on the first call and kept, so the returned reference and the folder names in it stay
  // valid for callers that store them.
  static const std::vector<Layer> kLayers = {
      {"core", {}},
      {"toolkit/terminal", {}},
      {"toolkit", {"toolkit/terminal", "core"}},
      {"toolkit/files", base},
      {"toolkit/draw", base},
      {"toolkit/forms", drawing},
      {"toolkit/overlays", forms},
      {"toolkit/controls", overlays},
      {"toolkit/windows", controls},
      {"toolkit/input", windows},
      {"toolkit/compose", windows},
      {"toolkit/application", parts},
      {"toolkit/testing", toolkit},
      {"forms", {"toolkit/forms", "toolkit/draw", "toolkit"}},
      // The window modules meet only through the form registry and the names in forms/, and
      // never touch the terminal.
      {"mainwin", modules},
      {"screen", modules},
      {"calc", modules},
      {"info", modules},
      {"app", with(toolkit, {"mainwin", "screen", "calc", "info", "forms"})},
  };
  return kLayers;
}

std::string layer_of(std::span<const Layer> layers, std::string_view path) {
  std::string_view best;
  for (const Layer& layer : layers) {
    // The longest folder wins whatever the order of the rows: "toolkit/terminal/grid.h" is held by
    // "toolkit" (7 characters) and "toolkit/terminal" (16), and goes to the latter.
    if (holds(layer.folder, path) && layer.folder.size() > best.size()) best = layer.folder;
  }
  if (!best.empty()) return std::string(best);
  const std::size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string{} : std::string(path.substr(0, slash));
}

std::vector<Edge> forbidden_edges(std::span<const Layer> layers,
                                  std::span<const SourceFile> files) {
  // Only a path in this set can be the end of an edge, so a folder whose files are not passed in
  // is invisible to the check, even when a layer includes from it.
  std::set<std::string, std::less<>> known;
  for (const SourceFile& f : files) known.insert(f.path);
  const auto resolve = [&](const SourceFile& from,
                           const Include& inc) -> std::optional<std::string> {
    if (inc.quoted) {
      const std::size_t slash = from.path.rfind('/');
      // Keeps the trailing '/', so the name can be appended directly; a file at the root gets an
      // empty prefix.
      const std::string dir = slash == std::string::npos ? "" : from.path.substr(0, slash + 1);
      if (auto beside = normalised(dir + inc.name); beside && known.contains(*beside))
        return beside;
    }
    // Reached by <...> names, and by quoted ones that match nothing beside the including file.
    if (auto rooted = normalised(inc.name); rooted && known.contains(*rooted)) return rooted;
    return std::nullopt;
  };

  std::vector<Edge> forbidden;
  for (const SourceFile& from : files) {
    const std::string from_layer = layer_of(layers, from.path);
    const Layer* layer = find_layer(layers, from_layer);
    if (layer == nullptr) continue;  // tests, benchmarks and the like may use any layer
    for (const Include& inc : includes_of(from.text)) {
      const std::optional<std::string> to = resolve(from, inc);
      if (!to) continue;
      const std::string to_layer = layer_of(layers, *to);
      // A target outside every layer, such as a file under tests, appears in no row and is
      // therefore forbidden to all layers.
      if (to_layer == from_layer || std::find(layer->may_use.begin(), layer->may_use.end(),
                                              to_layer) != layer->may_use.end()) {
        continue;
      }
      forbidden.push_back({from.path, *to});
    }
  }
  return forbidden;
}

std::vector<SourceFile> read_sources(const std::filesystem::path& root,
                                     std::span<const std::string_view> folders) {
  // Nested folders are walked more than once, "toolkit/draw" also as part of "toolkit"; the set
  // keeps each file single and makes the order independent of the directory listing.
  std::set<std::string> paths;
  for (std::string_view folder : folders) {
    const std::filesystem::path dir = root / folder;
    // A missing folder is passed over without an error; the caller has to notice that its layer
    // came back empty.
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const std::filesystem::path& p = entry.path();
      if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")) {
        paths.insert(std::filesystem::relative(p, root).generic_string());
      }
    }
  }
  std::vector<SourceFile> files;
  for (const std::string& path : paths) {
    std::ifstream in(root / path, std::ios::binary);
    files.push_back({path, std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return files;
}

}  // namespace architecture
