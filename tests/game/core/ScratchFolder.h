#pragma once
// A scratch folder of this test in this process: several test runs may share the machine's temporary folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace duskline::test {

inline std::filesystem::path ScratchFolder(const std::string& stem) {
  return std::filesystem::temp_directory_path() /
         (stem + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
          std::to_string(::getpid()));
}

}  // namespace duskline::test
