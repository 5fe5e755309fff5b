#pragma once
// The program run in this process the way its command line runs it, for the end-to-end
// tests: its exit status, what it printed, and the values it keeps in a store.
#include "app/Program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

// Runs `limbrush args...`; what it printed goes to `out` when one is given.
inline int RunLimbrush(std::vector<std::string> args, std::string* out = nullptr) {
    args.insert(args.begin(), "limbrush");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    const int status = game::RunProgram(int(argv.size()), argv.data());
    const std::string printed = testing::internal::GetCapturedStdout();
    if (out) *out = printed;
    return status;
}

// The number `store get KEY` prints for the store, or -1 when the key holds none.
inline int Stored(const std::string& store, const std::string& key) {
    std::string out;
    RunLimbrush({"store", "get", key, "--store", store}, &out);
    const size_t at = out.find(" = ");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 3));
}

}  // namespace game::test
