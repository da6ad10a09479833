#pragma once
// A fresh folder under the system temp directory, removed with everything in it at the end of the test.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("cannonkeep-") + (info ? info->name() : "test") + "-" + std::to_string(getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};
