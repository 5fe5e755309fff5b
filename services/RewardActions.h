#pragma once
// What each reward code pays, and which operations ask for which code. Every game
// folder registers the actions of the codes it owns (and the operations of its screens
// that ask for a rewarded video) once at start-up; Data_Corvane::GiveReward() pays
// through Pay(). Mistakes are development errors naming the code, never silent: a
// second action or ask for the same code or operation is refused (the first stays), an
// ask of an operation that does not exist is refused, and paying a code without an
// action is reported (nothing is paid). Codes whose owners
// are not built yet simply have no action; Missing() lists them.
#include "platform/core/Log.h"
#include "shell/RewardCode.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RewardActions {
public:
    using Action = std::function<void()>;

    static void Register(RewardCode code, Action action);
    // `code` acts on the scene's live `T::instance` (its controller's run-local reference);
    // while none lives the code pays nothing and a development line says "no `what`".
    template <class T>
    static void RegisterOn(RewardCode code, const std::string& what, std::function<void(T&)> action) {
        Register(code, [code, what, action = std::move(action)] {
            if (T* owner = T::instance.get())
                action(*owner);
            else
                platform::Log::Dev("Reward code " + RewardCodeText(code) + ": no " + what);
        });
    }
    static bool Has(RewardCode code);
    // The codes without an action, in order of value.
    static std::vector<RewardCode> Missing();
    // Runs the action of the code with value `value`.
    static void Pay(int value);

    // `type`.`method` (a component type and method that scene data may bind) stores `code`
    // and asks for a rewarded video. The type must be registered with its methods first;
    // an operation it does not have is refused with a development error.
    static void RegisterAsk(const std::string& type, const std::string& method, RewardCode code);
    static std::optional<RewardCode> AskedBy(std::string_view type, std::string_view method);

    // Forgets every action and ask (tests start from an empty table).
    static void Clear();
};

}  // namespace game
