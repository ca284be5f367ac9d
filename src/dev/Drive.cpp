/*
 * Runs one script, read from a file or from standard input, through a Driver and turns the outcome
 * into an exit status. Unreadable or unparsable scripts end with 1 before an engine exists, and
 * with query checking on, the tally can still fail a run whose script passed.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "dev/Tool.h"
#include "engine/physics/PhysicsWorld.h"

namespace dusk::dev {

int RunDrive(const DriverOptions& options, const std::string& scriptPath) {
  std::stringstream text;
  if (scriptPath == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream file(scriptPath);
    if (!file) {
      std::cerr << scriptPath << ": cannot read the script\n";
      return 1;
    }
    text << file.rdbuf();
  }
  Script script;
  std::vector<std::string> errors;
  if (!ParseScript(scriptPath, text.str(), script, errors)) {
    for (const std::string& e : errors) std::cerr << e << '\n';
    return 1;
  }
  PhysicsWorld::QueryCheck& check = PhysicsWorld::CheckQueries();
  check.on = options.checkQueries;
  int status;
  {
    // The driver's scope ends before the tally is read, so queries made while its engine shuts
    // down are counted too.
    Driver driver(options);
    status = driver.Run(script, std::cout, std::cerr);
  }
  if (options.checkQueries) {
    std::cerr << "queries searched both ways: " << check.compared << ", answered otherwise: " << check.differing
              << '\n';
    // A run that searched nothing has checked nothing.
    if (check.differing > 0 || check.compared == 0) status = 1;
  }
  return status;
}

}  // namespace dusk::dev
