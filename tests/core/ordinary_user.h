// Runs a piece of work in a child process as an ordinary user, for the tests of what a save
// does where the user may not write (root passes every permission check).
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testdb {

struct ChildRun {
    bool started = false;   // false when the child could not become an ordinary user
    bool ok = false;        // what the work returned
    std::string error;      // the reason the work gave
};

// Runs `work` as the user "nobody" when the test runs as root, else as the test's own user.
// An optional file-size limit makes every write beyond it fail.
inline ChildRun RunAsOrdinaryUser(const std::function<bool(std::string& error)>& work,
                                  rlim_t fileSizeLimit = RLIM_INFINITY) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const uid_t nobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        std::string error;
        const bool ok = work(error);
        const ssize_t ignored = write(channel[1], error.data(), error.size());
        (void)ignored;
        _exit(ok ? 0 : 1);
    }
    close(channel[1]);
    ChildRun result;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) result.error.append(buffer, size_t(n));
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2) return {};
    result.started = true;
    result.ok = WEXITSTATUS(status) == 0;
    return result;
}

}  // namespace testdb
