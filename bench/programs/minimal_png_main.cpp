// The smallest C++ program that links libpng: it prints libpng's version. The almanac's process benchmark times it as the floor.
#include <png.h>

#include <cstdio>
#include <string>

int main() {
  const std::string version = std::string("libpng ") + png_get_libpng_ver(nullptr) + "\n";
  std::fputs(version.c_str(), stdout);
  return 0;
}
