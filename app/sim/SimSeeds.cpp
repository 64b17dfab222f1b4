/*
 * Runs the simulation once for each seed of a range, as child processes of this same program, and
 * sums up the runs. Run keeps up to `jobs` children going, gathers their output through pipes with
 * poll, and has Finish turn each ended child into a Result. Results wait in a map until their
 * seed's turn comes; Compact then shortens them to records, which Line words for printing and
 * Total adds up. A child's standard output must be a JSON object with an "outcome", or its run
 * counts as failed.
 */
#include "SimSeeds.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace sw {

namespace {

// `out` and `err` are the parent's read ends of the child's pipes. Drain sets each to -1 on
// closing it, and Run takes both at -1 as the sign that the child can be waited for.
struct Child {
    unsigned long long seed = 0;
    pid_t pid = -1;
    int out = -1;
    int err = -1;
    std::string outText;
    std::string errText;
};

struct Result {
    unsigned long long seed = 0;
    int exitCode = -1;
    std::string error;
    nlohmann::json summary; // null when the run gave none
};

// On success the caller owns both read ends and the process, which Finish waits for; on failure no
// pipe is left open.
bool StartChild(const std::vector<std::string>& args, Child& c) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) {
        return false;
    }
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These steps run in the child in the order given: the write ends become its standard output
    // and error, then its copies of the read ends are closed.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    std::vector<char*> argv;
    static std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    // posix_spawn wants pointers to writable text, so the arguments are copied. The copies must
    // outlive the call and not move once data() is taken.
    std::vector<std::string> owned = args;
    for (std::string& a : owned) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // The children's log lines would drown the summary: they stay quiet unless they fail.
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        // An inherited setting is left out so that the variable appears only once in the child's
        // environment.
        if (std::string(*e).rfind("SAGEWOOD_SIM_QUIET=", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    env.emplace_back("SAGEWOOD_SIM_QUIET=1");
    // The pointers are taken only now that `env` is complete, as adding to it could move the
    // strings.
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    // The running program, found again through /proc for the children.
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string exe = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("/proc/self/exe");
    int rc = posix_spawn(&c.pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to close its copies of the write ends, or the pipes would never report their
    // end and Run would wait forever.
    close(outPipe[1]);
    close(errPipe[1]);
    if (rc != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return false;
    }
    c.out = outPipe[0];
    c.err = errPipe[0];
    return true;
}

// Reads what is there; false once the pipe is closed.
bool Drain(int& fd, std::string& into) {
    char buf[8192];
    // One read of at most 8192 bytes per call; poll reports the rest again. Zero bytes mean that
    // the writing side is closed, and an error other than the two below is treated the same way.
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
        into.append(buf, static_cast<size_t>(n));
        return true;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
        return true;
    }
    close(fd);
    fd = -1;
    return false;
}

// Call it only after both pipes are closed: the wait blocks until the child exits, and the parser
// needs the whole text.
Result Finish(Child& c) {
    Result r;
    r.seed = c.seed;
    int status = 0;
    while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The false makes malformed text come back as discarded instead of throwing. A run with a
    // usable summary counts as good whatever its exit code.
    auto j = nlohmann::json::parse(c.outText, nullptr, false);
    if (!j.is_discarded() && j.is_object() && j.contains("outcome")) {
        r.summary = std::move(j);
    } else {
        // The last line of its errors says why the run stopped.
        std::string e = c.errText;
        while (!e.empty() && e.back() == '\n') {
            e.pop_back();
        }
        auto at = e.rfind('\n');
        r.error = at == std::string::npos ? e : e.substr(at + 1);
        if (r.error.empty()) {
            r.error = "no summary (exit status " + std::to_string(r.exitCode) + ")";
        }
    }
    return r;
}

std::string Fixed(double v, int digits = 1) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// Takes a copy because sorting reorders it. {3, 1, 2} gives 2 and {1, 2, 3, 4} gives 2.5.
double Median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The compact record of one seed, the same in the line and in the JSON.
nlohmann::ordered_json Compact(const Result& r) {
    nlohmann::ordered_json e;
    e["seed"] = r.seed;
    // A failed record has only these three keys, so Line and Total test for "failed" before they
    // read any others.
    if (r.summary.is_null()) {
        e["outcome"] = "failed";
        e["error"] = r.error;
        return e;
    }
    const nlohmann::json& s = r.summary;
    e["outcome"] = s["outcome"];
    // Rounds to one decimal: 83.46 becomes 834.6, then 835, then 83.5.
    e["gameTime"] = std::round(s.value("gameTime", 0.0) * 10) / 10;
    e["structuresLost"] = s.value("structuresLost", 0);
    e["largestDarkGroup"] = s.value("largestDarkGroup", 0);
    const auto& sage = s["lowestSageHealth"];
    e["lowestSageHealth"] = sage.is_object() ? std::round(sage.value("fraction", 0.0) * 100) / 100 : 0.0;
    double longest = 0;
    int standing = 0;
    if (s.contains("arrivals")) {
        for (const auto& a : s["arrivals"]) {
            // An arrival without "lasted" counts as still standing. With 12.34, 40.06 and one
            // without the key, the longest is 40.1 and one stands.
            if (a.contains("lasted")) {
                longest = std::max(longest, a["lasted"].get<double>());
            } else {
                ++standing;
            }
        }
        e["arrivals"] = s["arrivals"].size();
    }
    e["longestArrival"] = std::round(longest * 10) / 10;
    e["arrivalsStanding"] = standing;
    if (s.contains("resources")) {
        const auto& a = s["resources"]["available"];
        // Line reads these three by position, so their order matters.
        e["stock"] = {std::round(a.value("seeds", 0.0)), std::round(a.value("water", 0.0)),
                      std::round(a.value("nutrients", 0.0))};
    }
    if (s.contains("ai")) {
        e["aiRefused"] = s["ai"].value("refused", 0);
    }
    if (s.contains("script")) {
        e["scriptRefused"] = s["script"]["refused"].size();
    }
    return e;
}

std::string Line(const nlohmann::ordered_json& e) {
    std::ostringstream l;
    l << "seed " << e["seed"].get<unsigned long long>() << ": ";
    if (e["outcome"] == "failed") {
        l << "failed: " << e["error"].get<std::string>();
        return l.str();
    }
    // The percentage is rounded because 0.29 * 100 comes out just below 29 as a double, and a
    // plain cast would print 28.
    l << e["outcome"].get<std::string>() << " at " << Fixed(e["gameTime"].get<double>()) << " s, "
      << e["structuresLost"].get<int>() << " structures lost, arrivals " << e["arrivals"].get<size_t>()
      << " (" << e["arrivalsStanding"].get<int>() << " standing, longest "
      << Fixed(e["longestArrival"].get<double>()) << " s), largest dark group "
      << e["largestDarkGroup"].get<int>() << ", tree at least "
      << static_cast<int>(std::lround(e["lowestSageHealth"].get<double>() * 100)) << "%";
    if (e.contains("stock")) {
        l << ", stock " << e["stock"][0].get<double>() << "/" << e["stock"][1].get<double>() << "/"
          << e["stock"][2].get<double>();
    }
    if (e.contains("aiRefused")) {
        l << ", refused " << e["aiRefused"].get<int>();
    }
    if (e.contains("scriptRefused")) {
        l << ", script refused " << e["scriptRefused"].get<size_t>();
    }
    return l.str();
}

nlohmann::ordered_json Total(const std::vector<nlohmann::ordered_json>& all) {
    int victories = 0, defeats = 0, unfinished = 0, failed = 0, lost = 0, mostLost = 0, refused = 0;
    std::vector<double> ended, lostEach, wins;
    for (const auto& e : all) {
        if (e["outcome"] == "failed") {
            ++failed;
            continue;
        }
        std::string o = e["outcome"];
        double t = e["gameTime"].get<double>();
        if (o == "victory") {
            ++victories;
            wins.push_back(t);
        } else if (o == "defeat") {
            ++defeats;
        } else {
            ++unfinished;
        }
        // A run with outcome "none" did not reach an end, so its time stays out of the median and
        // the worst time. Wins at 100 and 300 and a defeat at 120 give a median of 120, a worst
        // time of 300 and a median victory time of 200.
        if (o != "none") {
            ended.push_back(t);
        }
        int l = e["structuresLost"].get<int>();
        lost += l;
        mostLost = std::max(mostLost, l);
        lostEach.push_back(l);
        // Records without these keys add zero. The second default is a size_t because value()
        // returns the type of its default.
        refused += e.value("aiRefused", 0) + static_cast<int>(e.value("scriptRefused", size_t{0}));
    }
    nlohmann::ordered_json t;
    t["seeds"] = all.size();
    t["victories"] = victories;
    t["defeats"] = defeats;
    t["unfinished"] = unfinished;
    t["failed"] = failed;
    t["medianTime"] = std::round(Median(ended) * 10) / 10;
    t["worstTime"] = ended.empty() ? 0.0 : *std::max_element(ended.begin(), ended.end());
    t["medianVictoryTime"] = std::round(Median(wins) * 10) / 10;
    t["structuresLost"] = lost;
    t["medianStructuresLost"] = Median(lostEach);
    t["mostStructuresLost"] = mostLost;
    t["refused"] = refused;
    return t;
}

std::string TotalLine(const nlohmann::ordered_json& t) {
    std::ostringstream l;
    l << "total of " << t["seeds"].get<size_t>() << " seeds: " << t["victories"].get<int>() << " victories, "
      << t["defeats"].get<int>() << " defeats, " << t["unfinished"].get<int>() << " unfinished, "
      << t["failed"].get<int>() << " failed; time to the end median " << Fixed(t["medianTime"].get<double>())
      << " s, worst " << Fixed(t["worstTime"].get<double>()) << " s; structures lost "
      << t["structuresLost"].get<int>() << " (median " << Fixed(t["medianStructuresLost"].get<double>())
      << ", most " << t["mostStructuresLost"].get<int>() << "); builds refused " << t["refused"].get<int>();
    return l.str();
}

} // namespace

// Takes out the options meant for the whole range and adds those for one run: "--jobs 4 --json
// foo" with seed 7 becomes "foo --seed 7 --json".
std::vector<std::string> SimSeeds::ChildArgs(const std::vector<std::string>& args, unsigned long long seed) {
    std::vector<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--seeds" || a == "--jobs") {
            ++i; // and its value
            continue;
        }
        if (a.rfind("--seeds=", 0) == 0 || a.rfind("--jobs=", 0) == 0 || a == "--json") {
            continue;
        }
        out.push_back(a);
    }
    out.push_back("--seed");
    out.push_back(std::to_string(seed));
    out.push_back("--json");
    return out;
}

// Needs options.seeds to be set; both ends of the range are run. Returns 2 when a child without a
// summary exited with 2, 1 when some other run failed, and 0 otherwise.
int SimSeeds::Run(const std::vector<std::string>& args, const SimOptions& options) {
    auto started = std::chrono::steady_clock::now();
    const unsigned long long first = options.seeds->first;
    const unsigned long long last = options.seeds->second;
    // hardware_concurrency may return 0 when the number is not known, and with 0 jobs no child
    // would start.
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    size_t jobs = options.jobs ? static_cast<size_t>(*options.jobs) : cores;

    // Holds finished runs until their turn: if seed 6 ends before seed 5, it waits here.
    std::map<unsigned long long, Result> done;
    std::vector<nlohmann::ordered_json> compact;
    std::vector<Child> running;
    unsigned long long next = first;
    unsigned long long nextToPrint = first;
    bool badInput = false;
    bool failed = false;
    auto report = [&] {
        // In seed order, as soon as the next seed is in.
        for (auto it = done.find(nextToPrint); it != done.end(); it = done.find(nextToPrint)) {
            compact.push_back(Compact(it->second));
            if (!options.json) {
                std::cout << Line(compact.back()) << std::endl;
            }
            done.erase(it);
            ++nextToPrint;
        }
    };
    while (next <= last || !running.empty()) {
        while (next <= last && running.size() < jobs && !badInput) {
            Child c;
            c.seed = next;
            if (!StartChild(ChildArgs(args, next), c)) {
                // A run that did not start is recorded like a finished one, since report would
                // otherwise stop at this seed for good.
                done[next] = Result{next, -1, "could not start the run", nullptr};
                failed = true;
            } else {
                running.push_back(std::move(c));
            }
            ++next;
        }
        // After bad input no more seeds start, so `next` may never pass `last`; this ends the loop
        // once the running children are in.
        if (badInput && running.empty()) {
            break;
        }
        // Child k has its output at 2k and its errors at 2k + 1. poll skips negative descriptors
        // and sets their revents to 0, so closed pipes can keep their places.
        std::vector<pollfd> fds;
        for (const Child& c : running) {
            fds.push_back({c.out, POLLIN, 0});
            fds.push_back({c.err, POLLIN, 0});
        }
        for (pollfd& f : fds) {
            if (f.fd < 0) {
                f.events = 0;
            }
        }
        // Without a timeout, poll sleeps until a pipe has data or closes. The list is empty when
        // no child is running, and then there is nothing to wait for.
        if (!fds.empty() && poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
            break;
        }
        // The indexes match `fds` only while `running` is unchanged, so ended children are removed
        // in a later loop. POLLHUP is needed because a closed pipe with nothing left to read may
        // report only that; without a Drain the outer loop would spin.
        for (size_t k = 0; k < running.size(); ++k) {
            Child& c = running[k];
            if (c.out >= 0 && (fds[2 * k].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                Drain(c.out, c.outText);
            }
            if (c.err >= 0 && (fds[2 * k + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                Drain(c.err, c.errText);
            }
        }
        for (auto it = running.begin(); it != running.end();) {
            if (it->out < 0 && it->err < 0) {
                Result r = Finish(*it);
                failed = failed || r.summary.is_null();
                badInput = badInput || (r.summary.is_null() && r.exitCode == 2);
                done[r.seed] = std::move(r);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        if (!badInput) {
            report();
        }
    }
    if (badInput) {
        // A bad argument or script fails every seed alike: the first error says it all.
        for (const auto& [seed, r] : done) {
            if (r.summary.is_null()) {
                std::cerr << "sagewood-sim: " << r.error << "\n";
                break;
            }
        }
        return 2;
    }
    report();
    nlohmann::ordered_json total = Total(compact);
    if (options.json) {
        nlohmann::ordered_json j;
        j["seeds"] = compact;
        j["total"] = total;
        std::cout << j.dump(2) << std::endl;
    } else {
        std::cout << TotalLine(total) << std::endl;
    }
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Goes to the error stream so that standard output holds only the results, which matters when
    // they are JSON.
    std::cerr << "sagewood-sim: " << compact.size() << " seeds in " << Fixed(real) << " s, " << jobs
              << " at once\n";
    return failed ? 1 : 0;
}

} // namespace sw
