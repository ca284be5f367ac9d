// duskline-dev: runs the engine with no display for scripted play, pictures, checks of the assets and benches.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "dev/CullingBake.h"
#include "dev/Tool.h"
#include "engine/base/Log.h"

namespace {

// Reads "WIDTHxHEIGHT" with both sides from 16 to 8192 inclusive. `size` is written only on
// success, so a refused text leaves the caller's value as it was.
bool ParseSize(const std::string& text, dusk::IVec2& size) {
  int w = 0, h = 0;
  char end = 0;
  // The third conversion catches trailing text: "720x1280" fills two fields and passes,
  // "720x1280p" fills three and "720x" just one, so both are refused.
  if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &end) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  size = {w, h};
  return true;
}

// Declares the subcommands, lets CLI11 fill the locals bound to them, then runs the one that was
// named and returns its exit code. CLI11 holds the bound variables by reference, so they have to
// outlive the parse.
int Main(int argc, char** argv) {
  CLI::App app{"Duskline developer tool"};
  app.set_version_flag("--version", DUSK_VERSION);
  // Exactly one subcommand must be given. The chain of tests after the parse counts on this: what
  // none of them matches can only be `bench`.
  app.require_subcommand(1);

  dusk::dev::DriverOptions driveOptions;
  std::string script, size;
  CLI::App* drive = app.add_subcommand("drive", "Run a script of input and expectations on a virtual clock");
  drive->add_option("--data-dir", driveOptions.dataDir, "Folder for the profile and the logs (default: a fresh one)");
  drive->add_option("--seed", driveOptions.seed, "Seed of the random numbers");
  // default_str changes just the help text. Without --size the string stays empty and the size
  // already in DriverOptions is kept, so the two have to be changed together.
  drive->add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")->default_str("720x1280");
  drive->add_option("--fps", driveOptions.fps, "Frames per second of virtual time")->check(CLI::Range(1, 1000));
  drive->add_flag("--check-queries", driveOptions.checkQueries,
                  "Search each physics query again through the step's own trees; fail when the answers differ");
  drive->add_option("--sound", driveOptions.soundPath,
                    "Write what the mixer outputs, music included, to this 16-bit WAV file on the virtual clock");
  drive->add_option("SCRIPT", script, "Script file, or - for standard input")->required();

  std::string assetsDir;
  CLI::App* check = app.add_subcommand("check", "Load every asset and report every error");
  check->add_option("ASSETS_DIR", assetsDir, "Folder of assets (default: the project's)");

  dusk::dev::ViewOptions viewOptions;
  std::string viewSize;
  CLI::App* view = app.add_subcommand("view", "Draw a template, scene file or model into a picture");
  view->add_option("PATH", viewOptions.path, "Resource path, or file under the assets folder")->required();
  view->add_option("OUT", viewOptions.out, "The picture, a .png file")->required();
  view->add_option("--clip", viewOptions.clip, "Play this clip on it, drawn as a strip of frames");
  view->add_option("--size", viewSize, "Pixels of one frame, WIDTHxHEIGHT")->default_str("800x800");
  view->add_option("--frames", viewOptions.frames, "Frames of a strip")->check(CLI::Range(1, 64));
  view->add_option("--assets", viewOptions.assetsDir, "Folder of assets (default: the project's)");
  view->add_option("--star", viewOptions.star, "Star level whose attachments a first-person weapon shows")
      ->check(CLI::Range(1, 5));
  view->add_option("--yaw", viewOptions.yaw, "Degrees round the thing: 0 from -Z (the player's side), 180 from +Z");

  dusk::dev::SheetOptions sheetOptions;
  std::string sheetCell;
  CLI::App* sheet = app.add_subcommand("sheet", "Draw a list of views on one grid, each with its name");
  sheet->add_option("LIST", sheetOptions.list, "JSON list of {\"path\", \"caption\", \"clip\", \"yaw\"}")->required();
  sheet->add_option("OUT", sheetOptions.out, "The sheet, a .png file")->required();
  sheet->add_option("--cell", sheetCell, "Pixels of one view, WIDTHxHEIGHT")->default_str("300x400");
  sheet->add_option("--columns", sheetOptions.columns, "Views a row")->check(CLI::Range(1, 32));
  sheet->add_option("--assets", sheetOptions.assetsDir, "Folder of assets (default: the project's)");

  std::vector<std::string> benches;
  CLI::App* bench = app.add_subcommand("bench", "Measure, one JSON line a bench");
  bench->add_option("NAME", benches, "Benches to run (default: all)");
  std::string benchShot;
  bench->add_option("--shot", benchShot, "The render bench's last measured frame, a .png file");
  std::string benchFrameLog;
  bench->add_option("--frame-log", benchFrameLog, "The crowd benches' frames, one JSON line each, with what happened");

  std::string meshPath, meshOut, meshAssets;
  CLI::App* mesh = app.add_subcommand("mesh", "Write a model's triangles and colours as JSON");
  mesh->add_option("MODEL", meshPath, "Resource path of the model, such as Models/Weapons/Ranger")->required();
  mesh->add_option("OUT", meshOut, "The JSON file")->required();
  mesh->add_option("--assets", meshAssets, "Folder of assets (default: the project's)");

  std::string bakeMap;
  dusk::dev::CullingBakeOptions bakeOptions;
  // Empty after the parse when --cell was not given; otherwise expected(3) makes it hold three
  // numbers.
  std::vector<float> bakeCell;
  CLI::App* bake = app.add_subcommand("bake-culling", "Bake a map scene's static culling into the scene file");
  bake->add_option("MAP", bakeMap, "Resource path of the scene, such as Maps/MainStreet/MainStreet")->required();
  bake->add_option("--cell", bakeCell, "Largest cell, X Y Z metres")->expected(3);
  // The option is kept because its count tells a given --reach from an untouched default, which
  // the number in bakeOptions cannot.
  CLI::Option* reach = bake->add_option("--reach", bakeOptions.reach, "Metres a camera sees (default: its far clip)");
  bake->add_option("--height", bakeOptions.areaHeight, "Metres above the lowest scenery that cameras stand in");
  bake->add_option("--samples", bakeOptions.samples, "Sample points along each axis")->check(CLI::Range(1, 6));

  // The `start` bench's child process; not for people.
  CLI::App* firstFrame = app.add_subcommand("first-frame")->group("");

  // On a bad argument, and also for --help and --version, this macro prints its text and returns
  // from Main with CLI11's exit code, so no command runs. Range checks such as the one on --fps
  // are applied here too.
  CLI11_PARSE(app, argc, argv);
  dusk::log::SetConsoleLevel(dusk::LogLevel::Warning);

  if (drive->parsed()) {
    // An empty string leaves the default size in place. The format is checked here and not by
    // CLI11, so a bad one gets its own message and exit code 2.
    if (!size.empty() && !ParseSize(size, driveOptions.size)) {
      std::fprintf(stderr, "duskline-dev: --size wants WIDTHxHEIGHT, such as 720x1280\n");
      return 2;
    }
    return dusk::dev::RunDrive(driveOptions, script);
  }
  if (check->parsed()) return dusk::dev::RunCheck(assetsDir);
  if (view->parsed()) {
    if (!viewSize.empty() && !ParseSize(viewSize, viewOptions.size)) {
      std::fprintf(stderr, "duskline-dev: --size wants WIDTHxHEIGHT, such as 800x800\n");
      return 2;
    }
    return dusk::dev::RunView(viewOptions);
  }
  if (sheet->parsed()) {
    // Same rule as for --size: empty keeps the cell in SheetOptions, "300x400" replaces it, and
    // "300" ends with exit code 2 before RunSheet is called.
    if (!sheetCell.empty() && !ParseSize(sheetCell, sheetOptions.cell)) {
      std::fprintf(stderr, "duskline-dev: --cell wants WIDTHxHEIGHT, such as 300x400\n");
      return 2;
    }
    return dusk::dev::RunSheet(sheetOptions);
  }
  if (firstFrame->parsed()) return dusk::dev::RunFirstFrame();
  if (mesh->parsed()) return dusk::dev::RunMesh(meshPath, meshOut, meshAssets);
  if (bake->parsed()) {
    // Taken in the order typed: "--cell 8 4 8" gives {8, 4, 8}. Without --cell the default in
    // bakeOptions stays.
    if (bakeCell.size() == 3) bakeOptions.cellSize = {bakeCell[0], bakeCell[1], bakeCell[2]};
    return dusk::dev::RunBakeCulling(bakeMap, bakeOptions, reach->count() > 0);
  }
  return dusk::dev::RunBench(benches, benchShot, benchFrameLog);
}

}  // namespace

int main(int argc, char** argv) {
  // The tool's commands report their own failures; this is what escapes them.
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    // Bad arguments do not come this way, since CLI11_PARSE deals with its own errors inside Main.
    // A standard exception from a command ends here as one line on standard error and exit code 1.
    std::fprintf(stderr, "duskline-dev: %s\n", e.what());
    return 1;
  }
}
