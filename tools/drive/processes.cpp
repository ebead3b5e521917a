/*
 * Forks a child for each job, which sends its result back through a pipe as JSON text. The parent
 * starts children until there are as many as processors, then waits for whichever ends first. A
 * result is stored under its job's index, so the order in which the children end does not matter.
 */
#include "drive/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <map>
#include <thread>

namespace velk {
namespace {

struct Child {
    std::size_t job;
    int pipeEnd;
};

int Work(const std::function<Json()>& job, int pipeEnd) {
    try {
        // A pipe holds a result this short without anyone reading it yet.
        const std::string result = job().ToString().substr(0, PIPE_BUF);
        return write(pipeEnd, result.data(), result.size()) > 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

Json ReadResult(int pipeEnd) {
    char text[PIPE_BUF];
    const ssize_t size = read(pipeEnd, text, sizeof text);
    close(pipeEnd);
    return Json::Parse({text, static_cast<std::size_t>(std::max<ssize_t>(size, 0))}).value_or(Json());
}

} // namespace

std::vector<Json> RunInProcesses(const std::vector<std::function<Json()>>& jobs) {
    std::vector<Json> results(jobs.size());
    std::map<pid_t, Child> running;
    for (std::size_t next = 0; next < jobs.size() || !running.empty();) {
        if (next < jobs.size() && running.size() < std::max(std::thread::hardware_concurrency(), 1u)) {
            // Text still buffered at the fork would be copied into the child and printed again
            // when that exits.
            std::fflush(nullptr);
            int ends[2];
            const pid_t child = pipe(ends) == 0 ? fork() : -1;
            if (child < 0) throw std::runtime_error("cannot start a process");
            if (child == 0) std::exit(Work(jobs[next], ends[1]));
            // With the parent's copy closed, reading from a child that died without writing ends
            // at once instead of blocking.
            close(ends[1]);
            running[child] = {next++, ends[0]};
            continue;
        }
        int status = 0;
        if (const auto ended = running.extract(wait(&status))) {
            Json result = ReadResult(ended.mapped().pipeEnd);
            // A job that threw leaves a status other than zero, and its slot stays null.
            if (status == 0) results[ended.mapped().job] = std::move(result);
        }
    }
    return results;
}

} // namespace velk
