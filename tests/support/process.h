#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Another program, which is stopped when this goes.
class Process {
public:
    /// Both of its output streams go to the file `output`. To change its environment, begin the command with "env".
    Process(std::vector<std::string> command, const std::filesystem::path& output);
    ~Process() { Stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Each gives its exit status, or -1 if a signal ended it.
    int Wait();
    int Stop();

private:
    int m_id = 0;
    int m_status = -1;
};

/// Waits by the wall clock for something outside this process. False when a minute has not brought it.
bool Eventually(const std::function<bool()>& condition);
