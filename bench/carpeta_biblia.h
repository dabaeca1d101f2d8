// Makes the program read its letter text and position files from any folder: the searches
// read PROGRAM/DATOS/BIBLIA, so when the folder is not already named so, a temporary program
// folder is made whose DATOS/BIBLIA is a link to it, and removed again at the end.
#pragma once

#include <filesystem>
#include <string>

class CarpetaBiblia {
 public:
  // Throws std::filesystem::filesystem_error when the folder does not exist.
  explicit CarpetaBiblia(const std::string& sCarpeta);
  ~CarpetaBiblia();
  CarpetaBiblia(const CarpetaBiblia&) = delete;
  CarpetaBiblia& operator=(const CarpetaBiblia&) = delete;

 private:
  std::filesystem::path temporal_;
};
