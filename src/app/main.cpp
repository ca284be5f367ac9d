#include <CLI/CLI.hpp>
#include <cstdio>

int main(int argc, char** argv) {
  CLI::App app{"Duskline"};
  app.set_version_flag("--version", DUSK_VERSION);
  CLI11_PARSE(app, argc, argv);
  std::puts("Duskline");
  return 0;
}
