#pragma once
// What the game sent to the analytics services, read back from the log's "analytics"
// records, for tests that check the names and numbers a level reports.
#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace game::test {

// Every analytics call in order, as "service call name" and the call's own details.
inline std::vector<std::string> AnalyticsCalls() {
    std::vector<std::string> out;
    for (const auto& r : platform::Log::Records("analytics")) {
        std::string what = r["service"].get<std::string>() + " " + r["call"].get<std::string>();
        if (r.contains("name")) what += " " + r["name"].get<std::string>();
        if (r.contains("progression")) what += " " + r["progression"].dump();
        if (r.contains("json")) what += " " + r["json"].get<std::string>();
        if (r.contains("attributes")) what += " " + r["attributes"].dump();
        out.push_back(what);
    }
    return out;
}

}  // namespace game::test
