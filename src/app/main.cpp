// Placeholder until the main window lands: shows the command-line tool's help.
#include <cstdio>
int main() {
    std::puts("The editor window is not built yet; use tavrino-cli --help.");
    return 0;
}
