/*
 * Starts a program with its output sent to a file, and ends or awaits it. The process id doubles
 * as the state: it is nonzero from the start until the first wait, which keeps the exit status for
 * later calls.
 */
#include "support/process.h"

#include <csignal>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

Process::Process(std::vector<std::string> command, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        // These point into the strings of `command`, which must stay unchanged until the spawn.
        // The list has to end with a null pointer.
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // The file is opened here rather than by the child, so that it exists as soon as this returns: some spawners,
    // qemu's user-mode emulator among them, return before the child has run at all.
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        engine::Fail("{} cannot be written", output.string());
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file, STDOUT_FILENO);
    // Copied from standard output rather than opened again, so both streams share one file
    // position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int problem = posix_spawnp(&m_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(file);
    if (problem != 0) {
        engine::Fail("{} cannot be started", command[0]);
    }
}

int Process::Wait() {
    // The id is cleared as it is used. A second call thus skips waitpid, and Stop cannot signal an
    // id that the system may have given to another process.
    if (int status = 0; m_id != 0 && waitpid(std::exchange(m_id, 0), &status, 0) > 0 && WIFEXITED(status)) {
        m_status = WEXITSTATUS(status);
    }
    return m_status;
}

int Process::Stop() {
    if (m_id != 0) {
        kill(m_id, SIGTERM);
    }
    return Wait();
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
