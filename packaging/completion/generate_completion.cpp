// Writes the bash, zsh and fish completion scripts: each script's template with the names and
// options of the command line in place of its data line. Run by the build, so that the scripts
// hold static lists and need no kestconv when a user presses Tab.
//
// Usage: kc_completion_gen TEMPLATE_DIR OUTPUT_DIR

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/command_line_options.h"
#include "packaging/completion/completion_table.h"
#include "packaging/completion/completion_units.h"
#include "packaging/completion/shell_data.h"

namespace {

constexpr std::string_view kDataLine = "@COMPLETION_DATA@\n";

bool write_script(const std::string& from, const std::string& to, const std::string& data) {
  std::ifstream in(from);
  std::stringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  const std::size_t at = script.find(kDataLine);
  if (!in || at == std::string::npos) {
    std::fprintf(stderr, "kc_completion_gen: %s has no line %s", from.c_str(), kDataLine.data());
    return false;
  }
  script.replace(at, kDataLine.size(), data);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out << script;
  out.close();
  if (!out) std::fprintf(stderr, "kc_completion_gen: cannot write %s\n", to.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kc_completion_gen TEMPLATE_DIR OUTPUT_DIR\n");
    return 2;
  }
  const std::string in = argv[1];
  const std::string out = argv[2];
  std::vector<completion::CompletionOption> options;
  for (const app::CommandLineOption& option : app::command_line_options()) {
    options.push_back({std::string(option.name), !option.value.empty()});
  }
  const completion::CompletionTable table =
      completion::make_table(completion::completion_units(), std::move(options));
  const bool written =
      write_script(in + "/kestconv.bash.in", out + "/kestconv", completion::bash_data(table)) &&
      write_script(in + "/kestconv.zsh.in", out + "/_kestconv", completion::zsh_data(table)) &&
      write_script(in + "/kestconv.fish.in", out + "/kestconv.fish", completion::fish_data(table));
  return written ? 0 : 1;
}
