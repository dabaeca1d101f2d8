// Makes the program read its letter text and position files from any folder: the searches
// read PROGRAM/DATOS/BIBLIA, so when the folder is not already named so, a private temporary
// program folder is made (its name not foreseeable, only its owner may enter it) whose
// DATOS/BIBLIA is a link to it, and removed again at the end, also when the process is ended
// by SIGINT, SIGTERM, SIGHUP or SIGPIPE (a tool interrupted, its terminal closed, its reader
// gone): the process then still ends by that signal.
#pragma once

#include <filesystem>
#include <string>

class CarpetaBiblia {
 public:
  // Throws std::filesystem::filesystem_error when the folder does not exist or the temporary
  // folder cannot be made.
  explicit CarpetaBiblia(const std::string& sCarpeta);
  ~CarpetaBiblia();
  CarpetaBiblia(const CarpetaBiblia&) = delete;
  CarpetaBiblia& operator=(const CarpetaBiblia&) = delete;

 private:
  void quitar();
  std::filesystem::path temporal_;
  int nHueco_ = -1;  // its place among the folders the signals remove
};
