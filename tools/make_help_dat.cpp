// Makes help.dat (CP866, CR LF) from the help text's readable UTF-8 source.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/help_source.h"

using namespace radix;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_help_dat help.txt help.dat\n";
    return 2;
  }
  // Binary mode on both streams keeps line ends as they are, so the CR LF of the result is not
  // translated again on Windows.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "make_help_dat: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream source;
  source << in.rdbuf();
  std::string dat;
  std::string error;
  // Converting before the output is opened matters: opening truncates it, so a refused source
  // leaves the old help.dat intact.
  if (!MakeHelpDat(source.str(), dat, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << dat;
  return file ? 0 : 1;
}
