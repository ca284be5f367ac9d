#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"Duskline developer tool"};
  app.set_version_flag("--version", DUSK_VERSION);
  app.require_subcommand(1);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
