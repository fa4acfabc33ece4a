#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NCheat {

// The console's vocabulary: the words the client runs itself and the words it sends to the game server, and
// how a typed line becomes a command record.
class NCheatCommander {
public:
    // The client's own words, in the order they win and are listed.
    static const std::vector<std::string>& CheatCommand_Local();
    // The game server's words, in the order they win and are listed. Case matters ("resetMail").
    static const std::vector<std::string>& CheatCommand_Net();

    // One command: its word and its non-empty parameters in typed order.
    class NCheatCommand {
    public:
        NCheatCommand() = default;
        // From a comma-separated string: the word, then the non-empty pieces as parameters.
        explicit NCheatCommand(std::string_view rawData);
        // None for an empty string.
        static std::optional<NCheatCommand> Parse(std::string_view rawData);

        const std::string& Command() const { return command; }
        bool IsNetCheat() const;
        // What goes to the game server: the word and each parameter joined by commas.
        std::string transformation() const;
        // The handler names: "command_<word>" / "toggle_<word>", "command_list" / "toggle_list" for "?".
        std::string eval() const;
        std::string eval_toggle() const;
        std::size_t param_count() const { return param.size(); }

        void SetParam(std::string_view col);
        void ClearParam() { param.clear(); }
        std::string GetParam(std::size_t index) const;

        // Each reads the parameter as a decimal number of its type; 0 when it is missing, not a number or out
        // of the type's range.
        std::int16_t ParamToInt16(std::size_t index) const;
        std::uint16_t ParamToUInt16(std::size_t index) const;
        std::int32_t ParamToInt32(std::size_t index) const;
        std::uint32_t ParamToUInt32(std::size_t index) const;
        std::int64_t ParamToInt64(std::size_t index) const;
        std::uint64_t ParamToUInt64(std::size_t index) const;
        float ParamToSingle(std::size_t index) const;

        std::string command;
        std::vector<std::string> param;
    };

    // The command a typed chat line holds, or none when it holds no command word.
    static std::optional<NCheatCommand> TransformationCommand(std::string_view input_value);
};

}  // namespace NCheat
