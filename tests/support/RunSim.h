#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace sw::test {

struct SimRun {
    int exitCode = -1;
    std::string out;
};

// Runs the headless runner with `args` (stderr folded into the output when `withStderr`), after
// `prefix` when given (a command that runs it as another user, say).
inline SimRun RunSim(const std::string& args, bool withStderr = false, const std::string& prefix = "") {
    std::string cmd = (prefix.empty() ? "" : prefix + " ") + std::string(SAGEWOOD_SIM_PATH) + " " + args +
                      (withStderr ? " 2>&1" : " 2>/dev/null");
    SimRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
        r.out.append(buf, n);
    }
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace sw::test
