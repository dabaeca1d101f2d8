// Leading and trailing spaces (only spaces, not tabs) removed, the way the program trims its texts.
#pragma once

#include <string>

inline std::string gsRecortar(const std::string& sTexto) {
  const auto a = sTexto.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : sTexto.substr(a, sTexto.find_last_not_of(' ') - a + 1);
}
