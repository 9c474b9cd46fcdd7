// Stands in for the game application: writes "<its own path>.ran" holding the
// number of arguments it was given, to prove it ran and how.

#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char **)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 1;
    const std::string marker = std::string(self, size_t(n)) + ".ran";
    FILE *f = std::fopen(marker.c_str(), "w");
    if (!f)
        return 1;
    std::fprintf(f, "arguments: %d\n", argc - 1);
    return std::fclose(f) == 0 ? 0 : 1;
}
