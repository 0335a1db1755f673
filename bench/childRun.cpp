/*
 * Runs a program with posix_spawn, stdin from /dev/null and stdout and stderr appended to a log,
 * then waits on a pidfd up to the timeout and kills the program if it outlives it. wait4 reaps it
 * and returns the exit status together with the kernel's resource usage, from which processor time
 * and peak memory come. The stamp file named in env is read last, against the monotonic time taken
 * just before the spawn.
 */
#include "childRun.h"

#include "firstFrameStamp.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {

// argv and envp for posix_spawn, kept alive as long as the strings are.
class CStrings {
public:
    // All strings are stored before any pointer is taken: pushing into m_storage can move the
    // strings and leave earlier pointers dangling.
    explicit CStrings(const QStringList& items) {
        for (const QString& s : items) {
            m_storage.push_back(s.toStdString());
        }
        for (std::string& s : m_storage) {
            m_pointers.push_back(s.data());
        }
        // posix_spawn needs argv and envp to end with a null pointer.
        m_pointers.push_back(nullptr);
    }
    char* const* data() { return m_pointers.data(); }

private:
    std::vector<std::string> m_storage;
    std::vector<char*> m_pointers;
};

// Waits for the child without polling: a pidfd becomes readable when it ends.
bool waitForEnd(pid_t pid, int timeoutMs) {
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    // When no pidfd can be had, the caller treats the child as past its timeout and kills it.
    if (fd < 0) {
        return false;
    }
    pollfd p{fd, POLLIN, 0};
    int ready = 0;
    do {
        // poll is retried when a signal interrupts it; 0 means the timeout passed without the
        // child ending.
        ready = poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    close(fd);
    return ready > 0;
}

// For example, 1 s and 500000 us give 1500 ms.
double fMs(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

double fMsBetween(const timespec& from, const timespec& to) {
    // The nanosecond difference may be negative, which the sum absorbs: 1.9 s to 2.1 s gives 1000
    // - 800 = 200 ms.
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 +
           static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

// The stamp the program left in the file env names (removed once read, so the
// next run's is its own), as milliseconds after spawnedAt; -1 without one.
double fFirstFrameMs(const QProcessEnvironment& env, const timespec& spawnedAt) {
    const std::string path = env.value(QString::fromLatin1(FIRST_FRAME_STAMP)).toStdString();
    if (path.empty()) {
        return -1;
    }
    timespec stamp{};
    long long seconds = 0;
    std::FILE* f = std::fopen(path.c_str(), "r");
    // Seconds are read as long long, the type the writer prints, and converted to time_t
    // afterwards.
    const bool read = f != nullptr && std::fscanf(f, "%lld %ld", &seconds, &stamp.tv_nsec) == 2;
    if (f != nullptr) {
        std::fclose(f);
    }
    // The file is removed whether or not it could be read.
    std::remove(path.c_str());
    stamp.tv_sec = static_cast<time_t>(seconds);
    return read ? fMsBetween(spawnedAt, stamp) : -1;
}

} // namespace

ChildRun runToEnd(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                  const QString& logPath, int timeoutMs) {
    CStrings argv(QStringList{program} + args);
    CStrings envp(env.toStringList());
    const std::string log = logPath.toStdString();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The dup2 follows the open, so stderr shares the log's descriptor.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);

    ChildRun run;
    timespec spawnedAt{};
    clock_gettime(CLOCK_MONOTONIC, &spawnedAt);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, argv.data()[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        // A failed spawn returns the defaults: not ended, exit code -1, no figures.
        return run;
    }
    run.ended = waitForEnd(pid, timeoutMs);
    if (!run.ended) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    // wait4 also reaps a killed child, so no zombie is left; it is retried when interrupted.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto end = std::chrono::steady_clock::now();
    run.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    run.cpuMs = fMs(usage.ru_utime) + fMs(usage.ru_stime);
    // On Linux ru_maxrss is already in KiB.
    run.peakRssKiB = usage.ru_maxrss;
    // A child ended by a signal, SIGKILL included, reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.firstFrameMs = fFirstFrameMs(env, spawnedAt);
    return run;
}

} // namespace bench
