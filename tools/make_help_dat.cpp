// Makes help.dat (CP866, CR LF) from the help text's readable UTF-8 source.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/code_pages.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_help_dat help.txt help.dat\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "make_help_dat: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream out;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string dos = ScreenText(line);
    if (dos.find('?') != std::string::npos && line.find('?') == std::string::npos) {
      std::cerr << argv[1] << ":" << number << ": a character that CP866 lacks\n";
      return 1;
    }
    out << dos << "\r\n";
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  return file ? 0 : 1;
}
